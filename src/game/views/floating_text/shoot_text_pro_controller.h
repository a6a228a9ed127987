#pragma once

#include <deque>
#include <string_view>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "game/views/floating_text/shoot_text_component.h"

namespace tarsk {

// Shows signed numbers that float away from a target and fade. Requests queue up, and are released
// at a steady rate that quickens while many wait.
class ShootTextProController : public Behaviour {
 public:
  // A sign, then nothing but digits.
  static bool CheckNumber(std::string_view content);

  void DeclareFields(Fields& f) override;

  // In the style, move, delay and offsets that the fields hold now. A null target is its own
  // object.
  void CreatShootText(std::string content, SceneObject* target);
  void CreatShootText(std::string content, TextAnimationType animationType, TextMoveType moveType,
                      float delay, float verticalOffset, float horizontalOffset,
                      SceneObject* target);
  void CreatShootText(ShootTextInfo request);
  bool IsAllowAddShootText() const { return std::ssize(waitShootTextGroup) < MaxWaitCount; }

  // The object "Canvas" and the main camera, unless others are set. Either may be null.
  SceneObject* ShootTextCanvas();
  Camera* ShootTextCamera() const;
  float DelayMoveTime() const { return delayMoveTime; }

  Handle<SceneObject> shootTextCanvas;
  Handle<Camera> shootTextCamera;
  // What the parabola moves add to the rise, at even steps over a text's life.
  std::vector<float> shootParabolaCure;
  int MaxWaitCount = 20;
  int accelerateThresholdValue = 10;
  float accelerateFactor = 2;
  float updateCreatDefualtTime = 0.2f;
  float moveLifeTime = 0.6f;
  float delayMoveTime = 0.3f;
  float initializedVerticalPositionOffset = 0.8f;
  float initializedHorizontalPositionOffset = 0;
  // In the target's heights on the screen a second.
  float verticalMoveSpeed = 10;
  float horizontalMoveSpeed = 10;
  TextAnimationType textAnimationType = TextAnimationType::None;
  TextMoveType textMoveType = TextMoveType::None;
  // Nothing reads this.
  float shootTextScaleFactor = 0.6f;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGameEnd();

  void ReleaseNext();
  void Show(const ShootTextInfo& request);
  void BuildNumber(const ShootTextInfo& request, SceneObject& root) const;
  // Says whether the text is still to be seen.
  bool Advance(ShootTextComponent& text) const;
  void Drift(ShootTextComponent& text, float targetHeight) const;
  // The alpha of a text that has moved for that long.
  float shootTextCure(float seconds) const {
    return 1 - glm::smoothstep(0.0f, moveLifeTime, seconds);
  }

  std::shared_ptr<Template> shootTextPrefab;
  OrderedMap<std::string, std::shared_ptr<Template>> numberDic;
  std::vector<Handle<ShootTextComponent>> handleShootTextGroup;
  std::deque<ShootTextInfo> waitShootTextGroup;
  // The time between two releases, and what is left of it.
  float updateCreatTime = 0.2f;
  float updateCreatTempTime = 0;
};

}  // namespace tarsk
