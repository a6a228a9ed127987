/*
 * Sets up the engine and the game's services, then loads the main scene, whose GameEntry carries
 * on the boot. An exception on the way leaves no Game behind.
 */
#include "game/app/game.h"

#include "engine/base/files.h"
#include "engine/base/type_registry.h"
#include "engine/canvas/fonts.h"
#include "game/app/game_entry.h"
#include "game/app/game_types.h"
#include "game/core/loading/asset_statics.h"
#include "game/world/contexts.h"

namespace tarsk {
namespace {

constexpr std::string_view kMainScene = "Scenes/Main.scene";

}  // namespace

EngineSettings Game::DefaultSettings() {
  const std::string home = ExecutableFolder();
  EngineSettings settings;
  settings.application.readOnlyFolder = home + "/generated/StreamingAssets";
  settings.content.folders = {home + "/content", home + "/generated"};
  settings.content.addressPrefixes = {std::string(AssetStatics::CUSTOM_RESOURCE_PATH), "Assets/"};
  settings.layers = {"Default", "UI",   "Plane", "Wall",   "Player",
                     "AI",      "Hook", "Prop",  "Circle", "Preview"};
  return settings;
}

Game::Game(EngineSettings settings, OutsideServices outside) : engine_(std::move(settings)) {
  // The order matters: the contexts, the outside services and the class names must be in place
  // before LoadScene, because the scene's objects are made from registered names and may use the
  // services as soon as they exist.
  Services::Active().Add<Contexts>();
  ConnectOutsideServices(std::move(outside));
  RegisterGameTypes(Service<TypeRegistry>());
  if (!engine_.LoadScene(kMainScene).GetInChildren<GameEntry>()) {
    throw ContentError(std::string(kMainScene) + ".json",
                       "holds no GameEntry, so nothing would start");
  }
  Service<Fonts>().CheckMainFont();
}

}  // namespace tarsk
