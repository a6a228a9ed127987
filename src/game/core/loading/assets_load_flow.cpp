/*
 * Turns the settling of two asset groups into steps of the start. The signal of the out-of-battle
 * group makes it collect the scene's actor binders, read the description file of each, and request
 * the pooled templates that the matching configuration names, followed by the waiting preload
 * entries. The templates load in the in-battle group, whose own signal then has the active binders
 * request their actors. That second step walks the binder list filled by the first, so without the
 * first it would request nobody.
 */
#include "game/core/loading/assets_load_flow.h"

#include <fmt/core.h>

#include "engine/assets/asset_loader.h"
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

// The addresses of the out-of-battle loads that failed, with their reasons.
std::string FailedConfigurations(AssetsContext& assets) {
  std::string failures;
  const std::vector<AssetCache>* members =
      assets.addressCache().groupAssets.Find(AssetsGroup::OutOfBattleAssets);
  for (const AssetCache& member : members ? *members : std::vector<AssetCache>{}) {
    const LoadOperation& load = *member.handle;
    // Each reason starts with a separator, since the result is put straight after a message. Two
    // failures a and b give "; a; b", and no failure adds nothing.
    if (load.isDone && !load.succeeded()) failures += "; " + load.error;
  }
  return failures;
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
  // Kept as handles for RequestActors, which runs later, when a binder may be gone.
  binders.assign(found.begin(), found.end());
  for (const ActorConfigBinder* binder : found) LoadAssetFromActorInfo(*binder);

  if (!assets().hasPreloadAssets()) return;
  // The list is emptied as it is taken, so a second signal for the group does not request the same
  // entries again.
  for (const PreloadConf& entry : std::exchange(assets().preloadAssets().PreloadConfs, {})) {
    AssetsUtil::LoadAsset(entry.address, entry.assetType, entry.group, entry.needToPool,
                          entry.poolCapacity);
  }
}

// Without the player's own files there is nothing to play, so the start stops on them.
void AssetsLoadFlow::LoadAssetFromActorInfo(const ActorConfigBinder& binder) {
  const bool isPlayer = binder.id == ActorInfo::kPlayerConfigId;
  const auto info = ReadDescription(AssetStatics::DataFile(binder.actorInfo), isPlayer);
  if (!info) return;

  GameConfigComponent& config = game().gameConfig();
  const auto actor = config.actorConfigs.ValueOr(info->actorConfigId);
  if (!actor && info->actorConfigId == ActorInfo::kPlayerConfigId) {
    FailFatally(fmt::format("{}: the player's actor configuration {} did not load{}",
                            binder.actorInfo, info->actorConfigId, FailedConfigurations(assets())));
  }
  if (!actor) return;
  // Of several binders with the same configuration, the first description stays.
  config.actorInfos.TryAdd(info->actorConfigId, info);
  LoadTemplatesOf(*actor);
}

std::shared_ptr<ActorInfo> AssetsLoadFlow::ReadDescription(const std::string& path, bool isPlayer) {
  // The path counts as unreadable until it has been read. A file that fails twice in a row is
  // logged the first time only, while a success erases the path, so that a later failure is logged
  // again.
  const bool isNews = unreadable_.insert(path).second;
  const auto refuse = [&](const char* problem, const std::string& reason) {
    if (isPlayer) FailFatally(reason);
    // With a problem given, that is the headline and the reason travels as the error; a null
    // problem means that the reason is logged alone.
    if (isNews && problem) DebugHelper::LogError(problem, std::make_exception_ptr(Error(reason)));
    if (isNews && !problem) DebugHelper::LogError(reason);
    return std::shared_ptr<ActorInfo>();
  };
  if (!FileExists(path)) return refuse(nullptr, path + " does not exist");

  try {
    const std::string bytes = ReadFile(path);
    if (bytes.empty()) return refuse("LoadAssetFromActorInfo: no bytes", path + ": is empty");
    auto info =
        std::make_shared<ActorInfo>(ActorInfo::Read(DataNode(ParseCbor(bytes, path), path)));
    unreadable_.erase(path);
    return info;
  } catch (const Error& error) {
    return refuse("LoadAssetFromActorInfo: Actor info is null", error.what());
  }
}

void AssetsLoadFlow::RequestActors() {
  for (const Handle<ActorConfigBinder>& binder : binders) {
    // The active flag is read here, after the loading, so a binder switched on or off meanwhile is
    // judged by its present state.
    if (binder && binder->isActive) binder->RequestActor();
  }
}

}  // namespace tarsk
