/*
 * Plays the game unattended for a given seed and number of matches, and exits with a nonzero code
 * when a check fails. A Run lets a bot or a monkey play while an Inspector looks at the frames,
 * then restarts the game and sums up the final state. For some seeds Soak repeats the whole run
 * and requires the same summary, which exposes behaviour that does not follow from the seed.
 */
#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "game/core/profile/module_manager.h"
#include "soak/inspector.h"
#include "soak/monkey.h"
#include "support/engine/offscreen_display.h"
#include "support/game/bot.h"

namespace tarsk::soak {
namespace {

constexpr int kFrameRates[] = {60, 10, 30, 144, 60, 240, 20};
constexpr int kSlowestRate = 10;
constexpr int kFastestRate = 240;
constexpr int kPocketMoney = 1500;
constexpr float kRestartsPerFrame = 0.0002f;
constexpr int64_t kMostFramesPerMatch = 50'000;
// An odd number, so that replays fall on both kinds of seed: 0 and 10 are the bot's, 5 and 15 the
// monkey's.
constexpr int kSeedsPerReplay = 5;

// One player's life with the game. Even seeds are the bot's and odd ones the monkey's; the seed
// also chooses the frame rate, and whether that jitters.
class Run {
 public:
  explicit Run(int seed)
      : seed_(seed), game_({.seed = static_cast<uint64_t>(seed), .tutorial = true}), random_(seed) {
    game_.afterFrame = [this] {
      // There is no inspector during login and restart, so those frames are not looked at.
      if (inspector_) inspector_->Inspect();
    };
    game_.LogIn();
    // Comes before the inspector, whose books open with the gold held at that moment.
    Profile().AddResData(EmRes::Gold, kPocketMoney);
    inspector_.emplace(game_);
  }

  // Answers a summary of the final state.
  std::string Play(int matches) {
    try {
      seed_ % 2 == 0 ? PlayAsBot(matches) : PlayAsMonkey(matches);
    } catch (const Error& error) {
      const std::string picture = fmt::format("{}/soak-{}.png", ExecutableFolder(), seed_);
      Screenshot(picture);
      Fail(fmt::format("{}, in frame {} ({})", error.what(), frames_, picture));
    }
    Restart();
    // The next random number tells apart runs that drew a different number of times, even if their
    // profiles agree.
    return fmt::format("{} {} {}", frames_, random_.Next(), ToJson(WriteValue(Profile().data())));
  }

 private:
  int matchesEnded() const { return earlierMatches_ + inspector_->matchesEnded(); }

  void Step() {
    // Halving the seed gives neighbouring bot and monkey seeds the same treatment: 2 and 3 both
    // run at 10 frames a second, while 4 and 5 jitter.
    const bool jitters = seed_ / 2 % 3 == 2;
    const int rate = jitters ? random_.Range(kSlowestRate, kFastestRate + 1)
                             : kFrameRates[seed_ / 2 % std::size(kFrameRates)];
    game_.Step(1, 1.0f / static_cast<float>(rate));
    // The allowance grows with each finished match: 50,000 frames before the first one ends,
    // 150,000 once two have.
    if (++frames_ > kMostFramesPerMatch * (matchesEnded() + 1)) Fail("the matches get no further");
  }

  void PlayAsBot(int matches) {
    Bot bot(game_, seed_);
    while (matchesEnded() < matches) {
      bot.StartMatch();
      for (; Bot::IsMatchOn(); Step()) bot.Act();
      bot.ClaimResult();
    }
  }

  void PlayAsMonkey(int matches) {
    Monkey monkey(game_, seed_);
    // Step is the loop's increment, so the continue below still advances a frame.
    for (; matchesEnded() < matches; Step()) {
      monkey.Act(inspector_->isMatchOn());
      if (random_.Fraction() >= kRestartsPerFrame) continue;
      monkey.LetGo();
      Restart();
    }
  }

  // Either in good order, or killed in the background as a phone does it.
  void Restart() {
    // Read before the reset, as matchesEnded needs the inspector and a new one counts from 0.
    earlierMatches_ = matchesEnded();
    inspector_.reset();
    game_.Pause();
    if (random_.Fraction() < 0.5f) game_.engine().NotifyQuit();
    // Copied after the pause and the quit, so that whatever they change in the profile must come
    // back too.
    const RoleInfo saved = Profile().data();

    game_.wallClock += random_.Range(0, 100);
    game_.Reboot();
    game_.LogIn();
    CheckRestoredProfile(saved, game_.wallClock);
    // Created after login, so the offline reward is already part of the amounts its books open
    // with.
    inspector_.emplace(game_);
  }

  int seed_;
  Playtest game_;
  Random random_;
  std::optional<Inspector> inspector_;
  int earlierMatches_ = 0;
  int64_t frames_ = 0;
};

void Soak(int seed, int matches) {
  const std::string outcome = Run(seed).Play(matches);
  if (seed % kSeedsPerReplay != 0) return;
  const std::string again = Run(seed).Play(matches);
  if (again != outcome) Fail(fmt::format("a replay ended differently:\n{}\n{}", outcome, again));
}

}  // namespace
}  // namespace tarsk::soak

int main(int count, char** arguments) {
  const auto seed = count == 3 ? engine::ParseInt(arguments[1]) : std::nullopt;
  const auto matches = count == 3 ? engine::ParseInt(arguments[2]) : std::nullopt;
  if (!seed || !matches || *seed < 0) {
    fmt::print(stderr, "usage: tarsk_soak SEED MATCHES\n");
    return 2;
  }
  try {
    tarsk::soak::Soak(*seed, *matches);
  } catch (const std::exception& error) {
    fmt::print(stderr, "seed {}: {}\n", *seed, error.what());
    return 1;
  }
}
