#include <fmt/core.h>

#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <filesystem>

#include "engine/base/text.h"
#include "game/core/profile/module_manager.h"
#include "program.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

constexpr Vec2 kWindow{540, 960};

// The program in a window of an X server of its own, which has no window manager.
struct InAWindow : Program {
  ~InAWindow() override { process.reset(); }

  void SetUp() override {
    WriteFile(home / "display", "");
    server.emplace(fmt::format(
        "exec Xvfb -displayfd 3 -noreset -screen 0 600x1100x24 3>'{0}/display' 2>'{0}/output'",
        home.path()));
    while (!ReadFile(home / "display").ends_with('\n'))
      ASSERT_TRUE(server->IsRunning()) << Output();
    display = fmt::format("DISPLAY=:{}", Trimmed(ReadFile(home / "display")));
    Start(display);
  }

  // Nothing tells from outside when a control is ready, so it clicks until the game logs that the
  // lesson is shown. A click that comes too early or too late does no harm.
  bool ClickUntilTaught(GuideType lesson, const std::vector<Vec2>& points) {
    const std::string line =
        fmt::format("TutorialStep={} TutorialStatus=1", static_cast<int>(lesson));
    return WaitUntil([&] {
      for (const glm::ivec2 point : points) {
        Process(fmt::format("exec env {} xdotool search --name '^Tarsk$' "
                            "mousemove --window %1 {} {} click --window 0 1",
                            display, point.x, static_cast<int>(kWindow.y) - point.y))
            .ExitCode();
      }
      return Output().find(line) != std::string::npos;
    });
  }

  // Runs xdotool on the window of the program, whose title is its name.
  int OnTheWindow(const std::string& commands) {
    return Process(fmt::format("exec env {} xdotool search --name '^Tarsk$' {} >/dev/null 2>&1",
                               display, commands))
        .ExitCode();
  }

  std::optional<Process> server;
  std::string display;
};

// Without its content the program cannot start.
struct WithoutContent : InAWindow {
  void SetUp() override {
    std::filesystem::copy_file(executable, home / "stray");
    executable = home / "stray";
    showsMessageBoxes = true;
    InAWindow::SetUp();
  }
};

TEST_F(InAWindow, TheMouseLeadsIntoAMatchAndClosingSavesWhatWasLearnt) {
  // The same game without a window tells where the controls are, and later reads the save.
  Playtest twin({.tutorial = true, .adjust = [](EngineSettings& settings) {
                   settings.application.screenSize = kWindow;
                 }});
  twin.Step();
  const Vec2 start = twin.PointOf("Start");
  twin.LogIn();
  twin.Await("the welcome", [&] { return twin.CanTap("Guide/Confirm"); });
  twin.Wait(1);
  const Vec2 confirm = twin.PointOf("Guide/Confirm");
  twin.EnterLobby();
  const Vec2 play = twin.PointOf("Play");

  ASSERT_TRUE(ClickUntilTaught(GuideType::gameStart, {start})) << Output();
  ASSERT_TRUE(ClickUntilTaught(GuideType::move, {confirm, play})) << Output();
  ASSERT_TRUE(ClickUntilTaught(GuideType::shootWeapon, {confirm})) << Output();
  process->Signal(SIGTERM);
  ASSERT_EQ(process->ExitCode(), 0) << Output();

  twin.Quit();
  Playtest next({.tutorial = true, .adjust = [this](EngineSettings& settings) {
                   settings.application.writableFolder = home / "tarsk";
                   settings.application.wallClock = [] { return 0; };
                 }});
  next.LogIn();
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::gameStart));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::move));
  EXPECT_FALSE(Profile().GetGuideFinish(GuideType::getmoreGold));
  EXPECT_GT(Profile().GetResData(EmRes::LogOutTime), 0);
  EXPECT_THAT(next.Errors(), testing::IsEmpty());
}

TEST_F(WithoutContent, ThePlayerIsToldInABoxAsWellWhichEndsTheProgramWhenClosed) {
  // The game's own window comes and goes first; the box comes after the message.
  ASSERT_TRUE(WaitUntil([this] {
    return Output().find("Tarsk cannot run: Scenes/Main.scene.json") != std::string::npos &&
           OnTheWindow("") == 0;
  })) << Output();
  // A box that has just been drawn may not take keys yet, so Return is pressed until it closes.
  ASSERT_TRUE(WaitUntil([this] {
    OnTheWindow("windowfocus --sync %1 key Return");
    return !process->IsRunning();
  })) << Output();
  EXPECT_EQ(process->ExitCode(), 1);
}

TEST_F(InAWindow, ASignalEndsTheGameWithinASecondThoughItsFrameNeverEnds) {
  Playtest twin(
      {.adjust = [](EngineSettings& settings) { settings.application.screenSize = kWindow; }});
  twin.Step();
  const glm::ivec2 start = twin.PointOf("Start");
  // The second data file is copied by way of a pipe that nobody reads, whichever name the copy
  // writes first, so that the frame which copies it never ends: it waits to open the pipe.
  const std::string folder = home / "tarsk/Assets/ActorInfo";
  std::filesystem::create_directories(folder);
  for (const char* name : {"Minion2.bytes", "Minion2.bytes.new"}) {
    ASSERT_EQ(mkfifo((folder + "/" + name).c_str(), S_IRUSR | S_IWUSR), 0);
  }
  ASSERT_TRUE(WaitUntil([&] {
    OnTheWindow(fmt::format("mousemove --window %1 {} {} click --window 0 1", start.x,
                            static_cast<int>(kWindow.y) - start.y));
    return FileExists(folder + "/Minion1.bytes");
  })) << Output();
  ASSERT_TRUE(WaitUntil([&] { return process->IsWaitingIn(SYS_openat); })) << Output();

  // How long the signal takes to arrive and the process to be gone is the machine's; the program
  // tells how long it waited itself.
  process->Signal(SIGTERM);
  ASSERT_TRUE(EndsUnaided()) << "it waited for its frame";
  EXPECT_EQ(process->ExitCode(), 1);
  EXPECT_THAT(HeldUpAfterTheSignal(),
              testing::Optional(testing::AllOf(testing::Ge(std::chrono::milliseconds(1000)),
                                               testing::Lt(std::chrono::milliseconds(1500)))))
      << Output();
}

// What stands where the profile belongs is there but cannot be read, as a file without permission
// or on a failing disk would be; it must not be taken for a first start, nor may a pipe keep the
// game waiting. The profile is read once the player has logged in.
TEST_F(InAWindow, StopsOnAProfileThatCannotBeReadAndLeavesItAsItIs) {
  namespace fs = std::filesystem;
  Playtest twin(
      {.adjust = [](EngineSettings& settings) { settings.application.screenSize = kWindow; }});
  twin.Step();
  const glm::ivec2 start = twin.PointOf("Start");
  const auto folder = [](const fs::path& path) { WriteFile(path / "kept", ""); };
  const auto pipe = [](const fs::path& path) {
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
  };
  const fs::path path = home / "tarsk/TAPlocal.es3";
  fs::create_directories(path.parent_path());
  for (const auto& [make, reason] : {std::pair<std::function<void(const fs::path&)>, std::string>{
                                         folder, "it is a folder, not a file"},
                                     {pipe, "it is a pipe, not a file"}}) {
    SCOPED_TRACE(reason);
    process.reset();
    make(path);
    const fs::file_type made = fs::symlink_status(path).type();
    Start(display);
    EXPECT_FALSE(WaitUntil([&] {
      OnTheWindow(fmt::format("mousemove --window %1 {} {} click --window 0 1", start.x,
                              static_cast<int>(kWindow.y) - start.y));
      return false;
    }));
    ASSERT_FALSE(process->IsRunning()) << "the game went on";
    EXPECT_EQ(process->ExitCode(), 1) << Output();
    EXPECT_THAT(Output(),
                testing::HasSubstr(fmt::format("\nTarsk cannot run: {}: cannot be read: {}\n",
                                               path.string(), reason)));
    EXPECT_EQ(fs::symlink_status(path).type(), made);
    EXPECT_TRUE(made != fs::file_type::directory || fs::exists(path / "kept"));
    EXPECT_FALSE(fs::exists(path.string() + ".unreadable-1"));
    fs::remove_all(path);
  }
}

}  // namespace
}  // namespace tarsk
