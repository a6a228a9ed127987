#include <cstdio>
#include <cstdlib>

#include "desktop/device.h"
#include "desktop/main_loop.h"
#include "desktop/services/local_services.h"
#include "engine/audio/sound_manager.h"
#include "game/app/game.h"

namespace tarsk {
namespace {

constexpr char kTitle[] = "Tarsk";
constexpr char kDataFolder[] = "tarsk";
constexpr std::string_view kIcon = "Pictures/WindowIcon.svg";

void Play() {
  Window window(kTitle);
  EngineSettings settings = Game::DefaultSettings();
  DescribeDevice(settings, kDataFolder);
  settings.application.screenSize = window.sizeInPixels();

  Game game(std::move(settings), LocalServices());
  window.SetIcon(*Service<ContentLibrary>().Load<Picture>(kIcon));
  Service<SoundManager>().SetSpeaker(OpenSpeaker());
  RunMainLoop(game.engine(), window);
}

}  // namespace
}  // namespace tarsk

int main(int argumentCount, char**) {
  try {
    if (argumentCount > 1) engine::Fail("it takes no arguments");
    tarsk::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s cannot run: %s\n", tarsk::kTitle, error.what());
    return EXIT_FAILURE;
  }
}
