/*
 * Damages saves, actor files, content, binary assets and typed names, and then lets the game load
 * or play them. ForEachSeed gives each round a Mutator of its own, so a seed stands for the same
 * choices whichever rounds ran before. The seed, the file and the change go to the error stream
 * ahead of the risky step, so the last lines printed show what led to a crash. Where a refusal is
 * acceptable, AllowingAnError catches it; other exceptions fail the test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/assets/content_library.h"
#include "engine/assets/picture.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/unicode.h"
#include "game/core/profile/module_manager.h"
#include "mentions.h"
#include "mutator.h"
#include "support/game/bot.h"

// Damaged input gives an error or a default, never a crash or a hang. To try other seeds, or to
// repeat one: TARSK_SEEDS=FIRST-LAST game_tests --gtest_filter='Mutated.*'
namespace tarsk {
namespace {

constexpr float kSlowFrame = 1.0f / 20;
// At a twentieth of a second each, 80 frames make four seconds.
constexpr int kFramesPlayed = 80;
// In code points, not bytes.
constexpr size_t kLongestName = 12;

void ForEachSeed(int count, const std::function<void(Mutator&)>& round) {
  const char* chosen = std::getenv("TARSK_SEEDS");
  const std::string range = chosen ? chosen : fmt::format("1-{}", count);
  // The parts are views into `range`, which must outlive them. A single number such as 7 is both
  // front and back, and so runs that seed alone.
  const std::vector<std::string_view> ends = Split(range, '-');
  for (int seed = ParseInt(ends.front()).value(); seed <= ParseInt(ends.back()).value(); ++seed) {
    // Printed as well as traced, because a trace only shows with a failed expectation and is lost
    // in a crash.
    fmt::print(stderr, "seed {}\n", seed);
    SCOPED_TRACE(seed);
    Mutator mutator(seed);
    round(mutator);
  }
}

// The files that a game reads on its way to the lobby, which is nearly all of them.
std::vector<std::string> FilesOfABoot(bool isJson) {
  Playtest game;
  game.EnterLobby();
  std::vector<std::string> files;
  // Asked for only once the lobby is reached, when the library has recorded what the boot read.
  for (const std::string& file : Service<ContentLibrary>().filesRead()) {
    const bool isCopied = file.starts_with("Fonts/") || file.ends_with(".txt");
    if (file.ends_with(".json") == isJson && !isCopied) files.push_back(file);
  }
  return files;
}

std::string Original(const std::string& file) {
  fmt::print(stderr, "  {}\n", file);
  const std::string written = ExecutableFolder() + "/content/" + file;
  // What is not in the content folder is taken from the generated one.
  return ReadFile(FileExists(written) ? written : ExecutableFolder() + "/generated/" + file);
}

// The SVG library leaks a few bytes for some malformed shapes, which we can do nothing about.
void Decode(const Picture& picture) {
#ifdef __SANITIZE_ADDRESS__
  // Covers only what is allocated while it is in scope, so leaks elsewhere are still reported.
  const __lsan::ScopedDisabler leaksAllowed;
#endif
  picture.pixels();
}

// From the start screen through the lobby's screens and a short match, back to the lobby.
void PlayOn(Playtest& game) {
  game.EnterLobby();
  for (const char* screen : {"Roles", "Weapons", "Hooks", "OpenRanks", "OpenSettings"}) {
    game.Tap(screen);
    // Confirm follows Upgrade, and Close comes last so that the next screen can be reached. CanTap
    // passes over buttons that a screen does not offer.
    for (const char* button : {"Upgrade", "Dialog/Confirm", "Claim", "Next", "Use", "Close"}) {
      if (game.CanTap(button)) game.Tap(button);
    }
  }
  Bot bot(game);
  bot.StartMatch();
  for (int frame = 0; frame < kFramesPlayed && Bot::IsMatchOn(); ++frame) {
    bot.Act();
    game.Step(1, kSlowFrame);
  }
  // The loop may stop with the match still on, so the reward is given directly to have that path
  // run as well.
  Profile().AddGameEndReward(1, false);
  game.Quit();
}

// The driver gives up with an Error as well, where damage leaves the player no way on, and a
// start-up table that cannot be read stops the game.
void AllowingAnError(const std::function<void()>& attempt) {
  // Only these two kinds are caught. Anything else thrown leaves the test and fails it.
  try {
    attempt();
  } catch (const Error& error) {
    fmt::print(stderr, "  refused: {}\n", Split(error.what(), '\n').front());
  } catch (const FatalError& error) {
    fmt::print(stderr, "  stopped: {}\n", error.what());
  }
}

TEST(Mutated, ASaveAlwaysLeadsToAGameThatCanBePlayed) {
  Playtest game;
  game.EnterLobby();
  Profile().SetResData(EmRes::Gold, 9999);
  for (const auto& [id, item] : Config().BuyCostConfigMap) {
    // Buying only the even items leaves a save with both owned and missing ones, some of them
    // upgraded.
    if (id % 2 == 0 && Profile().TryBuyItemInfo(item)) Profile().TryUpdateItemInfo(item);
  }
  Profile().trySetName("小钩 Hooky");
  game.Quit();
  game.wallClock += 60;
  std::vector<std::pair<std::string, std::string>> saved;
  for (const std::string& file : FilesBelow(game.writableFolder.path())) {
    const std::string path = game.writableFolder / file;
    // The .bytes files are actor files, which have a test of their own.
    if (!file.ends_with(".bytes")) saved.emplace_back(path, ReadFile(path));
  }

  // Each round starts from the texts in `saved`, so damage does not pile up. There is no
  // AllowingAnError here: a damaged save must still lead to a playable game.
  ForEachSeed(12, [&](Mutator& mutator) {
    for (const auto& [path, text] : saved) {
      Data file = ParseJson(text, path);
      Data* profile = std::get<Data::Object>(file.value).Find(RoleModule::kName);
      // One round in eight damages the file as a whole, and so does a file without a profile.
      if (!profile || mutator.OneIn(8)) {
        WriteFile(path, mutator.Json(text));
        continue;
      }
      // The profile is JSON text within JSON, so it is parsed by itself; otherwise damage would
      // treat it as one string. The loop makes no change half of the time, one a quarter of the
      // time and so on, and Json below adds one more.
      Data record = ParseJson(*profile->As<std::string>(), path);
      while (mutator.OneIn(2)) record = mutator.Value(record);
      profile->value = mutator.Json(ToJson(record));
      WriteFile(path, ToJson(file));
    }
    game.Reboot();
    PlayOn(game);
  });
}

TEST(Mutated, AnActorFileIsRefusedOrPlayed) {
  const std::string shipped = Game::DefaultSettings().application.readOnlyFolder;
  std::vector<std::string> actors = FilesBelow(shipped);
  std::erase_if(actors, [](const std::string& file) { return !file.ends_with(".bytes"); });

  ForEachSeed(12, [&](Mutator& mutator) {
    const TemporaryFolder package;
    // The whole package is copied, so that the damaged file is the only difference from what is
    // shipped.
    for (const std::string& file : FilesBelow(shipped)) {
      WriteFile(package / file, ReadFile(shipped + "/" + file));
    }
    const std::string& file = mutator.AnyOf(actors);
    const std::string bytes = Original("StreamingAssets/" + file);
    // Three times in four the file is encoded again after the change and gets past the CBOR parser
    // to the code behind it.
    WriteFile(package / file, mutator.OneIn(4) ? mutator.Bytes(bytes)
                                               : ToCbor(mutator.Value(ParseCbor(bytes, file))));
    // Built outside AllowingAnError: a bad actor file may be refused in play but must not keep the
    // game from starting.
    Playtest game({.adjust = [&](EngineSettings& settings) {
      settings.application.readOnlyFolder = package.path();
    }});
    AllowingAnError([&] { PlayOn(game); });
  });
}

TEST(Mutated, ContentIsRefusedOrPlayed) {
  std::vector<std::string> files = FilesOfABoot(true);
  // Most of these are one line that names a template and a model, and hold little to damage.
  std::erase_if(files, [](const std::string& file) {
    // One line with a newline at its end splits into two parts, hence two and not one.
    return Split(ReadFile(ExecutableFolder() + "/content/" + file), '\n').size() <= 2;
  });
  ForEachSeed(20, [&](Mutator& mutator) {
    const std::string& file = mutator.AnyOf(files);
    const std::string text = mutator.Json(Original(file));
    AllowingAnError([&] {
      // Here the start is inside the attempt, since content is already read while the game is
      // being built.
      Playtest game({.content = {{file, text}}});
      PlayOn(game);
    });
  });
}

TEST(Mutated, NumbersThatWouldOverflowOrExhaustMemoryAreRefusedWhereTheyStand) {
  // The first number is 2 to the 40th, which the mutator also uses. The second would ask for a
  // pool of a billion objects.
  const std::pair<const char*, const char*> binders[] = {
      {R"({"position": [0, 1099511627776, 0]})", "$.position[1]: the number is out of range"},
      {R"({"AssetsPreloadConfig": {"preloadConfigs": [{"poolCapacity": 1000000000}]}})",
       "poolCapacity"}};
  for (const auto& binder : binders) {
    const Playtest::Options options{.content = {{"Scenes/Binders.prefab.json", binder.first}}};
    EXPECT_THAT([&] { Playtest game(options); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(binder.second)));
  }
}

TEST(Mutated, AModelPictureOrSoundIsRefusedByNameOrRead) {
  // This runs a game of its own, which is over before the one below starts.
  const std::vector<std::string> files = FilesOfABoot(false);
  const TemporaryFolder folder;
  const Playtest game({.adjust = [&](EngineSettings& settings) {
    settings.content.folders.push_back(folder.path());
  }});
  auto& library = Service<ContentLibrary>();
  ForEachSeed(400, [&](Mutator& mutator) {
    const std::string& file = mutator.AnyOf(files);
    // The ending is kept, so that the damaged copy still counts as a file of its kind.
    const std::string copy = "Damaged" + file.substr(file.rfind('.'));
    WriteFile(folder / copy, mutator.Bytes(Original(file)));
    try {
      const auto asset = library.Load(copy);
      // Loading alone does not ask for the pixels, so a picture is decoded here to reach damage
      // further in.
      if (const auto* picture = dynamic_cast<Picture*>(asset.get())) Decode(*picture);
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(copy));
    }
    // The asset is out of scope by now and can be freed. Otherwise a later round with the same
    // ending might be given the earlier copy under the same name.
    library.FreeUnreferenced();
  });
}

TEST(Mutated, AnyNameIsKeptShortAndValidAndComesBack) {
  // Between them these have wide characters, markup, an emoji, a zero-width space, a combining
  // accent, escapes, format patterns and great length.
  const std::string names[] = {"小钩 Hooky", "<color=#F00><small>a</small>", "大坏蛋😀\u200B\u0301",
                               "\"\\\n\t{0}%s", std::string(3000, '<')};
  Playtest game;
  game.EnterLobby();
  ForEachSeed(150, [&](Mutator& mutator) {
    game.Tap("ChangeName");
    game.Tap("NameField");
    game.Type(mutator.Bytes(mutator.AnyOf(names)));
    game.Tap("Confirm");
    // A refused name leaves the dialog open, and it has to be closed before the next round can tap
    // ChangeName. The earlier name then stays and is checked again.
    if (game.Shows("Rename")) game.Tap("Cancel");

    const std::string name = Profile().GetRoleName();
    EXPECT_THAT(DecodeUtf8(name).size(),
                testing::AllOf(testing::Gt(0u), testing::Le(kLongestName)));
    // Bytes that are not valid UTF-8 would not come back the same from decoding and encoding.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(name)), name);
    // About one round in thirty goes on to a restart, which takes much longer than typing a name.
    if (!mutator.OneIn(30)) return;
    game.Quit();
    game.Reboot();
    game.EnterLobby();
    EXPECT_EQ(Profile().GetRoleName(), name);
  });
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarsk
