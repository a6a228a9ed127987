/*
 * Queues requests for signed numbers and shows them as glyph templates that drift and fade.
 * OnStart loads the templates, and OnFrame releases at most one waiting request before it advances
 * the texts on show. Each text keeps its own offsets and times in its ShootTextComponent, while
 * speeds, life and curve are read from the controller's fields in every frame, so changing those
 * also affects texts already in flight. The end of the game clears both the queue and the texts.
 */
#include "game/views/floating_text/shoot_text_pro_controller.h"

#include "engine/assets/content_library.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/reference.h"
#include "engine/scene/scene.h"
#include "game/core/events/event_util.h"

namespace tarsk {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSigns = "+-";
constexpr TextAnimationType kStyles[] = {TextAnimationType::Normal, TextAnimationType::Burst};
constexpr const char* operatorPlusKeyPostfix = "_operator_plus";
constexpr const char* operatorMinusKeyPostfix = "_operator_minus";
constexpr const char* numberPrefix = "_NumberImage_";

// A request without a style is shown in the normal one.
std::string GlyphKey(TextAnimationType style, char glyph) {
  // The same key names the template under "Prefabs/" and its entry in numberDic, so loading and
  // lookup must both go through here. Burst with '7' gives "Burst_NumberImage_7".
  const std::string key =
      EnumName(style == TextAnimationType::None ? TextAnimationType::Normal : style);
  if (glyph == '+') return key + operatorPlusKeyPostfix;
  if (glyph == '-') return key + operatorMinusKeyPostfix;
  return key + numberPrefix + glyph;
}

// Diagonals are not shortened to unit length, so a text moving {1, 1} has the full horizontal and
// the full vertical speed.
Vec2 DirectionOf(TextMoveType move) {
  switch (move) {
    case TextMoveType::Up: return {0, 1};
    case TextMoveType::Down: return {0, -1};
    case TextMoveType::Left: return {-1, 0};
    case TextMoveType::Right: return {1, 0};
    case TextMoveType::LeftUp:
    case TextMoveType::LeftParabola: return {-1, 1};
    case TextMoveType::RightUp:
    case TextMoveType::RightParabola: return {1, 1};
    case TextMoveType::LeftDown: return {-1, -1};
    case TextMoveType::RightDown: return {1, -1};
    case TextMoveType::None: break;
  }
  return {0, 0};
}

Bounds BoundsOf(const SceneObject& target) {
  const Collider* collider = target.Get<Collider>();
  return collider ? collider->bounds() : Bounds{target.position()};
}

}  // namespace

bool ShootTextProController::CheckNumber(std::string_view content) {
  // The search starts after the sign: "+12345" passes, "12" and "+1.5" do not, and a sign alone
  // does. Empty content fails before the search is reached.
  return (content.starts_with('+') || content.starts_with('-')) &&
         content.find_first_not_of(kDigits, 1) == std::string_view::npos;
}

void ShootTextProController::DeclareFields(Fields& f) {
  f("shootTextCanvas", shootTextCanvas)("shootTextCamera", shootTextCamera);
  f("shootParabolaCure", shootParabolaCure)("MaxWaitCount", MaxWaitCount);
  f("accelerateThresholdValue", accelerateThresholdValue)("accelerateFactor", accelerateFactor);
  f("updateCreatDefualtTime", updateCreatDefualtTime);
  f("moveLifeTime", moveLifeTime)("delayMoveTime", delayMoveTime);
  f("initializedVerticalPositionOffset", initializedVerticalPositionOffset);
  f("initializedHorizontalPositionOffset", initializedHorizontalPositionOffset);
  f("verticalMoveSpeed", verticalMoveSpeed)("horizontalMoveSpeed", horizontalMoveSpeed);
  f("textAnimationType", textAnimationType)("textMoveType", textMoveType);
}

void ShootTextProController::CreatShootText(std::string content, SceneObject* target) {
  CreatShootText(std::move(content), textAnimationType, textMoveType, delayMoveTime,
                 initializedVerticalPositionOffset, initializedHorizontalPositionOffset,
                 target ? target : &object());
}

void ShootTextProController::CreatShootText(std::string content, TextAnimationType animationType,
                                            TextMoveType moveType, float delay,
                                            float verticalOffset, float horizontalOffset,
                                            SceneObject* target) {
  CreatShootText({std::move(content), animationType, moveType, delay, target, verticalOffset,
                  horizontalOffset});
}

void ShootTextProController::CreatShootText(ShootTextInfo request) {
  // Keeps anything but signs and digits out of the queue, so BuildNumber never asks for another
  // glyph.
  if (!CheckNumber(request.content)) return LogError("飘字数据不合法:{}", request.content);
  // Only waiting requests count, not texts on show. With a MaxWaitCount of 20, a request that
  // finds 20 waiting is dropped.
  if (!IsAllowAddShootText()) return LogWarning("数量过多不能添加!!!");
  waitShootTextGroup.push_back(std::move(request));
}

SceneObject* ShootTextProController::ShootTextCanvas() {
  // The result stays in the field, so the scene is searched again only while the handle is null.
  if (!shootTextCanvas) shootTextCanvas = Service<Scene>().Find("Canvas");
  if (!shootTextCanvas) LogError("shootTextCanvas丢失");
  return shootTextCanvas.get();
}

Camera* ShootTextProController::ShootTextCamera() const {
  return shootTextCamera ? shootTextCamera.get() : Camera::Main();
}

// A template that cannot be read is reported once a game, however many fighters ask for it, and
// the texts or glyphs that it would make are left out.
void ShootTextProController::OnStart() {
  const auto read = [](const std::string& path) -> std::shared_ptr<Template> {
    try {
      return Service<ContentLibrary>().LoadResource(path);
    } catch (const ContentError& error) {
      if (IsFirstReport(error.what())) LogError("{}", error.what());
      return nullptr;
    }
  };
  shootTextPrefab = read("Prefabs/ShootText_Pure");
  const auto load = [&](TextAnimationType style, char glyph) {
    const std::string key = GlyphKey(style, glyph);
    // A glyph that fails to load gets no entry, and BuildNumber then passes over it.
    if (auto glyphTemplate = read("Prefabs/" + key)) numberDic[key] = std::move(glyphTemplate);
  };
  // Each sign in both styles first, then the digits of one style after the other.
  for (const char sign : kSigns) {
    for (const TextAnimationType style : kStyles) load(style, sign);
  }
  for (const TextAnimationType style : kStyles) {
    for (const char digit : kDigits) load(style, digit);
  }
  EventUtil::AddListener(EmEvent::GAME_END, this, &ShootTextProController::OnGameEnd);
}

// A new text is placed in the frame of its release, so that it is never drawn anywhere else.
void ShootTextProController::OnFrame() {
  ReleaseNext();
  for (const auto& text : handleShootTextGroup) {
    // Advance returns false once a text has faded, and also when its target or the camera is gone.
    if (text && !Advance(*text)) text->object().Destroy();
  }
  // Removes the handles that have become null, whether the text was destroyed here or elsewhere.
  std::erase(handleShootTextGroup, Handle<ShootTextComponent>());
}

void ShootTextProController::OnGameEnd() {
  // The group is emptied before the first Destroy, so nothing that the destruction sets off can
  // alter the list being walked.
  for (const auto& text : std::exchange(handleShootTextGroup, {})) {
    if (text) text->object().Destroy();
  }
  waitShootTextGroup.clear();
}

void ShootTextProController::ReleaseNext() {
  const bool isAccelerate = std::ssize(waitShootTextGroup) >= accelerateThresholdValue;
  // The division repeats in each frame while enough requests wait: with a factor of 2, 0.2 becomes
  // 0.1, then 0.05. Once fewer wait, the default returns.
  updateCreatTime = isAccelerate ? updateCreatTime / accelerateFactor : updateCreatDefualtTime;
  updateCreatTempTime -= DeltaTime();
  if (updateCreatTempTime > 0) return;

  // The countdown restarts even when nothing waits, so a request that reaches an empty queue may
  // still wait up to one interval.
  updateCreatTempTime = updateCreatTime;
  if (waitShootTextGroup.empty()) return;
  const ShootTextInfo request = std::move(waitShootTextGroup.front());
  waitShootTextGroup.pop_front();
  Show(request);
}

void ShootTextProController::Show(const ShootTextInfo& request) {
  if (!shootTextPrefab) return;
  SceneObject& root = shootTextPrefab->Instantiate(ShootTextCanvas());
  // The glyphs come first, because the component's OnStart lists the children it finds. The info
  // is set before the text joins the group, because Advance reads it.
  BuildNumber(request, root);
  auto& text = root.Require<ShootTextComponent>();
  text.SetInfo(request);
  handleShootTextGroup.emplace_back(&text);
}

void ShootTextProController::BuildNumber(const ShootTextInfo& request, SceneObject& root) const {
  for (const char glyph : request.content) {
    if (const auto made = numberDic.ValueOr(GlyphKey(request.animationType, glyph))) {
      made->Instantiate(&root);
    }
  }
}

bool ShootTextProController::Advance(ShootTextComponent& text) const {
  const ShootTextInfo& info = text.info();
  const Camera* camera = ShootTextCamera();
  if (!camera || !info.cacheTranform) return false;

  const Bounds bounds = BoundsOf(*info.cacheTranform);
  const Vec3 halfHeight = kUp * (bounds.size.y / 2);
  const Vec3 top = bounds.center + halfHeight;
  // The offsets are added in world space before the projection, so they shrink on the screen as
  // the camera moves away in perspective.
  const Vec2 anchor =
      camera->WorldToViewportPoint(top + Vec3(info.initializedHorizontalPositionOffset,
                                              info.initializedVerticalPositionOffset, 0));
  text.rectTransform->SetAnchorPoint(anchor);
  text.rectTransform->SetAnchoredPosition(Vec2(text.xMoveOffeset, text.yMoveOffeset) + anchor);

  if (Service<Clock>().time() >= text.delayMoveTime) text.isMove = true;
  if (text.isMove) {
    // The target's height on the screen, from its top to its bottom, scales the drift to how large
    // the target appears.
    Drift(text, camera->WorldToScreenPoint(top).y -
                    camera->WorldToScreenPoint(bounds.center - halfHeight).y);
    // Counts only while the text moves, so it stays fully opaque during its delay. It grows after
    // Drift, whose first curve sample is therefore at 0.
    text.fadeCurveTime += DeltaTime();
  }
  const float alpha = shootTextCure(text.fadeCurveTime);
  text.ChangeAlpha(alpha);
  // With a moveLifeTime of 0.6, alpha is 0.5 after 0.3 seconds of movement and 0 after 0.6, which
  // ends the text.
  return alpha > 0;
}

void ShootTextProController::Drift(ShootTextComponent& text, float targetHeight) const {
  const TextMoveType move = text.info().moveType;
  const Vec2 speed(horizontalMoveSpeed, verticalMoveSpeed);
  // A speed of 10, a frame of 0.02 seconds and a target 50 high on the screen give a step of 10.
  const Vec2 step = DirectionOf(move) * speed * DeltaTime() * targetHeight;
  text.xMoveOffeset += step.x;
  text.yMoveOffeset += step.y;
  if (move == TextMoveType::LeftParabola || move == TextMoveType::RightParabola) {
    // SampleCurve clamps the fraction, so a time past moveLifeTime takes the last key, and an
    // empty curve adds nothing.
    text.yMoveOffeset += SampleCurve(shootParabolaCure, text.fadeCurveTime / moveLifeTime);
  }
}

}  // namespace tarsk
