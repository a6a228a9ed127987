#pragma once

#include <functional>

#include "engine/base/fields.h"
#include "engine/base/handle.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Code on a scene object. Its life: OnCreate when it joins the scene, active or not, with its
// fields and references set; OnEnable and OnDisable as it begins and ceases to run; OnStart once,
// before its first frame step; OnDestroy. What a callback throws is logged, and the frame goes on.
class Behaviour : public Configurable, public Tracked {
 public:
  SceneObject& object() const { return *object_; }

  // Content sets this with the member "enabled", which every behaviour has.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool running() const { return running_; }

  // Calls once, after that many seconds of game time, unless cancelled or destroyed before.
  void CallAfter(float seconds, std::function<void()> call);
  void CancelCalls();
  // Runs `step` now and then once a frame, for as long as it answers true.
  void StartRoutine(std::function<bool()> step);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // A class that does not override a step is not called for it again.
  virtual void OnFrame() { hasFrameStep_ = false; }
  virtual void OnLateFrame() { hasLateStep_ = false; }

  void Create();
  void Refresh();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasFrameStep_ = true;
  bool hasLateStep_ = true;
};

}  // namespace engine
