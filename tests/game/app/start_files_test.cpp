#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "../content/mentions.h"
#include "engine/assets/content_library.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "support/game/bot.h"
#include "support/game/playtest.h"

// Every file that the way to the lobby reads, broken, either leaves the game in the lobby with the
// fault logged once in the file's name and a match that plays, or stops it in the file's name.
// The files are shared out among groups, so that the groups can run side by side.
namespace tarsk {
namespace {

constexpr int kGroups = 24;
constexpr std::string_view kDataFolder = "StreamingAssets/";
constexpr std::string_view kWrongShape = R"({"asd": "sdf"})";
constexpr float kSlowFrame = 1.0f / 20;
constexpr int kFramesPlayed = 60;

// Content files by their path below content/ or generated/, and the shipped data files below
// StreamingAssets/, which the start copies into the writable folder.
const std::vector<std::string>& FilesOfTheStart() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> found;
    {
      Playtest game;
      game.EnterLobby();
      const std::set<std::string>& read = Service<ContentLibrary>().filesRead();
      found.assign(read.begin(), read.end());
    }
    for (const std::string& file : FilesBelow(Game::DefaultSettings().application.readOnlyFolder)) {
      found.push_back(std::string(kDataFolder) + file);
    }
    return found;
  }();
  return files;
}

std::string Shipped(const std::string& file) {
  const std::string written = ExecutableFolder() + "/content/" + file;
  return ReadFile(FileExists(written) ? written : ExecutableFolder() + "/generated/" + file);
}

std::map<std::string, std::string> Damages(const std::string& file) {
  const std::string bytes = Shipped(file);
  std::map<std::string, std::string> damages{{"empty", ""},
                                             {"half", bytes.substr(0, bytes.size() / 2)}};
  if (file.ends_with(".json")) damages.emplace("of the wrong shape", kWrongShape);
  if (file.ends_with(".bytes"))
    damages.emplace("of the wrong shape", ToCbor(ParseJson(kWrongShape, file)));
  return damages;
}

// Any text is a word list, a shader is compiled only where something is drawn, and the list of
// data files is read only on Android: damage to these may go unseen here.
bool MayPassUnseen(const std::string& file) {
  return file.ends_with(".txt") || file.ends_with(".frag") || file == "StreamingAssets/config.json";
}

// The game on the real content, but for one file.
class GameWithout {
 public:
  GameWithout(const std::string& file, const std::string& bytes) {
    if (!file.starts_with(kDataFolder)) {
      options.content = {{file, bytes}};
      return;
    }
    const std::string shipped = Game::DefaultSettings().application.readOnlyFolder;
    for (const std::string& each : FilesBelow(shipped)) {
      WriteFile(package_ / each, ReadFile(shipped + "/" + each));
    }
    WriteFile(package_ / file.substr(kDataFolder.size()), bytes);
    options.adjust = [this](EngineSettings& settings) {
      settings.application.readOnlyFolder = package_.path();
    };
  }

  Playtest::Options options;

 private:
  TemporaryFolder package_;
};

std::vector<std::string> Naming(const std::vector<std::string>& lines, std::string_view file) {
  std::vector<std::string> naming;
  for (const std::string& line : lines) {
    if (line.find(file) != std::string::npos) naming.push_back(line);
  }
  return naming;
}

void ExpectEachOnce(const std::vector<std::string>& lines) {
  std::set<std::string> seen;
  for (const std::string& line : lines) EXPECT_TRUE(seen.insert(line).second) << "again: " << line;
}

void ExpectInTheLobbyOnceAndPlayable(Playtest& game, const std::string& file,
                                     std::string_view named) {
  const auto expectReported = [&] {
    const std::vector<std::string> errors = game.Errors();
    ExpectEachOnce(errors);
    if (MayPassUnseen(file)) {
      EXPECT_LE(Naming(errors, named).size(), 1u) << testing::PrintToString(errors);
    } else {
      EXPECT_EQ(Naming(errors, named).size(), 1u) << testing::PrintToString(errors);
    }
  };
  expectReported();
  Bot bot(game);
  bot.StartMatch();
  for (int frame = 0; frame < kFramesPlayed && Bot::IsMatchOn(); ++frame) {
    bot.Act();
    game.Step(1, kSlowFrame);
  }
  EXPECT_TRUE(Bot::IsMatchOn()) << "the match did not go on";
  expectReported();
}

void ExpectLeftOutOrStopped(const std::string& file, const std::string& bytes) {
  const std::string named = file.starts_with(kDataFolder) ? file.substr(kDataFolder.size()) : file;
  GameWithout broken(file, bytes);
  std::optional<Playtest> game;
  // The host stops on whatever the loading of the scene raises.
  try {
    game.emplace(broken.options);
  } catch (const std::exception& stop) {
    EXPECT_THAT(stop.what(), testing::HasSubstr(named));
    return;
  }
  try {
    game->EnterLobby();
  } catch (const FatalError& stop) {
    EXPECT_THAT(stop.what(), testing::HasSubstr(named));
    return;
  } catch (const Error& error) {
    ADD_FAILURE() << "stranded: " << error.what();
    return;
  }
  try {
    ExpectInTheLobbyOnceAndPlayable(*game, file, named);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "no match: " << error.what();
  }
}

class FilesOfTheStartBroken : public testing::TestWithParam<int> {};

TEST_P(FilesOfTheStartBroken, AreLeftOutOrStopTheStartInTheirName) {
  const std::vector<std::string>& files = FilesOfTheStart();
  ASSERT_GT(files.size(), kGroups);
  for (size_t i = GetParam(); i < files.size(); i += kGroups) {
    for (const auto& [damage, bytes] : Damages(files[i])) {
      SCOPED_TRACE(files[i] + ", " + damage);
      ExpectLeftOutOrStopped(files[i], bytes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Group, FilesOfTheStartBroken, testing::Range(0, kGroups));

}  // namespace
}  // namespace tarsk
