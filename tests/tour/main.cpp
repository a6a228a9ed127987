/*
 * Has a bot play the game from the first log-in to a return an hour later, saving pictures into
 * the folder named on the command line. The stages in Run share one game and lean on their order:
 * Fight leaves a match under way, Collect plays on until one ends with the doubling offer, and the
 * shop and profile screens follow from there. A scene or control that cannot be found throws,
 * which ends the program with 1.
 */
#include <fmt/core.h>

#include <filesystem>

#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "support/engine/offscreen_display.h"
#include "support/game/bot.h"

namespace tarsk {
namespace {

constexpr Vec2 kPhone{720, 1280};
constexpr std::pair<const char*, Vec2> kOtherWindows[] = {
    {"tall", {540, 1260}}, {"tablet", {768, 1024}}, {"wide", {1280, 720}}};
constexpr int kMostMatchesForAScene = 5;

// Plays through the game as a new player would, and takes a picture of each scene worth seeing.
class Tour {
 public:
  // The tutorial stays on, so LogIn leaves the lessons unlearnt and they can be pictured.
  explicit Tour(std::string folder)
      : folder_(std::move(folder)),
        game_({.tutorial = true, .adjust = [](EngineSettings& settings) {
                 // Applied at every boot, so the size also holds after the reboot in
                 // ComeBackLater.
                 settings.application.screenSize = kPhone;
               }}) {}

  void Run() {
    Arrive();
    Fight();
    Collect();
    Shop();
    VisitProfileScreens();
    ComeBackLater();
  }

 private:
  void Shoot(const std::string& name) { Screenshot(fmt::format("{}/{}.png", folder_, name)); }

  void ShootInEveryWindow(const std::string& name) {
    Shoot(name);
    for (const auto& [shape, size] : kOtherWindows) {
      Resize(size);
      Shoot(fmt::format("{}-{}", name, shape));
    }
    // Later scenes count on the phone's size, so it is put back.
    Resize(kPhone);
  }

  void Resize(Vec2 size) {
    Service<Application>().screenSize = size;
    // One frame is run at the new size before a picture is taken.
    game_.Step();
  }

  void Visit(std::string_view in, const std::string& name, std::string_view out) {
    game_.Tap(in);
    game_.Wait(0.5f);
    Shoot(name);
    game_.Tap(out);
  }

  // Lets the bot play, through further matches if need be, until the scene comes about.
  void PlayUntil(std::string_view scene, const std::function<bool(const GameEntity&)>& isThere) {
    // Returns with the match still running and no frame run since the test passed, so the caller
    // finds the very state it asked for. If no match is on at entry, the result is claimed and a
    // new match begun first.
    for (int matches = 0; matches < kMostMatchesForAScene; ++matches) {
      for (; Bot::IsMatchOn(); game_.Step()) {
        const GameEntity* player = FindPlayer();
        if (player && IsAlive(*player) && !game_.Shows("Guide") && isThere(*player)) return;
        bot_.Act();
      }
      bot_.ClaimResult();
      bot_.StartMatch();
    }
    Fail(fmt::format("the tour never saw {}", scene));
  }

  static int FightersNear(const GameEntity& player, float distance) {
    int count = 0;
    for (const GameEntity& other : World().game().GetEntities(GameMatcher::Actor())) {
      const float away = glm::distance(other.position().value, player.position().value);
      // The comparison adds 1 or 0. The player is told apart by address, or it would count itself
      // at distance 0.
      count += &other != &player && IsAlive(other) && away < distance;
    }
    return count;
  }

  static bool IsDraggingFromAfar(const GameEntity& player) {
    for (const GameEntity& caught : World().game().GetEntities(GameMatcher::BeHooked())) {
      if (caught.beHooked().hookOwnerId != player.actorId().id) continue;
      // Only the first fighter found on the player's hook is judged; any others are not looked at.
      return glm::distance(caught.position().value, player.position().value) > 4;
    }
    return false;
  }

  void Arrive() {
    game_.Wait(0.5f);
    Shoot("login");
    game_.LogIn();
    Shoot("loading");
    // This logs in again, which does little now: the profile is already there, and Start is tapped
    // only if it can be.
    game_.EnterLobby();
    game_.Wait(1);
    ShootInEveryWindow("lobby");
  }

  void Fight() {
    bot_.StartMatch();
    game_.Wait(0.5f);
    Shoot("tutorial");
    bot_.FinishMatch();
    bot_.ClaimResult();

    bot_.StartMatch();
    // Each search below goes on from where the one before stopped, in the same match if it is
    // still on.
    PlayUntil("a catch", IsDraggingFromAfar);
    game_.Step(2);
    Shoot("hook");
    PlayUntil("a blow", [](const GameEntity& player) {
      return player.hasMeleeAttackStatus() && FightersNear(player, 3) > 0;
    });
    // Lets the blow run on for 16 frames (0.27 times 60, rounded) before the picture.
    game_.Wait(0.27f);
    Shoot("melee");
    PlayUntil("a crowd", [](const GameEntity& player) { return FightersNear(player, 7) >= 3; });
    ShootInEveryWindow("match");
    PlayUntil("the circle shrinking", [this](const GameEntity& player) {
      return game_.Shows("CircleNotice") && glm::length(player.position().value) > 6;
    });
    game_.Wait(0.5f);
    Shoot("circle");
    PlayUntil("the pause button",
              [this](const GameEntity&) { return game_.CanTap("PauseButton"); });
    Visit("PauseButton", "pause", "Resume");
  }

  void Collect() {
    // The comma makes FinishMatch run before every test, so the match in hand is played out first.
    // With the limit at 5, the sixth match to end without the button stops the tour.
    for (int matches = 0; bot_.FinishMatch(), !game_.Shows("Double"); ++matches) {
      if (matches == kMostMatchesForAScene) Fail("the tour never survived a match");
      bot_.ClaimResult();
      bot_.StartMatch();
    }
    game_.Wait(0.5f);
    Shoot("result");
    game_.Tap("Double");
    game_.Wait(1);
    Shoot("video");
    game_.Tap("SkipVideo");
    game_.Wait(0.35f);
    Shoot("coins");
    // Shop taps a control next, and that fails if anything still covers it.
    game_.Wait(4);
  }

  void Shop() {
    Visit("Roles", "shop-role", "Shop/Close");
    Visit("Weapons", "shop-melee", "Shop/Close");
    // Opened without Visit, because the picture is wanted only after a tap on Next.
    game_.Tap("Hooks");
    Visit("Shop/Next", "shop-hook", "Shop/Close");
  }

  void VisitProfileScreens() {
    Visit("OpenRanks", "rank", "Ranks/Close");
    Visit("OpenSettings", "settings", "Settings/Cancel");
    game_.Tap("ChangeName");
    game_.Tap("NameField");
    game_.Type("小钩 Hooky");
    // Taken before the confirmation, while the typed name is still in the field.
    Shoot("rename");
    game_.Tap("Rename/Confirm");
  }

  void ComeBackLater() {
    constexpr int kAnHour = 3600;
    game_.Quit();
    // The clock moves between quitting and rebooting, so the hour passes while no game is running.
    game_.wallClock += kAnHour;
    game_.Reboot();
    // EnterLobby would tap the offline greeting away before it could be pictured.
    game_.LogIn();
    game_.Wait(2);
    Shoot("offline");
  }

  std::string folder_;
  Playtest game_;
  // Declared after game_ because members are built in order and the bot is made from the game.
  Bot bot_{game_};
};

}  // namespace
}  // namespace tarsk

int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "usage: tarsk_tour FOLDER\n");
    // A wrong call gives 2, a tour that fails gives 1.
    return 2;
  }
  try {
    std::filesystem::create_directories(arguments[1]);
    tarsk::Tour(arguments[1]).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
