#include "game/core/loading/assets_load_flow.h"

#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "game/core/debug_helper.h"
#include "game/core/loading/asset_statics.h"
#include "game/core/loading/assets_util.h"

namespace tarsk {
namespace {

constexpr int kModelPoolSize = 1;
constexpr int kEffectPoolSize = 5;
constexpr int kBuffPoolSize = 9;

void LoadPooled(const std::string& address, int poolSize = kModelPoolSize) {
  AssetsUtil::LoadAsset(address, AssetType::Prefab, AssetsGroup::InBattleAssets, true, poolSize);
}

void LoadTemplatesOf(const ActorConfig& actor) {
  for (const AbilityConfig& ability : actor.abilityConfigs) LoadPooled(ability.agePath);
  for (const AbilityConfig& coolDown : actor.abilityCoolDownList) LoadPooled(coolDown.agePath);
  for (const ActorBuffConfig& buff : actor.attributeLimitTimeAddedList) {
    LoadPooled(buff.agePath, kBuffPoolSize);
  }
  for (const std::string& effect : actor.Effects) LoadPooled(effect, kEffectPoolSize);
  for (const std::string& clip : actor.EffectClips) LoadPooled(clip, kEffectPoolSize);
  for (const ActorComponentConfig& part : actor.components) LoadPooled(part.path);
  LoadPooled(actor.actorAddress);
  for (const std::string& role : actor.extralCharactorList) LoadPooled(role);
  for (const std::string& weapon : actor.extralWeaponList) LoadPooled(weapon);
  for (const std::string& picture : actor.GuideArt) LoadPooled(picture);
}

// Null, with the reason logged, when the file cannot be used.
std::shared_ptr<ActorInfo> ReadDescription(const std::string& path) {
  if (!FileExists(path)) {
    DebugHelper::LogError(path + " does not exist");
    return nullptr;
  }

  const char* problem = "LoadAssetFromActorInfo: Actor info is null";
  try {
    const std::string bytes = ReadFile(path);
    if (bytes.empty()) {
      problem = "LoadAssetFromActorInfo: no bytes";
      throw ContentError(path, "is empty");
    }
    return std::make_shared<ActorInfo>(ActorInfo::Read(DataNode(ParseCbor(bytes, path), path)));
  } catch (const Error&) {
    DebugHelper::LogError(problem, std::current_exception());
    return nullptr;
  }
}

}  // namespace

AssetsLoadFlow::AssetsLoadFlow(Contexts& contexts)
    : WorldReactiveSystem(contexts, {AssetsMatcher::AssetsLoadGroupDone().Added()}) {}

void AssetsLoadFlow::Execute(EntitySpan<AssetsEntity> signals) {
  for (AssetsEntity& signal : signals) {
    const AssetsGroup group = signal.assetsLoadGroupDone().assetsGroup;
    if (group == AssetsGroup::OutOfBattleAssets) LoadBattleAssets();
    if (group == AssetsGroup::InBattleAssets) RequestActors();
  }
}

void AssetsLoadFlow::LoadBattleAssets() {
  const std::vector<ActorConfigBinder*> found = Service<Scene>().FindAll<ActorConfigBinder>();
  binders.assign(found.begin(), found.end());
  for (const ActorConfigBinder* binder : found) LoadAssetFromActorInfo(binder->actorInfo);

  if (!assets().hasPreloadAssets()) return;
  for (const PreloadConf& entry : std::exchange(assets().preloadAssets().PreloadConfs, {})) {
    AssetsUtil::LoadAsset(entry.address, entry.assetType, entry.group, entry.needToPool,
                          entry.poolCapacity);
  }
}

void AssetsLoadFlow::LoadAssetFromActorInfo(const std::string& file) {
  const auto info = ReadDescription(AssetStatics::DataFile(file));
  if (!info) return;

  GameConfigComponent& config = game().gameConfig();
  const auto actor = config.actorConfigs.ValueOr(info->actorConfigId);
  if (!actor) return;
  config.actorInfos.TryAdd(info->actorConfigId, info);
  LoadTemplatesOf(*actor);
}

void AssetsLoadFlow::RequestActors() {
  for (const Handle<ActorConfigBinder>& binder : binders) {
    if (binder && binder->isActive) binder->RequestActor();
  }
}

}  // namespace tarsk
