// The whole game's figures against its aims: start-up and memory beside a bare window, the cost of a still screen,
// each screen's frame cost and draw calls, the time each window takes to open the first time on a phone and a tablet,
// memory over many levels and after every live-ops screen.
// It prints figures and exits 0: a figure that misses its aim is for reading, not a failed test.
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../WholeGame.h"
#include "app/Game.h"
#include "driver/BoardPlay.h"
#include "driver/Driver.h"
#include "driver/Interruptions.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/ThreadTime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/windows/WindowsManager.h"

extern char** environ;

namespace veltrix::figures {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
/// How many times each start-up is measured; the median is reported.
constexpr int kLaunches = 5;
/// The start-up beside the bare windows takes more: with 5, the first frame's ratio to the bare window's varied by 0.08
/// (a standard deviation) within one sitting, with 9 by 0.05, for some 14 s more.
constexpr int kFirstFrameLaunches = 9;
constexpr auto kStillSettle = 5s;
constexpr auto kStillMeasured = 10s;
constexpr double kOpeningSeconds = 1;

// The aims.
constexpr double kFirstFrameRatio = 1.1;
/// Against the bare window that draws one multisampled quad, as every frame of the game does.
constexpr double kPeakMemoryRatio = 1.4;
/// Back at the main menu after every live-ops screen: a closed screen's painted pictures go with its sprites.
constexpr double kLiveOpsMemoryRatio = 1.3;
constexpr double kLaunchSlackSeconds = 0.5;
constexpr double kStillCpuShare = 0.002;
constexpr double kFrameCpuMilliseconds = 4;
constexpr int kDrawCalls = 40;
constexpr double kOpenMilliseconds = 33;
constexpr double kLevelsMemoryGrowth = 0.05;
/// Levels played for the memory figure. By the 100th every mechanic and its pictures have been met (the last is
/// taught at 65) and the stores of pictures are full; what grows after that grows with play.
constexpr int kLevelsPlayed = 400;
constexpr int kLevelsMet = 100;
constexpr int kLevelsSampled = 20;

/// Samples of the events that the back end runs now, which a player meets a day after the session before last.
constexpr std::string_view kRunningEventSamples[] = {"postcard_", "map_event_"};

/// Development exhibits, not screens of the game.
const std::vector<std::string> kExhibits = {"busy_screen", "engine_gallery", "engine_gallery_mirrored", "kit_gallery",
                                            "kit_faces"};

int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The machine's load over the last minute, which any figure by the clock is to be read beside.
double Load() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

/// Prints one figure beside its aim and the load; one without an aim is for comparing.
void Report(std::string_view name, double value, std::string_view unit, std::string_view aim = {}, bool meets = true) {
    if (aim.empty()) {
        std::cout << fmt::format("{:<46} {:>10.2f} {}\n", name, value, unit);
    } else {
        std::cout << fmt::format("{:<46} {:>10.2f} {:<4} aim {:<24} {:<6} load {:.1f}\n", name, value, unit, aim,
                                 meets ? "ok" : "MISSES", Load());
    }
}

/// A data folder of its own for each run, under one that goes at the end.
class Folders {
public:
    Folders() : _root(fs::temp_directory_path() / fmt::format("veltrix-figures-{}", getpid())) {}
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    fs::path Next() {
        fs::path folder = _root / std::to_string(++_count);
        fs::create_directories(folder);
        return folder;
    }

private:
    fs::path _root;
    int _count = 0;
};

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// The two shapes of screen that the game lays out for.
struct Device {
    std::string name;
    Vec2Int size;
};
const std::vector<Device> kDevices = {{"phone", {390, 844}}, {"tablet", {820, 1180}}};

driver::DriverOptions OptionsIn(const fs::path& folder, Vec2Int size = kDevices.front().size) {
    driver::DriverOptions options;
    options.host.dataFolder = folder;
    options.host.size = size;
    options.seed = 1;
    return options;
}

// ---- Child processes

struct ChildRun {
    /// Each "name number" line that the child printed.
    std::map<std::string, double> values;
    int64_t startedNanoseconds = 0;
    double peakMegabytes = 0;
    bool succeeded = false;

    /// A moment that the child printed, in milliseconds after it was started.
    double Moment(const std::string& name) const {
        return (values.at(name) - static_cast<double>(startedNanoseconds)) / 1e6;
    }
};

pid_t Spawn(const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", arguments[0], strerror(error)));
    return pid;
}

ChildRun RunChild(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    ChildRun run{.startedNanoseconds = NowNanoseconds()};
    const pid_t pid = Spawn(arguments, pipeEnds[1]);
    close(pipeEnds[1]);

    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(output);
    for (std::string name; lines >> name;) lines >> run.values[name];
    return run;
}

/// This program again, in one of its child modes.
ChildRun RunSelf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), (ProgramFolder() / "GameFigures").string());
    return RunChild(arguments);
}

void PrintMoment(std::string_view name) {
    std::cout << name << ' ' << NowNanoseconds() << std::endl;
}

/// In a child: prints where its resident memory lies now, in megabytes, as "memory_<part> number" lines: the program's
/// own file, the GL driver's libraries, the other libraries, other mapped files (fonts, caches) and anonymous memory
/// (the heap, large blocks, stacks); and the program's file again by its code, read-only data and written data.
void PrintMemoryParts() {
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    std::map<std::string, double> kilobytes;
    std::ifstream smaps("/proc/self/smaps");
    std::string part, segment;
    bool seenCode = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Rss:")) {
            kilobytes[part] += std::stod(line.substr(4));
            if (!segment.empty()) kilobytes[segment] += std::stod(line.substr(4));
            continue;
        }
        // A field's line starts with its name and a colon, a mapping's own line with its address range.
        const size_t firstSpace = line.find(' ');
        if (firstSpace == std::string::npos || line.substr(0, firstSpace).find(':') != std::string::npos) continue;
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        segment.clear();
        if (path.empty() || path.starts_with('[')) {
            part = "anonymous";
        } else if (path == program) {
            part = "program";
            // Read-only data lies before the code; after it, what relocations and the program wrote, which stays
            // read-only after relocation or is writable.
            if (permissions[2] == 'x') seenCode = true;
            segment = permissions[2] == 'x' ? "program_code" : seenCode ? "program_written" : "program_read_only";
        } else if (path.find("/dri/") != std::string::npos || path.find("libLLVM") != std::string::npos) {
            part = "gl_driver";
        } else if (path.find(".so") != std::string::npos) {
            part = "libraries";
        } else {
            part = "files";
        }
    }
    for (const auto& [name, size] : kilobytes) std::cout << "memory_" << name << ' ' << size / 1024 << '\n';
    std::cout << std::flush;
}

/// In a child: the game from launch, in real time and drawing every frame, until its first level takes taps; or, for a
/// player who has played, until the menu takes them (or a window over it does).
int Launch(const fs::path& folder, bool toMenu = false, bool offline = false) {
    HostOptions options;
    options.dataFolder = folder;
    options.offline = offline;
    // What the first frame waits for: the program's loading up to here, then the window with its GL driver.
    PrintMoment("entered");
    app::Game game;
    Host host(options, HostMode::Offscreen);
    PrintMoment("window");
    game.Start(options);
    host.GetGraphics().SetDrawing(true);

    const auto deadline = SteadyClock::now() + 30s;
    bool hasDrawn = false;
    for (auto previous = SteadyClock::now(); SteadyClock::now() < deadline;) {
        const auto frameStart = SteadyClock::now();
        const FrameStats frame = host.Step(std::chrono::duration<float>(frameStart - previous).count());
        previous = frameStart;
        if (frame.wasDrawn && !std::exchange(hasDrawn, true)) {
            // Waits until the driver has really drawn it, as the bare window's one pixel read back does; reading
            // the whole picture back would time the copy and its conversion too, which the bare window is spared.
            glFinish();
            PrintMoment("first_frame");
        }
        if (toMenu ? driver::IsTopScreenReady() : driver::IsBoardReady()) {
            PrintMoment("ready");
            PrintMemoryParts();
            return 0;
        }
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kFrameSeconds));
    }
    return 1;
}

/// The processor time of a process and all its threads, to the nanosecond: at a still screen's few milliseconds a
/// second, the clock ticks of /proc/PID/stat would be most of the figure.
double ProcessCpuSeconds(pid_t pid) {
    double seconds = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator(fmt::format("/proc/{}/task", pid), error)) {
        double nanoseconds = 0;
        std::ifstream(task.path() / "schedstat") >> nanoseconds;
        seconds += nanoseconds / 1e9;
    }
    return seconds;
}

/// How often the process's main thread gave up the processor: once a wake while it sleeps between frames.
double MainThreadWakes(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/task/{}/status", pid, pid));
    constexpr std::string_view kField = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kField)) return std::stod(line.substr(kField.size()));
    }
    return 0;
}

// ---- Figures

void StartUpAndMemory(Folders& folders) {
    const std::string bare = (ProgramFolder() / "BareWindow").string();
    const std::string linked = (ProgramFolder() / "BareWindowWithGameLibraries").string();
    const std::string self = (ProgramFolder() / "GameFigures").string();
    // They take turns, so that the machine's load falls on each alike.
    std::vector<double> bareFrames, bareMemory, drawnFrames, drawnMemory, gameFrames, gameMemory, gameReady;
    std::vector<double> bareEntered, gameEntered, gameWindow, gameOwn, linkedEntered, linkedFrames, linkedMemory;
    std::map<std::string, std::vector<double>> gameParts;
    for (int i = 0; i < kFirstFrameLaunches; ++i) {
        const ChildRun window = RunChild({bare});
        const ChildRun drawn = RunChild({bare, "--drawn"});
        const ChildRun withLibraries = RunChild({linked});
        const ChildRun game = RunChild({self, "--launch", folders.Next().string()});
        if (!window.succeeded || !drawn.succeeded || !withLibraries.succeeded || !game.succeeded) {
            std::cout << "a start-up run failed\n";
            continue;
        }
        bareFrames.push_back(window.Moment("first_frame"));
        bareEntered.push_back(window.Moment("entered"));
        bareMemory.push_back(window.peakMegabytes);
        drawnFrames.push_back(drawn.Moment("first_frame"));
        drawnMemory.push_back(drawn.peakMegabytes);
        linkedEntered.push_back(withLibraries.Moment("entered"));
        linkedFrames.push_back(withLibraries.Moment("first_frame"));
        linkedMemory.push_back(withLibraries.peakMegabytes);
        gameFrames.push_back(game.Moment("first_frame"));
        gameEntered.push_back(game.Moment("entered"));
        gameWindow.push_back(game.Moment("window") - game.Moment("entered"));
        gameOwn.push_back(game.Moment("first_frame") - game.Moment("window"));
        gameMemory.push_back(game.peakMegabytes);
        gameReady.push_back(game.Moment("ready"));
        for (const auto& [name, value] : game.values) {
            if (name.starts_with("memory_")) gameParts[name].push_back(value);
        }
    }
    if (gameFrames.empty()) return;

    const double bareFrame = Median(bareFrames), gameFrame = Median(gameFrames);
    const double bareMb = Median(bareMemory), drawnMb = Median(drawnMemory), gameMb = Median(gameMemory);
    Report("first frame, bare SDL + GLES window", bareFrame, "ms");
    const auto printLoading = [](const std::vector<double>& entered) {
        std::cout << fmt::format("  of which loading the program to main {:.1f} ms\n", Median(entered));
    };
    printLoading(bareEntered);
    Report("first frame, bare window, one 4x MSAA quad", Median(drawnFrames), "ms");
    Report("first frame, bare window, the game's libraries", Median(linkedFrames), "ms");
    printLoading(linkedEntered);
    Report("first frame, game", gameFrame, "ms",
           fmt::format("<= {:.0f} ({}x bare)", bareFrame * kFirstFrameRatio, kFirstFrameRatio),
           gameFrame <= bareFrame * kFirstFrameRatio);
    std::cout << fmt::format(
        "  of which loading the program to main {:.1f} ms, the window and its GL driver {:.1f} ms, "
        "the game from there {:.1f} ms\n",
        Median(gameEntered), Median(gameWindow), Median(gameOwn));
    Report("peak memory, bare window", bareMb, "MB");
    Report("peak memory, bare window, one 4x MSAA quad", drawnMb, "MB");
    Report("peak memory, bare window, the game's libraries", Median(linkedMemory), "MB");
    Report("peak memory, game to its first level", gameMb, "MB",
           fmt::format("<= {:.0f} (1.4x the quad's)", drawnMb * kPeakMemoryRatio),
           gameMb <= drawnMb * kPeakMemoryRatio);
    // The quad's own window holds the GL driver's libraries too; what the game adds lies in the other parts.
    const auto part = [&](const std::string& name) { return Median(gameParts["memory_" + name]); };
    std::cout << fmt::format(
        "  of which at the first level: the program's file {:.1f} MB, the GL driver's libraries {:.1f}, other "
        "libraries {:.1f}, other mapped files {:.1f}, anonymous memory {:.1f}\n",
        part("program"), part("gl_driver"), part("libraries"), part("files"), part("anonymous"));
    std::cout << fmt::format("  the program's file: code {:.1f} MB, read-only data {:.1f}, written data {:.1f}\n",
                             part("program_code"), part("program_read_only"), part("program_written"));

    // On the virtual clock loads take no time, so what is left is the splash's and the fades' own durations.
    double ownSeconds = 0;
    {
        driver::Driver driver(OptionsIn(folders.Next()));
        int frames = 0;
        while (!driver::IsBoardReady()) {
            if (++frames > 30 / kFrameSeconds) throw std::runtime_error("the first level never took taps");
            driver.Step();
        }
        ownSeconds = frames * kFrameSeconds;
    }
    const double launch = Median(gameReady) / 1000;
    Report("splash and fades, on the game's clock", ownSeconds, "s");
    Report("launch to a first level that takes taps", launch, "s",
           fmt::format("<= {:.2f} (own + 0.5)", ownSeconds + kLaunchSlackSeconds),
           launch <= ownSeconds + kLaunchSlackSeconds);
}

/// When the menu of a player who has played takes input, with the event types, the daily challenge and a tournament
/// live, and offline, where none of them is.
void MenuInput(Folders& folders) {
    const std::string self = (ProgramFolder() / "GameFigures").string();
    std::vector<double> live, offline;
    for (int i = 0; i < kLaunches; ++i) {
        std::array<fs::path, 2> played = {folders.Next(), folders.Next()};
        for (const fs::path& folder : played) {
            driver::Driver driver(OptionsIn(folder));
            Run(driver, "progress 20");
        }
        const ChildRun withLiveOps = RunChild({self, "--menu", played[0].string()});
        const ChildRun without = RunChild({self, "--menu-offline", played[1].string()});
        if (!withLiveOps.succeeded || !without.succeeded) {
            std::cout << "a start-up run to the menu failed\n";
            continue;
        }
        live.push_back(withLiveOps.Moment("ready"));
        offline.push_back(without.Moment("ready"));
    }
    if (live.empty()) return;
    const double withLiveOps = Median(live), without = Median(offline);
    // Readiness is seen at the end of a frame, so a launch is timed to one frame at best: later by less than that is
    // no later.
    const double aim = without + kFrameSeconds * 1000;
    Report("menu takes input, offline: no live-ops", without, "ms");
    Report("menu takes input, live-ops live", withLiveOps, "ms", fmt::format("<= {:.0f} (offline's, to a frame)", aim),
           withLiveOps <= aim);
}

/// The real game in a window that nobody touches.
void StillScreens(Folders& folders) {
    const std::string game = (ProgramFolder() / "veltrix").string();
    const bool inWindow = getenv("DISPLAY") != nullptr;
    const auto measure = [&](std::string_view name, const std::string& setUp) {
        const fs::path folder = folders.Next();
        {
            driver::Driver driver(OptionsIn(folder));
            Run(driver, setUp);
        }
        // On a display the game gets a real window, whose library can wait for events without polling.
        if (inWindow) unsetenv("SDL_VIDEODRIVER");
        const pid_t pid = Spawn({game, "--data-dir", folder.string()}, -1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::this_thread::sleep_for(kStillSettle);
        const double cpuBefore = ProcessCpuSeconds(pid), wakesBefore = MainThreadWakes(pid);
        const auto wallBefore = SteadyClock::now();
        std::this_thread::sleep_for(kStillMeasured);
        const double cpu = ProcessCpuSeconds(pid) - cpuBefore, wakes = MainThreadWakes(pid) - wakesBefore;
        const double wall = std::chrono::duration<double>(SteadyClock::now() - wallBefore).count();
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        const std::string where = fmt::format("still {} ({})", name, inWindow ? "window" : "offscreen");
        Report(where + ", share of a core", cpu / wall * 100, "%", fmt::format("<= {}", kStillCpuShare * 100),
               cpu / wall <= kStillCpuShare);
        Report(where + ", main thread's wakes", wakes / wall, "/s");
    };
    measure("main menu", "progress 20");
}

struct ScreenFigures {
    double openMilliseconds = 0;
    /// The same frames by the wall clock, with the software GL driver's drawing and the workers' loads.
    double openWallMilliseconds = 0;
    double cpuP99 = 0;
    /// The longest frame of the two seconds after the opening, which p99 leaves out: a one-off hitch, such as a picture
    /// painted when an animation first shows it.
    double cpuLongest = 0;
    int drawCalls = 0;
};

/// The game's own processor time in each frame, the GL driver's left out, and the frame in which a window last opened.
struct FrameLog {
    std::vector<double> cpuMilliseconds;
    std::vector<double> wallMilliseconds;
    double lastEnd = 0;
    int64_t lastWallEnd = 0;
    size_t lastOpen = 0;
};

FrameLog& Frames() {
    return Engine::State<FrameLog>();
}

void NoteFrameEnd() {
    FrameLog& log = Frames();
    const double now = ThreadTime();
    const double device = Graphics::Current() ? Graphics::Current()->LastFrame().deviceSeconds : 0;
    log.cpuMilliseconds.push_back((now - std::exchange(log.lastEnd, now) - device) * 1000);
    const int64_t wall = NowNanoseconds();
    log.wallMilliseconds.push_back(static_cast<double>(wall - std::exchange(log.lastWallEnd, wall)) / 1e6);
}

void NoteWindowOpened(ui::IWindowController&, ui::IWindowsManager&) {
    Frames().lastOpen = Frames().cpuMilliseconds.size();
}

using Opener = std::function<void(driver::Driver&)>;

/// Opens a screen in a game of its own, drawing every frame. A window's opening costs the game's longest frame from
/// the one in which it opened to a second later, counting what the request did between frames; the frame cost and
/// draw calls are those of the two seconds after that.
ScreenFigures MeasureScreen(const fs::path& folder, Vec2Int size, const Opener& open, bool needsRunningEvents) {
    driver::DriverOptions options = OptionsIn(folder, size);
    options.date = bench::FiguresMoment();
    if (needsRunningEvents) bench::BringTheRunningEventsLive(options);
    driver::Driver driver(options);
    driver::WaitForStartUp(driver);
    // The map's event waits for a player past its zoom lesson.
    if (needsRunningEvents) Run(driver, "progress 20");
    Engine::EveryFrame(FramePhase::EndOfFrame, &NoteFrameEnd);
    ui::WindowsManager::OpenWindowStatic().Subscribe(&NoteWindowOpened);
    Graphics& graphics = driver.GetHost().GetGraphics();
    graphics.Capture();
    graphics.SetDrawing(true);

    FrameLog& log = Frames();
    log = {.lastEnd = ThreadTime(), .lastWallEnd = NowNanoseconds()};
    open(driver);
    // A window may build its content a few frames later, once the one under it has hidden.
    driver.Wait(kOpeningSeconds);
    const size_t first = std::min(log.lastOpen, log.cpuMilliseconds.size() - 1);
    const auto longest = [first](const std::vector<double>& frames) {
        return *std::ranges::max_element(std::span(frames).subspan(first));
    };
    ScreenFigures figures{longest(log.cpuMilliseconds), longest(log.wallMilliseconds)};

    const size_t measured = log.cpuMilliseconds.size();
    const Json stats = driver.Execute("stats 2");
    figures.cpuP99 = stats.value("cpuMsP99", 0.0);
    if (log.cpuMilliseconds.size() > measured) {
        figures.cpuLongest = *std::ranges::max_element(std::span(log.cpuMilliseconds).subspan(measured));
    }
    figures.drawCalls = stats.value("drawCallsMax", 0);
    return figures;
}

/// Every screen of the game by name, with what opens it.
std::vector<std::pair<std::string, Opener>> AllScreens() {
    std::vector<std::pair<std::string, Opener>> screens = {
        {"game, level 151",
         [](driver::Driver& driver) {
             Run(driver, "progress 150");
             Run(driver, "start");
         }},
        {"win, after level 151",
         [](driver::Driver& driver) {
             Run(driver, "progress 150");
             Run(driver, "start");
             Run(driver, "solve");
             Run(driver, "until win_screen");
         }},
    };
    for (const auto& [id, sample] : driver::Sample::All()) {
        if (std::ranges::find(kExhibits, id) != kExhibits.end()) continue;
        screens.emplace_back(id, sample->open);
    }
    return screens;
}

/// In a child: one screen's first opening on a screen of that size, so that nothing an earlier screen loaded or
/// painted is still at hand.
int MeasureOneScreen(const std::string& name, Vec2Int size, const fs::path& folder) {
    for (const auto& [id, open] : AllScreens()) {
        if (id != name) continue;
        try {
            const bool needsRunningEvents = std::ranges::any_of(
                kRunningEventSamples, [&](std::string_view prefix) { return name.starts_with(prefix); });
            const ScreenFigures figures = MeasureScreen(folder, size, open, needsRunningEvents);
            std::cout << "open " << figures.openMilliseconds << "\nopen_wall " << figures.openWallMilliseconds
                      << "\ncpu_p99 " << figures.cpuP99 << "\ncpu_longest " << figures.cpuLongest << "\ndraws "
                      << figures.drawCalls << std::endl;
            return 0;
        } catch (const std::exception& error) {
            std::cerr << name << " could not open: " << error.what() << '\n';
            return 1;
        }
    }
    std::cerr << "no screen " << name << '\n';
    return 2;
}

/// `only`, when not empty, names the screens to measure.
void Screens(Folders& folders, const std::vector<std::string>& only) {
    int misses = 0;
    // Named beside the count, so that a miss that the columns leave unclear, such as a screen that could not open,
    // is found.
    std::vector<std::string> missed;
    double worstCpu = 0, worstOpen = 0, worstOpenWall = 0;
    int worstDrawCalls = 0;
    std::cout << fmt::format("\n{:<40} {:<6} {:>9} {:>9} {:>9} {:>9} {:>6}\n", "screen", "device", "open ms", "(wall)",
                             "cpu p99", "(max)", "draws");
    for (const auto& [name, open] : AllScreens()) {
        if (!only.empty() && std::ranges::find(only, name) == only.end()) continue;
        for (const Device& device : kDevices) {
            const ChildRun run = RunSelf({"--screen", name, std::to_string(device.size.x),
                                          std::to_string(device.size.y), folders.Next().string()});
            if (!run.succeeded) {
                std::cout << fmt::format("{:<40} {:<6} could not open\n", name, device.name);
                ++misses;
                missed.push_back(fmt::format("{} {} (could not open)", name, device.name));
                continue;
            }
            const ScreenFigures figures{.openMilliseconds = run.values.at("open"),
                                        .openWallMilliseconds = run.values.at("open_wall"),
                                        .cpuP99 = run.values.at("cpu_p99"),
                                        .cpuLongest = run.values.at("cpu_longest"),
                                        .drawCalls = static_cast<int>(run.values.at("draws"))};
            const bool meets = figures.openMilliseconds <= kOpenMilliseconds &&
                               figures.cpuP99 <= kFrameCpuMilliseconds && figures.drawCalls <= kDrawCalls;
            misses += !meets;
            if (!meets) missed.push_back(fmt::format("{} {}", name, device.name));
            worstCpu = std::max(worstCpu, figures.cpuP99);
            worstOpen = std::max(worstOpen, figures.openMilliseconds);
            worstOpenWall = std::max(worstOpenWall, figures.openWallMilliseconds);
            worstDrawCalls = std::max(worstDrawCalls, figures.drawCalls);
            std::cout << fmt::format("{:<40} {:<6} {:>9.1f} {:>9.1f} {:>9.2f} {:>9.1f} {:>6} {}\n", name, device.name,
                                     figures.openMilliseconds, figures.openWallMilliseconds, figures.cpuP99,
                                     figures.cpuLongest, figures.drawCalls, meets ? "" : "MISSES")
                      << std::flush;
        }
    }
    std::cout << '\n';
    Report("worst screen, game CPU a frame at p99", worstCpu, "ms", "<= 4", worstCpu <= kFrameCpuMilliseconds);
    Report("worst screen, draw calls a frame", worstDrawCalls, "", "<= 40", worstDrawCalls <= kDrawCalls);
    Report("worst first opening, longest game frame", worstOpen, "ms", "<= 33", worstOpen <= kOpenMilliseconds);
    Report("worst first opening, the same by the wall clock", worstOpenWall, "ms", "(software GL)", true);
    Report("screens missing an aim, phone and tablet", misses, "", "0", misses == 0);
    if (!missed.empty()) std::cout << fmt::format("  {}\n", fmt::join(missed, ", "));
}

/// All that the process holds, and the part of it that no file backs.
std::pair<double, double> ResidentMegabytes() {
    std::ifstream file("/proc/self/statm");
    long pages = 0, resident = 0, fileBacked = 0;
    file >> pages >> resident >> fileBacked;
    const double pageMegabytes = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    return {static_cast<double>(resident) * pageMegabytes, static_cast<double>(resident - fileBacked) * pageMegabytes};
}

/// What the allocator has handed out, in its arenas and in chunks of their own.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// Draws a few frames of what is shown, as the game would: undrawn, the atlas stays empty until a level renders into a
/// texture of its own, and its first page would pass for growth. Every frame drawn would make 200 levels take long.
void DrawShown(driver::Driver& driver) {
    Graphics& graphics = driver.GetHost().GetGraphics();
    graphics.SetDrawing(true);
    driver.Wait(0.1);
    graphics.SetDrawing(false);
}

/// In a child: levels won through the real screens, each board and win screen drawn, printing the memory after
/// every 20.
int PlayLevels(const fs::path& folder, int levels = kLevelsPlayed) {
    driver::DriverOptions options = OptionsIn(folder);
    options.date = bench::FiguresMoment();
    driver::Driver driver(options);
    Run(driver, "start");
    for (int level = 1; level <= levels; ++level) {
        driver::DismissUntil(driver, "game_screen", driver::IsBoardReady);
        DrawShown(driver);
        Run(driver, "solve");
        std::optional<Vec2> next;
        driver::DismissUntil(driver, "win_screen", [&] {
            return driver::IsTopScreenReady() && driver::TopScreen() == "win_screen" &&
                   (next = driver::FindTappable({"/Next"}));
        });
        DrawShown(driver);
        driver.Tap(*next);
        // The driver keeps every analytics event for the caller; the game itself does not.
        driver.Analytics().Take();
        if (level % kLevelsSampled != 0) continue;
        const auto [resident, anonymous] = ResidentMegabytes();
        std::cout << "after_" << level << ' ' << resident << '\n'
                  << "anonymous_" << level << ' ' << anonymous << '\n'
                  << "heap_" << level << ' ' << HeapMegabytes() << '\n'
                  << "nodes_" << level << ' ' << Scenes::NodeCount() << '\n'
                  << "atlas_" << level << ' ' << Atlas::Shared().PageCount() << '\n'
                  << "held_" << level << ' ' << Atlas::Shared().GivenUpHeld() << '\n'
                  << "givenup_" << level << ' ' << Atlas::Shared().GivenUp() << '\n'
                  << "painted_" << level << ' ' << static_cast<double>(SvgPaintCache::Shared().Bytes()) / (1 << 20)
                  << std::endl;
    }
    return 0;
}

/// The median of the resident memory sampled after each 20 levels from `first` to `last`: a sample falls on whatever
/// board is up, and one of the large ones stands out by a few per cent.
double ResidentBetween(const std::map<std::string, double>& memory, int first, int last) {
    std::vector<double> samples;
    for (int level = first; level <= last; level += kLevelsSampled) {
        samples.push_back(memory.at(fmt::format("after_{}", level)));
    }
    return Median(samples);
}

void LevelsMemory(Folders& folders) {
    const ChildRun run = RunSelf({"--levels", folders.Next().string()});
    if (!run.succeeded) {
        std::cout << fmt::format("the {} levels did not finish\n", kLevelsPlayed);
        return;
    }
    const auto& memory = run.values;
    // What the allocator hands out beside what the process holds tells growth from fragmentation; the two shared
    // stores of pictures keep what earlier levels showed.
    const std::vector<std::pair<std::string, std::string>> series = {
        {"after", "every 20 levels, resident MB"},
        {"anonymous", "of that backed by no file"},
        {"heap", "heap in use MB"},
        {"nodes", "scene nodes"},
        {"atlas", "atlas pages (4 MB of pixels each, the first 2)"},
        {"held", "atlas pages given up, still held"},
        {"givenup", "atlas pages given up so far"},
        {"painted", "painted pictures kept MB"}};
    Report("memory after 20 levels", memory.at("after_20"), "MB");
    for (const auto& [key, label] : series) {
        std::string values;
        for (int level = kLevelsSampled; level <= kLevelsPlayed; level += kLevelsSampled) {
            values += fmt::format(" {:.1f}", memory.at(fmt::format("{}_{}", key, level)));
        }
        std::cout << "  " << label << ":" << values << '\n';
    }
    // Growth is what the last hundred levels hold beyond what the game held once it had met everything.
    const double met = ResidentBetween(memory, kLevelsMet, 2 * kLevelsMet);
    const double played = ResidentBetween(memory, kLevelsPlayed - kLevelsMet, kLevelsPlayed);
    Report(fmt::format("memory, levels {} to {} (median)", kLevelsMet, 2 * kLevelsMet), met, "MB");
    Report(fmt::format("memory, levels {} to {} (median)", kLevelsPlayed - kLevelsMet, kLevelsPlayed), played, "MB",
           fmt::format("<= {:.1f} (+5%)", met * (1 + kLevelsMemoryGrowth)), played <= met * (1 + kLevelsMemoryGrowth));
}

/// What the process holds now, and the two shared stores of pictures within it; and the heap in use, with the part of
/// it in blocks of their own pages, where the GL driver keeps a texture's or a buffer's storage.
void PrintHeld(std::string_view moment) {
    const struct mallinfo2 heap = mallinfo2();
    std::cout << moment << ' ' << ResidentMegabytes().first << '\n'
              << moment << "_atlas_pages " << Atlas::Shared().PageCount() << '\n'
              << moment << "_painted_mb " << static_cast<double>(SvgPaintCache::Shared().Bytes()) / (1 << 20) << '\n'
              << moment << "_heap_mb " << HeapMegabytes() << '\n'
              << moment << "_own_pages_mb " << static_cast<double>(heap.hblkhd) / (1 << 20) << std::endl;
}

/// In a child: the main menu drawn, then every live-ops screen opened and drawn in turn, then the menu again.
int VisitLiveOps(const fs::path& folder) {
    driver::DriverOptions options = OptionsIn(folder);
    bench::BringTheRunningEventsLive(options);
    driver::Driver driver(options);
    Run(driver, "progress 20");
    driver.Execute("stats 3");
    PrintHeld("menu");
    int failed = 0;
    const driver::Sample* last = nullptr;
    for (const auto& [id, sample] : driver::Sample::All()) {
        if (!sample->IsLiveOps()) continue;
        if (driver.Execute("open " + id).value("ok", false)) {
            driver.Execute("stats 1");
        } else {
            std::cerr << id << " did not open\n";
            ++failed;
        }
        last = sample;
    }
    if (last && last->close) last->close();
    Run(driver, "progress 20");
    driver.Execute("stats 3");
    driver.Analytics().Take();
    PrintHeld("visited");
    std::cout << "failed " << failed << std::endl;
    return 0;
}

void LiveOpsMemory(Folders& folders) {
    const ChildRun run = RunSelf({"--visit", folders.Next().string()});
    if (!run.succeeded) {
        std::cout << "the live-ops visit did not finish\n";
        return;
    }
    const double menu = run.values.at("menu"), visited = run.values.at("visited");
    Report("memory at the main menu", menu, "MB");
    const auto printHeld = [&](std::string_view moment) {
        const auto value = [&](std::string_view name) { return run.values.at(fmt::format("{}_{}", moment, name)); };
        std::cout << fmt::format(
            "  atlas pages {:.0f}, painted pictures kept {:.1f} MB, heap in use {:.1f} MB ({:.1f} in blocks of their "
            "own pages)\n",
            value("atlas_pages"), value("painted_mb"), value("heap_mb"), value("own_pages_mb"));
    };
    printHeld("menu");
    Report("memory back at the menu after every live-ops screen", visited, "MB",
           fmt::format("<= {:.0f} ({}x the menu's)", menu * kLiveOpsMemoryRatio, kLiveOpsMemoryRatio),
           visited <= menu * kLiveOpsMemoryRatio);
    printHeld("visited");
    Report("live-ops screens that did not open", run.values.at("failed"), "", "0", run.values.at("failed") == 0);
}

int Main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The driver's own video driver, for the bare window and the real game alike.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (arguments.size() == 2 && arguments[0] == "--launch") return Launch(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "--menu") return Launch(arguments[1], true);
    if (arguments.size() == 2 && arguments[0] == "--menu-offline") return Launch(arguments[1], true, true);
    if (arguments.size() == 2 && arguments[0] == "--levels") return PlayLevels(arguments[1]);
    if (arguments.size() == 3 && arguments[0] == "--levels") return PlayLevels(arguments[1], std::stoi(arguments[2]));
    if (arguments.size() == 2 && arguments[0] == "--visit") return VisitLiveOps(arguments[1]);
    if (arguments.size() == 5 && arguments[0] == "--screen") {
        return MeasureOneScreen(arguments[1], {std::stoi(arguments[2]), std::stoi(arguments[3])}, arguments[4]);
    }

    // Parts to run, and screens to measure; nothing named runs everything.
    const std::vector<std::string> parts = {"start", "still", "levels", "liveops", "screens"};
    std::vector<std::string> screens;
    std::ranges::copy_if(arguments, std::back_inserter(screens),
                         [&](const std::string& name) { return std::ranges::find(parts, name) == parts.end(); });
    const auto only = [&](std::string_view part) {
        return arguments.empty() || std::ranges::find(arguments, part) != arguments.end() ||
               (part == "screens" && !screens.empty());
    };
    Folders folders;
    std::cout << fmt::format("{} cores, load {:.1f} at the start\n", std::thread::hardware_concurrency(), Load());
    if (only("start")) StartUpAndMemory(folders);
    if (only("start")) MenuInput(folders);
    if (only("still")) StillScreens(folders);
    if (only("levels")) LevelsMemory(folders);
    if (only("liveops")) LiveOpsMemory(folders);
    if (only("screens")) Screens(folders, screens);
    return 0;
}

}  // namespace
}  // namespace veltrix::figures

int main(int argc, char** argv) {
    return veltrix::figures::Main(argc, argv);
}
