/*
 * Starts the desktop program: it opens the window, describes the machine to the game, runs the
 * main loop and turns an exception into a message and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/device.h"
#include "desktop/main_loop.h"
#include "desktop/message_box.h"
#include "desktop/services/local_services.h"
#include "engine/audio/sound_manager.h"
#include "game/app/game.h"

namespace tarsk {
namespace {

constexpr char kTitle[] = "Tarsk";
constexpr char kDataFolder[] = "tarsk";
constexpr std::string_view kIcon = "Pictures/WindowIcon.svg";

void Play() {
  // The order of these locals matters, as they are destroyed in reverse. The game goes before the
  // window, whose end shuts SDL down, and the signal handling outlasts both.
  QuitSignal quitSignal;
  Window window(kTitle);
  EngineSettings settings = Game::DefaultSettings();
  DescribeDevice(settings, kDataFolder);
  settings.application.screenSize = window.sizeInPixels();

  Game game(std::move(settings), LocalServices());
  window.SetIcon(*Service<ContentLibrary>().Load<Picture>(kIcon));
  Service<SoundManager>().SetSpeaker(OpenSpeaker());
  RunMainLoop(game.engine(), window, quitSignal);
}

}  // namespace
}  // namespace tarsk

int main(int argumentCount, char**) {
  try {
    if (argumentCount > 1) engine::Fail("it takes no arguments");
    tarsk::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    const std::string message = fmt::format("{} cannot run: {}", tarsk::kTitle, error.what());
    std::fprintf(stderr, "%s\n", message.c_str());
    // By now Play has unwound, so the game's window is closed before the box waits for the player.
    tarsk::ShowMessageBox(tarsk::kTitle, message);
    return EXIT_FAILURE;
  }
}
