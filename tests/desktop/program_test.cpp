#include <csignal>
#include <filesystem>

#include "program.h"

namespace tarsk {
namespace {

using testing::HasSubstr;

TEST_F(Program, RunsSilentFromAnyFolderAndQuitsInOrderOnASignal) {
  for (int signal : {SIGINT, SIGTERM}) {
    std::filesystem::remove_all(home / "tarsk");
    Start("SDL_VIDEODRIVER=offscreen");
    // It makes its data folder once its window is open.
    ASSERT_TRUE(WaitUntil([this] { return std::filesystem::exists(home / "tarsk"); })) << Output();
    process->Signal(signal);
    EXPECT_EQ(process->ExitCode(), 0) << Output();
  }
}

TEST_F(Program, SaysWhatTheDisplayLacks) {
  Start("");
  EXPECT_EQ(process->ExitCode(), 1);
  EXPECT_THAT(Output(), HasSubstr("there is no display"));
  Start("SDL_VIDEODRIVER=dummy");
  EXPECT_EQ(process->ExitCode(), 1);
  EXPECT_THAT(Output(), HasSubstr("OpenGL ES 3.0"));
}

TEST_F(Program, NamesTheContentThatIsMissing) {
  std::filesystem::copy_file(executable, home / "stray");
  executable = home / "stray";
  Start("SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(process->ExitCode(), 1);
  EXPECT_THAT(Output(), testing::MatchesRegex("Tarsk cannot run: .*json: there is no such file\n"));
}

}  // namespace
}  // namespace tarsk
