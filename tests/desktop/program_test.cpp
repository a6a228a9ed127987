#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "program.h"

namespace tarsk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The login platforms register themselves as the scene starts, in the first frame.
constexpr char kFramesRun[] = "注册PC";

TEST_F(Program, RunsSilentFromAnyFolderAndQuitsInOrderOnASignal) {
  for (int signal : {SIGINT, SIGTERM}) {
    // What the last run wrote would be read before this one starts writing.
    std::filesystem::remove(home / "output");
    Start("SDL_VIDEODRIVER=offscreen");
    ASSERT_TRUE(WaitUntil([this] { return Output().find(kFramesRun) != std::string::npos; }))
        << Output();
    process->Signal(signal);
    EXPECT_EQ(process->ExitCode(), 0) << Output();
  }
}

// A file that another process cannot open until this one lets it go, as on a stalled disk.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path) : file_(open(path.c_str(), O_RDWR)) {
    held_ = fcntl(file_, F_SETLEASE, F_WRLCK) == 0;
    // Whether someone waits for it is asked below; it would otherwise be told by a signal.
    fcntl(file_, F_SETOWN, 0);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() {
    fcntl(file_, F_SETLEASE, F_UNLCK);
    close(file_);
  }

  bool held() const { return held_; }
  bool awaited() const { return fcntl(file_, F_GETLEASE) != F_WRLCK; }

 private:
  int file_;
  bool held_ = false;
};

TEST_F(Program, ASignalEndsTheGameWithinASecondThoughItsStartIsHeldUp) {
  std::filesystem::copy_file(executable, home / "stray");
  executable = home / "stray";
  // The start reads the scene first.
  const std::string scene = home / "content/Scenes/Main.scene.json";
  engine::WriteFile(scene, "{}");
  const HeldFile held(scene);
  ASSERT_TRUE(held.held()) << std::strerror(errno);

  Start("SDL_VIDEODRIVER=offscreen");
  ASSERT_TRUE(WaitUntil([&] { return held.awaited(); })) << Output();
  process->Signal(SIGTERM);
  ASSERT_TRUE(EndsUnaided()) << "it waited for its start";
  EXPECT_EQ(process->ExitCode(), 1);
  EXPECT_THAT(HeldUpAfterTheSignal(),
              testing::Optional(testing::AllOf(testing::Ge(1000ms), testing::Lt(1500ms))))
      << Output();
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
