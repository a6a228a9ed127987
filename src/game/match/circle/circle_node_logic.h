#pragma once

#include "engine/base/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/fwd.h"

namespace tarsk {

ENGINE_ENUM(EmCircleState, None, Warn, Scale);

// Makes a flat object of diameter 1 show the circle of that radius.
void ShowCircle(SceneObject& disc, const Vec3& centre, float radius);

// Draws one step of the circle: the band that it will take away blinks, and then it shrinks. The
// drawn circle stays centred on the origin.
class CircleNodeLogic : public Behaviour {
 public:
  static constexpr float kFullRadius = 50;

  // The ground shader measures in fractions of the 100 by 100 around the origin.
  static void SetMatXY(Material& material, float x, float y);
  static void SetMatDis(Material& material, float radius);
  static void SetMatOutDis(Material& material, float radius);
  static float radius2Scale(float radius) { return 2 * radius; }

  void DeclareFields(Fields& f) override;

  // Ignored while a step is under way.
  void StartScale(const Vec3& safePos, float safeRadius, float reduceTime, float warningTime);
  void ResetCircle();
  void ResetHurt() { ResetMaterial(hurtMat()); }

  EmCircleState nowState() const { return nowState_; }

  // The ground outside the circle, and the band between it and the next.
  Handle<SceneObject> hurtArea;
  Handle<SceneObject> scaleArea;
  Handle<SceneObject> outerCircle;
  // Seconds between two blinks.
  float showHideCd = 0.5f;
  float outerY = 0;

 private:
  static void ResetMaterial(Material& material);
  Material& hurtMat() const { return hurtArea->Require<MeshRenderer>().material; }
  Material& scaleMat() const { return scaleArea->Require<MeshRenderer>().material; }

  void OnFrame() override;
  void Warn();
  void Shrink();
  void OnLogicEnd() { outerPostion = outerCircle->localPosition(); }

  EmCircleState nowState_ = EmCircleState::None;
  float showHideTime = 0;
  float outerR = 0;
  float inerR = 0;
  Vec3 outerPostion{};
  Vec3 inerPostion{};
  float scaleTime = 5;
  // What is left of the current state.
  float nowTime = 0;
};

}  // namespace tarsk
