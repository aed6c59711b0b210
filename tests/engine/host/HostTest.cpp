/*
 * Tests what surrounds the game: the command line, the data folder and its lock, process signals
 * and limits, the simulated device, and the host that steps and draws frames. The tests run from
 * pure calculations to a real SDL window on an offscreen driver, where `Host::Run` keeps control
 * until a quit arrives. Several change state that belongs to the process, such as signal handlers
 * and environment variables. The file limit is changed in child processes, as a lowered hard limit
 * cannot be raised again without privilege.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/ImageCodec.h"
#include "engine/base/Bytes.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"
#include "engine/host/HostError.h"
#include "engine/host/Signals.h"
#include "engine/host/WindowInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Puts the program's name in front, where `argv[0]` is expected. An empty result means that the
// program goes on; a number is the exit code to end with.
std::optional<int> Parse(CommandLine& commandLine, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "veltrix");
    return commandLine.Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, ReadsTheSharedOptions) {
    CommandLine commandLine("veltrix", "");
    EXPECT_EQ(Parse(commandLine, {"--data-dir", "saves", "--size", "1180x820", "--scale=1.5", "--lang", "pt-BR",
                                  "--server", "http://127.0.0.1:8080", "--offline", "--tz", "-03:30"}),
              std::nullopt);
    const HostOptions& options = commandLine.Options();
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.size, Vec2Int(1180, 820));
    EXPECT_EQ(options.scale, 1.5f);
    EXPECT_EQ(options.language, "pt-BR");
    EXPECT_EQ(options.serverUrl, "http://127.0.0.1:8080");
    EXPECT_TRUE(options.offline);
    // The sign covers the minutes too: three and a half hours behind is -210 minutes, not -150.
    EXPECT_EQ(options.zoneOffset, TimeSpan::FromMinutes(-210));
    EXPECT_EQ(ParseZoneOffset("+14:00"), TimeSpan::FromHours(14));
    EXPECT_EQ(ParseZoneOffset("+00:00"), TimeSpan());
}

TEST(CommandLineTest, AMistakeIsNamedAndEndsTheProgram) {
    // The first entry of each case is the option that the message must name. In the last,
    // 4000x4000 at scale 3 would be 12000 pixels a side, and the size is what gets named.
    const std::vector<const char*> mistakes[] = {
        {"--size", "390"}, {"--size", "0x844"}, {"--size", "390x844x"},   {"--scale", "nan"},
        {"--scale", "0"},  {"--lang", "../en"}, {"--config", "/no/file"}, {"--server", "here"},
        {"--tz", "+5:30"}, {"--tz", "+05:60"},  {"--tz", "-12:30"},       {"--tz", "+-0:30"},
        {"--tz", "UTC"},   {"--sise"},          {"--data-dir"},           {"--size", "4000x4000", "--scale", "3"}};
    for (const auto& arguments : mistakes) {
        // A fresh parser for each case keeps the options of one from reaching the next.
        CommandLine commandLine("veltrix", "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(commandLine, arguments), CommandLine::kUsageExitCode) << arguments.back();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(arguments.front()));
    }

    CommandLine commandLine("veltrix", "");
    testing::internal::CaptureStdout();
    // Asking for help is no mistake: it ends with 0 and writes to standard output, where the
    // mistakes write to standard error.
    EXPECT_EQ(Parse(commandLine, {"--help"}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("--size WxH"));
}

TEST(DataFolderTest, IsPrivateAndHeldByOneAtATime) {
    const TemporaryFolder temporary;
    // Neither the folder nor its parent exists yet, and the empty last part makes the path end in
    // a separator.
    const fs::path path = temporary.Path() / "share" / "veltrix" / "";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { DataFolder second(path); }, testing::ThrowsMessage<HostError>(HasSubstr("already running")));
    }
    // The inner scope has closed, so the lock is free again. The braces matter:
    // `DataFolder(path);` would declare a variable named `path` and open nothing.
    EXPECT_NO_THROW(DataFolder{path});

    std::ofstream(temporary.Path() / "file") << "x";
    EXPECT_THROW(DataFolder{temporary.Path() / "file"}, HostError);
}

TEST(DataFolderTest, AFolderThatHoldsOtherThingsGetsAFolderOfTheGamesOwn) {
    const TemporaryFolder temporary;
    const fs::path used = temporary.Path() / "used";
    fs::create_directories(used / "files");
    // Downloads or records put in place before a first start, as a restored backup has them.
    const fs::path seeded = temporary.Path() / "seeded";
    fs::create_directories(seeded / "TolvaneData/resources");
    fs::create_directories(seeded / "native");
    fs::create_directories(temporary.Path() / "home");
    std::ofstream(temporary.Path() / "home" / ".profile") << "x";
    // `named` is the folder asked for and `taken` the one that must be used. A folder with foreign
    // contents, like the home with its `.profile`, gets a `veltrix` folder inside it, while one
    // that holds only the game's own entries is used directly.
    const struct {
        fs::path named, taken;
    } cases[] = {{temporary.Path() / "new", temporary.Path() / "new"},
                 {used, used},
                 {seeded, seeded},
                 {temporary.Path(), temporary.Path() / "veltrix"},
                 {temporary.Path() / "home" / "", temporary.Path() / "home" / "veltrix"}};
    for (const auto& [named, taken] : cases) {
        // The temporary is destroyed at the end of the statement, so no lock carries over to the
        // next case.
        EXPECT_EQ(DataFolder(named).Path(), taken) << named;
    }
    const char* home = std::getenv("HOME");
    // Copies the value, because the pointer from `getenv` may no longer be good after `setenv`
    // changes the variable.
    const std::string kept = home ? home : "";
    fs::create_directories(temporary.Path() / "empty-home");
    setenv("HOME", (temporary.Path() / "empty-home").c_str(), 1);
    // A home folder is not taken over even when it is empty, so having no foreign contents does
    // not decide this case.
    EXPECT_EQ(DataFolder(temporary.Path() / "empty-home").Path(), temporary.Path() / "empty-home" / "veltrix");
    // The environment is shared by the whole process; a variable that was unset before is unset
    // again rather than left empty.
    home ? setenv("HOME", kept.c_str(), 1) : unsetenv("HOME");
}

TEST(DataFolderTest, AFolderThatOthersMayChangeIsRefused) {
    const TemporaryFolder temporary;
    const fs::path open = temporary.Path() / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    EXPECT_THAT([&] { DataFolder folder(open); }, testing::ThrowsMessage<HostError>(HasSubstr("others may write")));
    // Giving a folder to another user takes root, so this half runs only then.
    if (geteuid() == 0) {
        // Root would leave saves that their owner can no longer read.
        const fs::path theirs = temporary.Path() / "theirs";
        fs::create_directories(theirs);
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        EXPECT_THAT([&] { DataFolder folder(theirs); },
                    testing::ThrowsMessage<HostError>(HasSubstr("belongs to another user")));
    }
}

// A folder copied back in place of the held one (mv D D.old; cp -a D.old D) would be free for a second program.
TEST(DataFolderTest, TheLockFollowsAFolderPutInPlaceOfTheHeldOne) {
    const TemporaryFolder temporary;
    const fs::path path = temporary.Path() / "data";
    DataFolder held(path);
    EXPECT_TRUE(held.Follow());
    // The held lock moves away with the renamed folder, which leaves the name open for another
    // program.
    fs::rename(path, temporary.Path() / "old");
    // The second argument has the new folder take its attributes from the old one, so it stays
    // private whatever the umask is.
    fs::create_directory(path, temporary.Path() / "old");
    // `Follow` takes the lock of the folder now at the path, which the refusal of `second`
    // confirms.
    EXPECT_TRUE(held.Follow());
    EXPECT_THAT([&] { DataFolder second(path); }, testing::ThrowsMessage<HostError>(HasSubstr("already running")));

    fs::rename(path, temporary.Path() / "older");
    fs::create_directory(path, temporary.Path() / "older");
    const DataFolder taken(path);
    // Here `taken` locked the replacement first, so `held` cannot follow and says so by returning
    // false.
    EXPECT_FALSE(held.Follow());
}

TEST(SignalsTest, APipeOrAFileLimitEndsNothingAndAHangUpQuitsAsATerminationDoes) {
    // The handler becomes a plain function pointer and so can capture nothing; it reaches the
    // counter because that is static. `volatile sig_atomic_t` is the type that a handler may write
    // safely.
    static volatile std::sig_atomic_t terminations = 0;
    struct sigaction counting{};
    counting.sa_handler = [](int) { terminations = terminations + 1; };
    struct sigaction previous{};
    sigaction(SIGTERM, &counting, &previous);
    KeepSignalsFromEndingTheGame();
    // These two signals end a process by default, so getting past them is the check. The hang-up
    // must arrive at the SIGTERM handler, which makes the count 1.
    raise(SIGPIPE);
    raise(SIGXFSZ);
    raise(SIGHUP);
    sigaction(SIGTERM, &previous, nullptr);
    // Puts the default actions back for the tests that follow in this process.
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGHUP}) std::signal(signal, SIG_DFL);
    EXPECT_EQ(terminations, 1);
}

TEST(SignalsTest, TooFewOpenFilesAreRaisedToTheHardLimitOrRefusedWithTheLimitNamed) {
    // Limits are the process's own, so each case runs in a child.
    const auto inChild = [](rlim_t soft, rlim_t hard) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{.rlim_cur = soft, .rlim_max = hard};
            // `_exit` leaves out the exit handlers and buffered output that the child copied from
            // the test program.
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(10);
            try {
                MakeRoomForOpenFiles();
            } catch (const HostError& error) {
                _exit(std::string(error.what()).find("only 16 files") != std::string::npos ? 2 : 11);
            }
            rlimit raised{};
            getrlimit(RLIMIT_NOFILE, &raised);
            // The soft limit goes up to the hard one but no further than 4096: a hard limit of 200
            // gives 200, and 8192 gives 4096.
            _exit(raised.rlim_cur == std::min<rlim_t>(hard, 4096) ? 0 : 12);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(inChild(16, 16), 2);
    EXPECT_EQ(inChild(16, 200), 0);
    EXPECT_EQ(inChild(64, 8192), 0);
}

TEST(SimulatedDeviceTest, TheDiagonalTellsPhonesFromTabletsAtAnyScaleAndWindowSize) {
    // The short side decides, with the line at 600 points. 599x1300 is a phone although its
    // diagonal in points, about 1431, is longer than the 1132 of the 600x960 tablet.
    const std::pair<Vec2Int, bool> devices[] = {{{390, 844}, false}, {{320, 568}, false}, {{599, 1300}, false},
                                                {{600, 960}, true},  {{820, 1180}, true}, {{1180, 820}, true}};
    for (const auto& [points, isTablet] : devices) {
        const SimulatedDevice device(points);
        for (const ScreenMetrics& metrics : {device.MetricsAtScale(1), device.MetricsAtScale(3),
                                             device.MetricsFor({2000, 3900}), device.MetricsFor({500, 300})}) {
            // Pixels divided by dots per inch give the diagonal in inches, so the reported density
            // has to be chosen to put every device on its own side of 7.8.
            EXPECT_EQ(glm::length(Vec2(metrics.size)) / metrics.dpi >= 7.8f, isTablet) << points.x;
            EXPECT_LT(metrics.safeArea.Max().y, metrics.size.y);
        }
    }
}

TEST(SimulatedDeviceTest, AResizedWindowGrowsTheDeviceButShrinksItsTextOnlyBelowTheSmallestOfItsClass) {
    // The device turns with the window and the tighter side sets the scale: 390x844 in 1000x700
    // gets the smaller of 1000/844 and 700/390, about 1.18. Below 1 it first loses points, and the
    // text shrinks only under the smallest short side of its class: 160/320 for the phone and
    // 300/600 for the tablet both give 0.5.
    const struct {
        Vec2Int points, pixels;
        float scale;
    } cases[] = {
        {{390, 844}, {1000, 700}, 1000.0f / 844},
        {{390, 844}, {780, 1688}, 2},
        // A tablet made 600 by 1000 keeps its text at a pixel a point, and still is a tablet.
        {{820, 1180}, {600, 1000}, 1},
        {{820, 1180}, {1000, 600}, 1},
        {{390, 844}, {320, 568}, 1},
        {{390, 844}, {160, 400}, 0.5f},
        {{820, 1180}, {300, 1000}, 0.5f},
    };
    for (const auto& [points, pixels, scale] : cases) {
        SCOPED_TRACE(testing::Message() << points.x << "x" << points.y << " in " << pixels.x << "x" << pixels.y);
        const SimulatedDevice device(points);
        const ScreenMetrics metrics = device.MetricsFor(pixels);
        EXPECT_FLOAT_EQ(metrics.scale, scale);
        // The window's short side in points must still fit the class: 300 pixels at scale 0.5 are
        // 600 points, just enough for a tablet.
        EXPECT_EQ(std::min(pixels.x, pixels.y) / metrics.scale >= SimulatedDevice::kTabletShortSide, device.IsTablet());
    }
}

// Being an `Object` lets the fixture own the frame callbacks and the routine that its tests start.
class HostTest : public testing::Test, public Object {
public:
    // 200x400 points at scale 2 make a screen of 400x800 pixels, the size that the tests below
    // expect.
    HostOptions Options() const { return {.dataFolder = folder.Path(), .size = {200, 400}, .scale = 2}; }

    TemporaryFolder folder;
};

TEST_F(HostTest, AnOffscreenHostDrawsOnlyOnRequest) {
    Host host(Options(), HostMode::Offscreen);
    Node::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x2E87ED));
    EXPECT_FALSE(host.Step(0.1f).wasDrawn);
    // One request covers one frame, so the second step after it draws nothing.
    host.GetGraphics().SetDrawing(true);
    EXPECT_TRUE(host.Step(0.1f).wasDrawn);
    EXPECT_FALSE(host.Step(0.1f).wasDrawn);

    // The step before this drew nothing, yet the picture must hold the camera's colour right to
    // its last corner.
    host.Screenshot(folder.Path() / "shot.png");
    std::ifstream file(folder.Path() / "shot.png", std::ios::binary);
    const auto shot = DecodeImage(Bytes(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(shot);
    EXPECT_EQ(Vec2Int(shot->width, shot->height), Vec2Int(400, 800));
    EXPECT_THAT(shot->At(399, 799), IsColor(Color::Hex(0x2E87ED)));
    EXPECT_THROW(host.Screenshot(folder.Path() / "no" / "shot.png"), std::runtime_error);
}

TEST_F(HostTest, TheScreenFollowsTheDeviceOnceTheGameAllowsIt) {
    Host host(Options(), HostMode::NoPixels);
    Screen::RequestOrientation(ScreenOrientation::Portrait);
    // The turn is remembered while portrait is locked. Once rotation is allowed, the next step
    // applies it without a second call.
    host.Rotate();
    host.Step(0.1f);
    EXPECT_EQ(Screen::Metrics().size, Vec2Int(400, 800));
    Screen::RequestOrientation(ScreenOrientation::AutoRotation);
    host.Step(0.1f);
    EXPECT_EQ(Screen::Metrics().size, Vec2Int(800, 400));
}

TEST_F(HostTest, AWindowRunsAtTheFrameRateUntilItIsClosed) {
    // SDL and OpenAL read these when they start, so they must be set before the host is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Host host({.dataFolder = folder.Path(), .size = {2000, 4000}}, HostMode::Window);
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    // The window asked for is 4000 points high and has to be brought down to fit the display.
    EXPECT_LT(Screen::Height(), display.h);

    Engine::EveryFrame(FramePhase::Update, {this, [] {
                                                // Something that polls asks for its frames.
                                                Engine::RequestFrame();
                                                SDL_Event quit{.type = SDL_QUIT};
                                                // The quit pushed during frame 12 is met in the next
                                                // one, so the count ends at 13.
                                                if (Time::FrameCount() == 12) SDL_PushEvent(&quit);
                                            }});
    host.Run();
    EXPECT_EQ(Time::FrameCount(), 13);
    // Twelve intervals at 60 frames a second take 0.2 seconds; a loop that did not wait would
    // finish far sooner.
    EXPECT_GT(Time::RealNow(), 0.18);
    // Off the screen at once, though the engine has yet to shut down.
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_HIDDEN);
}

// Ticks are due at 0.25, 0.5 and 0.75 seconds and the quit at 1. The routine keeps only the
// pointer, so the vector must live until the run is over.
Routine TickThenQuit(std::vector<double>* ticks) {
    for (int tick = 1; tick <= 3; ++tick) {
        co_await WaitRealSeconds(0.25);
        ticks->push_back(Time::RealNow());
    }
    co_await WaitRealSeconds(0.25);
    Application::Quit();
}

TEST_F(HostTest, AStillWindowSleepsUntilSomethingIsDueAndInputWakesItAtOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Host host(Options(), HostMode::Window);
    std::vector<double> ticks;
    StartRoutine(this, TickThenQuit(&ticks));

    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point start = SteadyClock::now();
    const auto sinceStart = [start] { return std::chrono::duration<double>(SteadyClock::now() - start).count(); };
    std::optional<double> keySeen;
    Engine::EveryFrame(FramePhase::Input, {this, [&] {
                                               if (Input::BackPressed()) keySeen = sinceStart();
                                           }});
    std::thread presser([] {
        // 0.6 seconds lies between the ticks at 0.5 and 0.75, so nothing but the key itself can
        // wake the window in time for the check below.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
        SDL_PushEvent(&key);
    });
    host.Run();
    // A thread that is still joinable when destroyed ends the program, so the join comes before
    // the assertions that may return early.
    presser.join();

    // Each tick on its time, by the frames' clock and the steady clock alike.
    ASSERT_EQ(ticks.size(), 3u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        // The small allowance below takes up rounding in the clock; the one above is how late a
        // wake may be.
        EXPECT_GE(ticks[i], 0.25 * double(i + 1) - 1e-4) << i;
        EXPECT_LT(ticks[i], 0.25 * double(i + 1) + 0.05) << i;
    }
    ASSERT_TRUE(keySeen);
    EXPECT_GE(*keySeen, 0.6);
    EXPECT_LT(*keySeen, 0.65);
    // A frame for each tick, the key and the quit, and no frames between them: at full rate there would be 60.
    EXPECT_LT(Time::FrameCount(), 12);
}

using WindowInputTest = RenderTest;

TEST_F(WindowInputTest, TheMouseAndFingersAreTouchesAndEscapeIsBack) {
    Screen::SetMetrics({.size = {200, 400}});
    WindowInput input;
    // The window is 100x200 against a screen of 200x400, so mouse positions double, and y turns
    // over to count from the bottom: (25, 50) becomes (50, 400 - 100). Finger positions are
    // fractions of the window, so (0.5, 1) becomes (100, 0).
    const auto feed = [&](SDL_Event event) { input.Feed(event, {100, 200}); };
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}});
    feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 1}});
    feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 78, .x = 1, .y = 0}});
    feed({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5f}});
    feed({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    feed({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    RunFrames();
    const auto at = [](float x, float y) { return testing::Field(&Touch::position, Vec2(x, y)); };
    // Three touches from four presses: the right button makes none.
    EXPECT_THAT(Input::Touches(), testing::ElementsAre(at(50, 300), at(100, 0), at(200, 400)));
    EXPECT_EQ(Input::Wheel(), -1.5f);
    EXPECT_TRUE(Input::BackPressed());

    // The finger is found by its id, so the mouse and the other finger stay as they were.
    feed({.tfinger = {.type = SDL_FINGERUP, .fingerId = 77, .x = 0.5f, .y = 1}});
    RunFrames(2);
    EXPECT_THAT(Input::Touches(), testing::ElementsAre(at(50, 300), at(200, 400)));
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace veltrix::test
