/*
 * Runs one shrinking step of the drawn circle as a small state machine. StartScale stores the
 * radii and times and enters Warn, OnFrame counts nowTime down, Warn blinks the band and hands
 * over to Scale, and Shrink moves the disc and the ground materials until the state is None again.
 * A step begins at the radius where the last one ended, so ResetCircle has to supply the full
 * radius before the first.
 */
#include "game/match/circle/circle_node_logic.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"
#include "game/core/upward_calls.h"

namespace tarsk {
namespace {

constexpr float kGroundSide = 100;

}  // namespace

void ShowCircle(SceneObject& disc, const Vec3& centre, float radius) {
  const float diameter = CircleNodeLogic::radius2Scale(radius);
  disc.SetLocalScale({diameter, 1, diameter});
  disc.SetLocalPosition(centre);
}

void CircleNodeLogic::SetMatXY(Material& material, float x, float y) {
  // The origin lands in the middle of the shader's range: x = -50 gives 0, and x = 25 gives 0.75.
  material.SetFloat("_x", x / kGroundSide + 0.5f);
  material.SetFloat("_y", y / kGroundSide + 0.5f);
}

void CircleNodeLogic::SetMatDis(Material& material, float radius) {
  material.SetFloat("_dis", radius / kGroundSide);
}

void CircleNodeLogic::SetMatOutDis(Material& material, float radius) {
  material.SetFloat("_outdis", radius / kGroundSide);
}

void CircleNodeLogic::DeclareFields(Fields& f) {
  f("hurtArea", hurtArea)("scaleArea", scaleArea)("outerCircle", outerCircle);
  f("showHideCd", showHideCd)("outerY", outerY);
}

void CircleNodeLogic::StartScale(const Vec3&, float safeRadius, float reduceTime,
                                 float warningTime) {
  if (nowState_ != EmCircleState::None) return;
  // The old target becomes the outer radius and the argument the new target: after a reset, a
  // safeRadius of 45 gives outerR 50 and inerR 45.
  outerR = std::exchange(inerR, safeRadius);
  ShowCircle(*outerCircle, outerPostion, outerR);
  SetMatDis(scaleMat(), inerR);
  SetMatOutDis(scaleMat(), outerR);
  scaleTime = reduceTime;
  nowTime = warningTime;
  showHideTime = 0;
  nowState_ = EmCircleState::Warn;
}

void CircleNodeLogic::ResetCircle() {
  ShowCircle(*outerCircle, kUp * outerY, kFullRadius);
  outerR = inerR = kFullRadius;
  nowState_ = EmCircleState::None;
  ResetMaterial(hurtMat());
  ResetMaterial(scaleMat());
  outerPostion = inerPostion = Vec3(0);
}

void CircleNodeLogic::ResetMaterial(Material& material) {
  SetMatDis(material, kFullRadius);
  SetMatOutDis(material, kGroundSide);
  SetMatXY(material, 0, 0);
}

void CircleNodeLogic::OnFrame() {
  if (nowState_ == EmCircleState::None) return;
  nowTime -= DeltaTime();
  nowState_ == EmCircleState::Warn ? Warn() : Shrink();
}

void CircleNodeLogic::Warn() {
  showHideTime += DeltaTime();
  if (showHideTime >= showHideCd) {
    showHideTime = 0;
    scaleArea->SetActive(!scaleArea->activeSelf());
  }
  if (nowTime > 0) return;
  nowState_ = EmCircleState::Scale;
  nowTime = scaleTime;
  // The blinking may have left the band hidden, and it has to be seen while it shrinks.
  scaleArea->SetActive(true);
  if (ICircleNotice* notice = Current<ICircleNotice>().get()) notice->ShowCircleNotice();
}

void CircleNodeLogic::Shrink() {
  // Falls from 1 to 0: with scaleTime 5 and 2 seconds to go it is 0.4, so a step from 50 to 45
  // stands at 47. Testing nowTime first also keeps a scaleTime of 0 from being divided by.
  const float left = nowTime > 0 ? nowTime / scaleTime : 0;
  const float radius = Lerp(inerR, outerR, left);
  const Vec3 centre = Lerp(inerPostion, outerPostion, left);
  ShowCircle(*outerCircle, {centre.x, outerY, centre.z}, radius);
  SetMatXY(scaleMat(), centre.x, centre.z);
  SetMatOutDis(scaleMat(), radius);
  SetMatDis(hurtMat(), radius);
  if (nowTime > 0) return;
  nowState_ = EmCircleState::None;
  OnLogicEnd();
}

}  // namespace tarsk
