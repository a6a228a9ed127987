#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/base/files.h"
#include "support/engine/temporary_folder.h"

namespace tarsk {
namespace {

using testing::HasSubstr;

// The real program, with no display and no sound device but those it is given.
struct Program : testing::Test {
  void Start(const std::string& environment) {
    const std::string command = fmt::format(
        "cd / && exec env -i XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' "
        "SDL_AUDIODRIVER=none {1} '{2}' >'{0}/output' 2>&1",
        home.path(), environment, executable);
    process = fork();
    if (process > 0) return;
    std::signal(SIGINT, SIG_DFL);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }

  // It makes its data folder once its window is open.
  bool WaitForWindow() const {
    while (!std::filesystem::exists(home / "tarsk")) {
      if (waitpid(process, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // -1 if it was killed.
  int ExitCode() const {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Output() const { return engine::ReadFile(home / "output"); }

  engine::TemporaryFolder home;
  std::string executable = engine::ExecutableFolder() + "/tarsk";
  pid_t process = 0;
};

TEST_F(Program, RunsSilentFromAnyFolderAndQuitsInOrderOnASignal) {
  for (int signal : {SIGINT, SIGTERM}) {
    std::filesystem::remove_all(home / "tarsk");
    Start("SDL_VIDEODRIVER=offscreen");
    ASSERT_TRUE(WaitForWindow()) << Output();
    kill(process, signal);
    EXPECT_EQ(ExitCode(), 0) << Output();
  }
}

TEST_F(Program, SaysWhatTheDisplayLacks) {
  Start("");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_THAT(Output(), HasSubstr("there is no display"));
  Start("SDL_VIDEODRIVER=dummy");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_THAT(Output(), HasSubstr("OpenGL ES 3.0"));
}

TEST_F(Program, NamesTheContentThatIsMissing) {
  std::filesystem::copy_file(executable, home / "stray");
  executable = home / "stray";
  Start("SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_THAT(Output(), testing::MatchesRegex("Tarsk cannot run: .*json: there is no such file\n"));
}

}  // namespace
}  // namespace tarsk
