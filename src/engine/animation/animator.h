#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// Runs a controller on game time and poses a model by it. Poses are sampled only when asked for.
// Being disabled puts it back in its default state with its parameters cleared. Naming a state or
// a parameter that the controller lacks logs an error and changes nothing.
class Animator : public Behaviour, public PoseSource {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  void SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value); }
  void SetInteger(std::string_view name, int value) { Set(name, ParameterType::Int, value); }
  void SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }
  void ResetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 0); }
  // Of any type; 0 for one that does not exist.
  float GetParameter(std::string_view name) const;

  // These start the state from its beginning, unless it loops and is the current one already.
  void Play(std::string_view state) { CrossFadeInFixedTime(state, 0); }
  // Over that fraction of the length of the state that is left.
  void CrossFade(std::string_view state, float fraction);
  void CrossFadeInFixedTime(std::string_view state, float seconds);

  bool HasState(std::string_view name) const { return controller->FindState(name).has_value(); }
  // A state is the current one from the moment it begins to fade in.
  const std::string& stateName() const { return controller->stateName(layers_.back().state); }
  // How many times over the current state has played; it goes on growing past 1.
  float normalizedTime() const { return layers_.back().progress; }
  bool inTransition() const { return layers_.size() > 1; }

  JointPose PoseOf(const Model& shown, int joint) const override;
  void Step(float seconds);

  std::shared_ptr<AnimatorController> controller;
  // The first one on or below its object when content names none.
  Handle<MeshRenderer> model;
  float speed = 1;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A state that is playing, blended over all those before it.
  struct Layer {
    int state = 0;
    float progress = 0;
    float weight = 1;
    float fadeSeconds = 0;
  };

  void Set(std::string_view name, ParameterType type, float value);
  void Enter(int state, float fadeSeconds);
  void TakeTransition();
  float LengthOf(int state) const;

  std::vector<Layer> layers_{Layer()};
  std::vector<float> values_;
};

}  // namespace engine
