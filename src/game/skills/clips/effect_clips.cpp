#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/reference.h"
#include "engine/scene/scene.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/profile/module_manager.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"
#include "game/views/actor_view.h"

namespace tarsk {

ENGINE_ENUM(ScreenShockLevel, low = 1, normal, strong, superStrong);

namespace {

// Roles 101 to 105 have the special effects 61 to 65.
constexpr int kRoleToSpecialEffect = -40;
constexpr int kFirstSpecialEffect = 61;

// Hangs a pooled effect on the actor for the clip's span.
class PooledEffectClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    f("effectType", effectType)("loop", loop)("offSetPosition", offSetPosition);
    AGEClipBase::DeclareFields(f);
  }

  EffectType effectType{};
  bool loop = false;
  Vec3 offSetPosition{};

 protected:
  const EffectConfig* FindRow() const {
    return Config().EffectAddressMsp.Find(static_cast<int>(effectType));
  }

  // Null when there is nowhere to hang it, or no such effect.
  SceneObject* Show(const std::string& address) {
    const ActorView* view = actor() ? actor()->Get<ActorView>() : nullptr;
    if (!view || !view->effectPosition) return nullptr;
    _effectAddressName = address;
    _effectObj = ObjectPoolUtil::GetPooledObject(address);
    if (!_effectObj) return nullptr;

    _effectObj->SetParent(view->effectPosition.get());
    _effectObj->SetLocalPosition(offSetPosition);
    if (auto* particles = _effectObj->Get<ParticleSystem>()) {
      particles->loop = loop;
      if (!particles->IsPlaying()) particles->Play();
    }
    return _effectObj.get();
  }

  void PutEffectBack() {
    SceneObject* effect = std::exchange(_effectObj, nullptr).get();
    if (!effect) return;
    effect->SetParent(nullptr);
    ObjectPoolUtil::PutBack(_effectAddressName, *effect, false);
  }

 private:
  Handle<SceneObject> _effectObj;
  std::string _effectAddressName;
};

// The one clip of an effect timeline, which it returns to its pool when it ends. Only the effect
// of a throw stands in an ability timeline, and leaves that with its actor.
class ActorEffectPlayClip : public PooledEffectClip {
  void OnEnter() override {
    if (const EffectConfig* row = FindRow()) Show(row->effectAddress);
  }

  void OnExit() override {
    PutEffectBack();
    const EffectConfig* row = FindRow();
    if (row && effectType != EffectType::hookFire) {
      ObjectPoolUtil::PutBack(row->effectClipAddress, timeline().object(), false);
    }
  }
};

// An effect of which each role and each kind of opponent has its own, told apart by a number
// before the ending of the address.
class ActorSpecialEffectPlayClip : public PooledEffectClip {
  static int NumberOf(const GameEntity& entity) {
    const int configId = entity.actor().actorConfig->id;
    if (configId != ActorInfo::kPlayerConfigId) return configId;
    const int role = Profile().GetResData(EmRes::chractorType);
    return std::max(role, kFirstSpecialEffect - kRoleToSpecialEffect) + kRoleToSpecialEffect;
  }

  void Enter(GameEntity& entity) override {
    const EffectConfig* row = FindRow();
    if (!row) return;
    address_ = row->effectAddress;
    address_.insert(std::min(address_.find('.'), address_.size()),
                    std::to_string(NumberOf(entity)));
    if (SceneObject* effect = Show(address_)) effect->SetRotation(entity.rotation().rotation);
  }

  void OnExit() override { PutEffectBack(); }

  std::string address_;
};

// Shows an effect that is part of the timeline's own template.
class CutParticalPlay : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    f("effectObj", effectObj)("particleSys", particleSys)("followHost", followHost);
    AGEClipBase::DeclareFields(f);
  }

  Handle<SceneObject> effectObj;
  Handle<ParticleSystem> particleSys;
  bool followHost = false;

 private:
  void OnEnter() override {
    if (effectObj) effectObj->SetActive(true);
    if (effectObj && actor()) effectObj->SetRotation(actor()->rotation());
    if (particleSys) particleSys->Play();
  }
  void OnUpdate(float) override {
    if (followHost && effectObj && actor()) effectObj->SetPosition(actor()->position());
  }
  void OnExit() override {
    if (effectObj) effectObj->SetActive(false);
  }
};

// Swings the camera along x, ever faster, and at its end puts it back where the play found it.
class ScreenShockClip : public TimelineClip {
 public:
  ScreenShockClip() { length = 1; }

  void DeclareFields(Fields& f) override {
    f("cameraNode", cameraNode)("shockLevel", shockLevel)("maxShockH", maxShockH);
    TimelineClip::DeclareFields(f);
  }

  Handle<SceneObject> cameraNode;
  ScreenShockLevel shockLevel = ScreenShockLevel::normal;
  float maxShockH = 0.2f;

 private:
  static constexpr float kSwingPerLevel = 5;

  void levelInit() { shockDelta = static_cast<float>(shockLevel) * kSwingPerLevel; }

  bool OnInitialize() override {
    if (!cameraNode) cameraNode = Service<Scene>().Find("Main Camera");
    if (!cameraNode) return false;
    cameraInitPos = cameraNode->position();
    levelInit();
    return true;
  }

  void OnUpdate(float timeSinceStart) override {
    const float side = rightFlag ? 1 : -1;
    cameraNode->SetPosition(cameraNode->position() + kRight * side * shockDelta * timeSinceStart);
    if ((cameraNode->position().x - cameraInitPos.x) * side >= maxShockH) rightFlag = !rightFlag;
  }

  void OnExit() override {
    if (cameraNode) cameraNode->SetPosition(cameraInitPos);
  }

  Vec3 cameraInitPos{};
  float shockDelta = 1;
  bool rightFlag = true;
};

}  // namespace

void RegisterEffectClips(TypeRegistry& types) {
  types.Add<ActorEffectPlayClip>("ActorEffectPlayClip");
  types.Add<ActorSpecialEffectPlayClip>("ActorSpecialEffectPlayClip");
  types.Add<CutParticalPlay>("CutParticalPlay");
  types.Add<ScreenShockClip>("ScreenShockClip");
}

}  // namespace tarsk
