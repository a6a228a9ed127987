// Has the sharp bot and a person-like one play the same seeded matches, and prints one
// `name sharp person` line a figure.
// Usage: tarsk_balance [MATCHES [SETTING...]]
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "exchange.h"
#include "game/core/profile/module_manager.h"
#include "support/game/bot.h"
#include "support/game/match_record.h"

namespace tarsk {
namespace {

constexpr int kDefaultMatches = 40;
constexpr int kFortune = 100'000;
// The figures dead_by_15s and health_at_15s carry this number in their names, as first_blow_by_8s
// carries the next one, so a change here needs new names there.
constexpr float kEarlySeconds = 15;
constexpr float kFirstBlowSeconds = 8;
constexpr int kLongestCareer = 20;
// A new player should afford something within this many matches.
constexpr int kMatchesToAPurchase = 3;

constexpr std::array kPlayers{Bot::kSharp, Bot::kPerson};

struct Setting {
  std::string name;
  int rank;
  // A role, a melee weapon and a hook, and the level of all three.
  std::array<int, 3> gear;
  int level;
  bool keepsHandsOff = false;
};

// The kinds stand in the same order in both arrays, since AllSettings replaces one place at a
// time.
constexpr std::array kStarterGear{103, 203, 303};
constexpr std::array kBestGear{105, 205, 305};
constexpr int kItemsOfAKind = 5;

std::vector<Setting> AllSettings() {
  std::vector<Setting> settings = {
      {"rank1", 1, kStarterGear, 1},        {"rank1_hands_off", 1, kStarterGear, 1, true},
      {"rank2", 2, kStarterGear, 1},        {"rank4", 4, kStarterGear, 1},
      {"rank4_level2", 4, kStarterGear, 2}, {"rank6", 6, kStarterGear, 1},
      {"rank6_level3", 6, kStarterGear, 3}, {"rank6_level5", 6, kStarterGear, 5},
      {"rank6_best_gear", 6, kBestGear, 5},
  };
  // Each item of the shop in place of the one that a player starts with.
  for (size_t kind = 0; kind < kStarterGear.size(); ++kind) {
    // For the first kind the ids run from 101 to 105, and 103 is left out, as the plain rank4
    // setting covers it. Id 101 gives rank4_item101 with the gear 101, 203, 303; the three kinds
    // add twelve settings in all.
    for (int id = kBestGear[kind] - kItemsOfAKind + 1; id <= kBestGear[kind]; ++id) {
      if (id == kStarterGear[kind]) continue;
      settings.push_back({fmt::format("rank4_item{}", id), 4, kStarterGear, 1});
      settings.back().gear[kind] = id;
    }
  }
  return settings;
}

struct Match {
  MatchRecord record;
  // The last health observed while the match was younger than kEarlySeconds.
  float earlyHealth = 0;
};

// The fighter is built from the save, so the game is started afresh.
void Equip(Playtest& game, const Setting& setting) {
  game.LogIn();
  RoleModule& profile = Profile();
  profile.SetResData(EmRes::Rank, setting.rank);
  for (const EmRes purse : {EmRes::Gold, EmRes::Diamond}) profile.SetResData(purse, kFortune);
  for (const int id : setting.gear) {
    const BuyCostConfig& item = *Config().BuyCostConfigMap.Find(id);
    profile.TryBuyItemInfo(item);
    profile.TryUseItemInfo(item);
    // The count starts at 1, so level 1 takes no upgrade and level 3 takes two.
    for (int level = 1; level < setting.level; ++level) {
      profile.TryUpdateItemInfo(item);
      profile.UpdateItemColdDown(item);
    }
  }
  game.Quit();
  game.Reboot();
}

// The seed goes to both the game and the bot. Equip restarts the game, so it comes before the
// lobby is entered and before the bot is made.
Match Play(const Setting& setting, int seed, Bot::Habits habits) {
  Playtest game({.seed = static_cast<uint64_t>(seed)});
  Equip(game, setting);
  game.EnterLobby();
  Bot bot(game, seed, habits);
  bot.keepsHandsOff = setting.keepsHandsOff;
  bot.StartMatch();
  Match match;
  bot.FinishMatch(Playtest::kFrame, [&] {
    match.record.Observe();
    if (match.record.seconds < kEarlySeconds) match.earlyHealth = match.record.health;
  });
  if (!game.Errors().empty()) Fail(game.Errors().front());
  return match;
}

// Prints a figure for each player: the mean of the values, or the least, median or most where
// its name ends so.
template <class Played, class ValueOf>
void PrintFigure(std::string_view name, const std::array<std::vector<Played>, kPlayers.size()>& all,
                 const ValueOf& valueOf) {
  fmt::print("{}", name);
  for (const std::vector<Played>& played : all) {
    std::vector<float> values;
    // A yes or no becomes 1 or 0, so its mean is a share: 30 of 40 gives 0.75.
    for (const Played& one : played) values.push_back(static_cast<float>(valueOf(one)));
    // Sorting puts the least first and the most last. For an even count the median is the upper of
    // the two middle values: index 20 of 40. There must be at least one value, which main ensures
    // by refusing fewer than one match.
    std::ranges::sort(values);
    float value =
        std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
    if (name.ends_with("_least")) value = values.front();
    if (name.ends_with("_median")) value = values[values.size() / 2];
    if (name.ends_with("_most")) value = values.back();
    fmt::print(" {:.3g}", value);
  }
  fmt::print("\n");
}

void Measure(const Setting& setting, int count) {
  std::array<std::vector<Match>, kPlayers.size()> matches;
  for (size_t player = 0; player < kPlayers.size(); ++player) {
    // Both players get the same seeds, 1 to count, so their columns can be compared.
    for (int seed = 1; seed <= count; ++seed) {
      matches[player].push_back(Play(setting, seed, kPlayers[player]));
    }
  }

  const auto report = [&](std::string_view figure, const auto& valueOf) {
    PrintFigure(fmt::format("{}.{}", setting.name, figure), matches, valueOf);
  };
  const auto field = [](auto member) { return [=](const Match& m) { return m.record.*member; }; };
  // An event that never came counts as the length of the match: 50 seconds without a blow add 50
  // to first_blow_s.
  const auto moment = [](auto member) {
    return [=](const Match& m) { return (m.record.*member).value_or(m.record.seconds); };
  };
  report("survival", field(&MatchRecord::survived));
  report("dead_by_15s", [](const Match& m) { return m.earlyHealth == 0; });
  report("health_at_15s", [](const Match& m) { return m.earlyHealth; });
  report("seconds", field(&MatchRecord::seconds));
  // The same values are reported twice, as the suffix of the name picks the statistic in
  // PrintFigure. The gold figures read the record's health.
  for (const char* name : {"gold", "gold_median"}) report(name, field(&MatchRecord::health));
  report("with_gold", [](const Match& m) { return m.record.health > 0; });
  for (const char* name : {"kills", "kills_least"}) report(name, field(&MatchRecord::kills));
  report("foe_in_range_s_most", moment(&MatchRecord::firstFoeInRange));
  for (const char* name : {"first_blow_s", "first_blow_s_most"}) {
    report(name, moment(&MatchRecord::firstBlow));
  }
  // A match without a blow counts as a no here.
  report("first_blow_by_8s", [](const Match& m) {
    return m.record.firstBlow && *m.record.firstBlow <= kFirstBlowSeconds;
  });
  report("health_lost", field(&MatchRecord::healthLost));
  report("catches", field(&MatchRecord::catches));
  report("times_hooked", field(&MatchRecord::timesHooked));
  report("rivals_killed", field(&MatchRecord::rivalsKilled));
  report("opponent_kills", field(&MatchRecord::opponentKills));
  report("opponent_balls", field(&MatchRecord::opponentBalls));
  report("standstill_s_most", field(&MatchRecord::longestStandstill));
}

// True when the profile can pay for an item that it doesn't have yet or, failing that, for the
// upgrade under key 1.
bool CanAffordSomething() {
  const RoleModule& profile = Profile();
  for (const auto& [id, item] : Config().BuyCostConfigMap) {
    if (!profile.GetItemInfo(id, item.type) && profile.IsResOk(item.buyCost, false)) return true;
  }
  return profile.IsResOk(Config().UpdateCostConfigMap.Find(1)->updateCost, false);
}

// New profiles, which watch no video and claim no rank's reward, play until they can buy.
void MeasureFirstPurchase(int players) {
  std::array<std::vector<float>, kPlayers.size()> careers;
  for (size_t player = 0; player < kPlayers.size(); ++player) {
    for (int seed = 1; seed <= players; ++seed) {
      Playtest game({.seed = static_cast<uint64_t>(seed), .tutorial = true});
      game.EnterLobby();
      Bot bot(game, seed, kPlayers[player]);
      int matches = 0;
      // The purse is checked before each match, so a profile that can pay at once counts 0. The
      // count stops at 20, so 20 can also mean that nothing came within reach.
      for (; matches < kLongestCareer && !CanAffordSomething(); ++matches) bot.PlayMatch();
      careers[player].push_back(static_cast<float>(matches));
    }
  }
  PrintFigure("career.matches_to_first_purchase", careers, [](float m) { return m; });
  PrintFigure(fmt::format("career.first_purchase_within_{}", kMatchesToAPurchase), careers,
              [](float m) { return m <= kMatchesToAPurchase; });
}

}  // namespace
}  // namespace tarsk

int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, which then leads to the usage message.
  const int matches = argc > 1 ? std::atoi(argv[1]) : tarsk::kDefaultMatches;
  if (matches < 1) {
    fmt::print(stderr, "usage: {} [MATCHES [SETTING...]]\n", argv[0]);
    return EXIT_FAILURE;
  }
  const auto isAsked = [&](std::string_view name) {
    // With no names given, everything runs; otherwise only what is named, and "career" and
    // "exchange" are names like those of the settings.
    return argc <= 2 || std::find(argv + 2, argv + argc, name) != argv + argc;
  };
  for (const tarsk::Setting& setting : tarsk::AllSettings()) {
    if (isAsked(setting.name)) tarsk::Measure(setting, matches);
  }
  // A third of the matches, rounded up: 40 gives 14 careers a player, and 1 still gives 1, so
  // PrintFigure has a value to work on.
  if (isAsked("career")) tarsk::MeasureFirstPurchase((matches + 2) / 3);
  if (isAsked("exchange")) tarsk::MeasureExchanges();
}
