#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/PreparationScreenSample.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Problems.h"
#include "engine/render/Graphics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"

namespace veltrix {
namespace {

using namespace postcard;
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr double kMostOpenMs = 33;
constexpr double kMostFrameMs = 4;
/// The postcard's first opening against the holiday's, by the clock.
constexpr double kMostFirstOpeningRatio = 2;
/// Openings of each screen whose median is compared.
constexpr int kFirstOpenings = 3;
/// Longer than a stage's win, its reward popup and the paging after it.
constexpr int kMostReplayFrames = 30 * 60;

/// Set when a run missed an aim, so that the program's exit code says so.
bool sMissedTheAim = false;

double Since(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

/// The schedule alternates the two modes a week each: own levels in the first week of its fortnight, keys in the
/// second.
DateTime StartOf(bool keys) {
    return keys ? DateTime::From(2026, 3, 17, 12) : DateTime::From(2026, 3, 10, 12);
}

driver::DriverOptions Options(const fs::path& folder, Vec2Int size, bool drawn) {
    driver::DriverOptions options = bench::WholeGameOptions(folder);
    options.host.size = size;
    if (drawn) {
        options.mode = HostMode::Offscreen;
        options.host.scale = 3;
    }
    return options;
}

/// Plays the sessions, a day apart, after which the back end's postcard event of that week runs, as a new player
/// meets it; gives the game of the last one.
std::unique_ptr<driver::Driver> LaunchWithTheEventLive(driver::DriverOptions options) {
    for (int session = 0; session < 2; ++session) {
        auto driver = std::make_unique<driver::Driver>(options);
        driver->Execute("wait 30");
        driver->Execute("skip 86400");
        options.date = DateTime::UtcNow();
        options.host.zoneOffset = veltrix::Clock::ZoneOffset(*options.date);
    }
    auto driver = std::make_unique<driver::Driver>(options);
    driver->Execute("wait 60");
    return driver;
}

PostcardEvent& LiveEvent() {
    if (PostcardController* controller = PostcardController::Instance()) {
        for (const auto& event : controller->LiveEvents()) {
            if (event && IsActive(event->GeneralState()) && event->Progress().Balance()) return *event;
        }
    }
    throw std::runtime_error("no running postcard event");
}

/// The event screen's settings from the event's Resources package, as the UI sub-controller loads them.
PostcardEventScreenSettings LoadScreen(PostcardEvent& event) {
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    const PostcardEventBundleData* data = event.Bundle();
    const BundlePtr bundle = ui && data ? ui->OpenResources(event) : nullptr;
    if (!bundle) throw std::runtime_error("the event's Resources package does not open");
    std::optional<PostcardEventScreenCreateSettings> create;
    if (const auto asset = bundle->LoadSettings<PostcardEventScreenSettingsScriptable>(data->eventScreenSettingsPath)) {
        create = PostcardEventScreenCreateSettings::Load(*bundle, *asset);
    }
    bundle->Unload();
    if (!create) throw std::runtime_error("the event screen's settings do not load");
    PostcardEventScreenSettings settings;
    settings.Ev = &event;
    settings.EventScreenSettings = std::move(*create);
    settings.Placement = "g_event_banner_active";
    settings.WithFade = event.Controller().Settings().useOpenFade;
    return settings;
}

/// What one opening of a screen cost: the call and its first frame, and each frame after it.
struct Opening {
    double openMs = 0;
    std::vector<double> frames;
    /// The worst frame by the clock, the opening's own included, less the GL driver's share.
    double worstWallMs = 0;
    bool hasEnded = false;
};

/// Steps the game a frame at a time, timing each, until `isOver` or the frame budget runs out.
template <class Over>
void Replay(driver::Driver& driver, Opening& opening, Over&& isOver, int frames) {
    Graphics& graphics = driver.GetHost().GetGraphics();
    for (int frame = 0; frame < frames && !(opening.hasEnded = isOver()); ++frame) {
        const auto start = SteadyClock::now();
        opening.frames.push_back(driver.Step().cpuMilliseconds);
        opening.worstWallMs =
            std::max(opening.worstWallMs, Since(start) - graphics.LastFrame().deviceWallSeconds * 1000);
    }
}

template <class Open>
Opening OpenTimed(driver::Driver& driver, Open&& open) {
    Graphics& graphics = driver.GetHost().GetGraphics();
    Opening opening;
    const auto start = SteadyClock::now();
    open();
    const double call = Since(start);
    opening.openMs = call + driver.Step().cpuMilliseconds;
    opening.worstWallMs = Since(start) - graphics.LastFrame().deviceWallSeconds * 1000;
    return opening;
}

Opening OpenPostcard(driver::Driver& driver, PostcardEvent& event) {
    PostcardEventScreenSettings settings = LoadScreen(event);
    return OpenTimed(driver, [&] {
        if (!driver::Windows(driver).Open<PostcardEventScreenVc>(std::move(settings))) {
            throw std::runtime_error("the event screen did not open");
        }
    });
}

PostcardEventScreenVc* TopPostcardScreen(driver::Driver& driver) {
    return dynamic_cast<PostcardEventScreenVc*>(driver::Windows(driver).GetTop());
}

/// The screen has handed the player the controls.
bool IsScreenIdle(driver::Driver& driver) {
    const PostcardEventScreenVc* screen = TopPostcardScreen(driver);
    return screen && driver::IsTopScreenReady() && screen->IsControlsWired() && !screen->IsUnlocking() &&
           !screen->IsWaitReward() && !screen->IsWaitTutorial();
}

/// The screen has played the step back and handed the player the controls.
bool IsIdle(driver::Driver& driver, const PostcardEvent& event) {
    return IsScreenIdle(driver) && !event.Progress().ProgressHasUnwatchedStep();
}

/// Closes whatever stands over the main menu, the screen last.
void CloseToTheMenu(driver::Driver& driver) {
    for (int tries = 0; tries < 20 && driver::TopScreen() != "main_screen"; ++tries) {
        driver::Windows(driver).Back();
        driver.Wait(1);
    }
}

/// The next `count` tiles of the current stage: won as levels in own-levels mode, paid for with keys in keys mode,
/// where the screen buys them when it opens.
void TakeTiles(PostcardEvent& event, size_t count) {
    PostcardEventProgressController& progress = event.Progress();
    const uint32_t stage = progress.CurrentStageIndex();
    const PostcardEventBalanceStage& levels = progress.Balance()->stages.at(stage);
    uint32_t price = 0;
    for (const PostcardEventBalanceLevel& level : levels.levels) {
        if (count == 0) break;
        if (progress.IsLevelComplete(stage, level.levelId)) continue;
        --count;
        if (event.IsThroughProgress()) {
            price += level.unlock;
            continue;
        }
        events::EventPlayRequest request;
        request.eventType = Constants::Common::EventTypeId;
        request.eventId = event.EventId();
        request.levelId = level.levelId;
        request.progress = 1;
        progress.LevelCompleted(request, 20);
    }
    if (event.IsThroughProgress()) {
        progress.Currency().SetCurrency(price, true);
    }
}

struct Run {
    Vec2Int size;
    bool keys = false;
};

/// Opens the screen on the step just taken and replays it to its end, with the popups that it opens on the way
/// closed as a player would; gives the frames of the whole of it.
Opening OpenAndReplay(driver::Driver& driver, PostcardEvent& event) {
    Opening opening = OpenPostcard(driver, event);
    bool hasPressedPlay = false;
    Ref<PostcardLevelView> bought;
    Replay(
        driver, opening,
        [&] {
            // A tile bought with the Play button leaves its step to the next opening, as a stage's own does not: its
            // purchase ends with the keys' flight and the tile's hiding.
            if (hasPressedPlay) {
                const PostcardEventScreenVc* screen = TopPostcardScreen(driver);
                return IsScreenIdle(driver) && !(bought && bought->IsHiding()) && screen->Wallet() &&
                       !screen->Wallet()->IsAnimating();
            }
            if (IsIdle(driver, event)) {
                // A single tile that the keys pay for waits for the Play button.
                PostcardEventScreenVc* screen = TopPostcardScreen(driver);
                if (!event.IsThroughProgress() || event.Progress().Currency().CurrentBalance() == 0 ||
                    !screen->SelectedLevelView())
                    return true;
                hasPressedPlay = true;
                bought = screen->SelectedLevelView();
                screen->OnPlayButtonClick();
                return false;
            }
            // The reward popup: the row pages on once it is closed.
            if (!TopPostcardScreen(driver) && driver::IsTopScreenReady() && driver::TopScreen() != "main_screen") {
                driver::Windows(driver).Back();
            }
            return false;
        },
        kMostReplayFrames);
    return opening;
}

void Report(benchmark::State& state, const std::vector<Opening>& openings, std::string_view what,
            std::vector<std::string>& misses) {
    std::vector<double> frames;
    double open = 0;
    bool allEnded = true;
    for (const Opening& opening : openings) {
        frames.insert(frames.end(), opening.frames.begin(), opening.frames.end());
        open = std::max(open, opening.openMs);
        allEnded = allEnded && opening.hasEnded;
    }
    const double p99 = Percentile99(frames);
    state.counters[fmt::format("{}_open_ms_max", what)] = open;
    state.counters[fmt::format("{}_p99_ms", what)] = p99;
    state.counters[fmt::format("{}_max_ms", what)] = frames.empty() ? 0 : *std::ranges::max_element(frames);
    state.counters[fmt::format("{}_frames", what)] = static_cast<double>(frames.size());
    if (open > kMostOpenMs) misses.push_back(fmt::format("{} opens in {:.1f} ms", what, open));
    if (p99 > kMostFrameMs)
        misses.push_back(fmt::format("{} runs {:.2f} ms a frame at the 99th percentile", what, p99));
    if (!allEnded) misses.push_back(fmt::format("a {} did not end", what));
}

/// The postcard event screen on the whole game, on the back end's event of the mode's week, after the sessions in
/// which a new player meets it: the game's processor time of each opening (the call and its first frame, the package
/// already loaded, as the UI sub-controller has it) and of each frame of the step that it plays back. Three stages
/// in turn: one tile (a won level, or keys for one), then the rest of the stage, whose completion plays the burst of
/// particles, the sheen, the counter, the reward popup and the paging to the next card. The aims are 33 ms to open
/// and 4 ms a frame at the 99th percentile.
void OpenAndReplayTiles(benchmark::State& state, Run run) {
    bench::InFreshFolder("postcard-bench", [&](const fs::path& folder) {
        driver::DriverOptions options = Options(folder, run.size, false);
        options.date = StartOf(run.keys);
        const std::unique_ptr<driver::Driver> driver = LaunchWithTheEventLive(options);
        PostcardEvent& event = LiveEvent();
        if (event.IsThroughProgress() != run.keys) throw std::runtime_error("the week's event is of the other mode");
        // The tutorial is the first opening's, measured apart.
        PostcardController::Instance()->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
        Problems::Clear();
        std::vector<Opening> tiles;
        std::vector<Opening> stages;
        for (auto _ : state) {
            const PostcardEventBalanceStage& stage =
                event.Progress().Balance()->stages.at(event.Progress().CurrentStageIndex());
            TakeTiles(event, 1);
            tiles.push_back(OpenAndReplay(*driver, event));
            CloseToTheMenu(*driver);
            TakeTiles(event, stage.levels.size());
            stages.push_back(OpenAndReplay(*driver, event));
            CloseToTheMenu(*driver);
        }
        std::vector<std::string> misses;
        Report(state, tiles, "tile", misses);
        Report(state, stages, "stage", misses);
        state.counters["stages_done"] = event.Progress().CurrentStageIndex();
        // What the screens could not find or build: a frame that skips its work is no measure of it.
        for (const std::string& problem : Problems::All()) misses.push_back("problem: " + problem);
        // The figures stay in the report beside what missed.
        if (!misses.empty()) {
            fmt::print(stderr, "{} {}x{}: missed: {}\n", run.keys ? "keys" : "own levels", run.size.x, run.size.y,
                       fmt::join(misses, "; "));
            sMissedTheAim = true;
        }
    });
}

/// The worst frame by the clock of one first opening, drawn at three pixels a point, where vector pictures are
/// painted the first time that they show: the holiday's, on its sample of the winter scene as PreparationScreenBench
/// opens it, or the postcard's on the live event, its tutorial popup over it included. Nothing painted before counts.
Opening OpenFirst(Vec2Int size, bool holiday) {
    Opening opening;
    bench::InFreshFolder("postcard-first-bench", [&](const fs::path& folder) {
        SvgPaintCache::Shared().Clear();
        driver::DriverOptions options = Options(folder, size, true);
        options.date = StartOf(false);
        const std::unique_ptr<driver::Driver> driver =
            holiday ? std::make_unique<driver::Driver>(options) : LaunchWithTheEventLive(options);
        Graphics& graphics = driver->GetHost().GetGraphics();
        graphics.Capture();
        graphics.SetDrawing(true);
        if (holiday) {
            driver->Execute("progress 13");
            namespace sample = driver::preparation_sample;
            const BundlePtr bundle = sample::LoadBundle(sample::kWinter);
            auto& event = sample::MakeEvent(sample::kWinter, 6, 5);
            preparation::EventPreparationScreenSettings settings = sample::LoadScreen(*bundle, event);
            opening = OpenTimed(*driver, [&] {
                driver::Windows(*driver).Open<preparation::EventPreparationScreenController>(std::move(settings));
            });
        } else {
            opening = OpenPostcard(*driver, LiveEvent());
        }
        Replay(*driver, opening, [] { return false; }, 3 * 60);
        graphics.SetDrawing(false);
    });
    return opening;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The first opening of each screen, by turns, several times over: one opening's wall time is noise on a shared
/// machine, and its median is not. The aim is the postcard's median within twice the holiday's.
void FirstOpening(benchmark::State& state, Vec2Int size) {
    const std::string device = fmt::format("{}x{}", size.x, size.y);
    for (auto _ : state) {
        std::vector<double> holiday, postcard, postcardOpen;
        for (int round = 0; round < kFirstOpenings; ++round) {
            holiday.push_back(OpenFirst(size, true).worstWallMs);
            const Opening opening = OpenFirst(size, false);
            postcard.push_back(opening.worstWallMs);
            postcardOpen.push_back(opening.openMs);
        }
        const double ratio = Median(postcard) / Median(holiday);
        state.counters["first_open_ms"] = Median(postcardOpen);
        state.counters["holiday_worst_wall_ms"] = Median(holiday);
        state.counters["postcard_worst_wall_ms"] = Median(postcard);
        state.counters["against_holiday"] = ratio;
        if (ratio > kMostFirstOpeningRatio) {
            fmt::print(stderr,
                       "first opening {}: missed: the worst frame's median is {:.1f} ms, {:.1f} times the "
                       "holiday's {:.1f} ms (postcard {:.1f}, holiday {:.1f})\n",
                       device, Median(postcard), ratio, Median(holiday), fmt::join(postcard, " "),
                       fmt::join(holiday, " "));
            sMissedTheAim = true;
        }
    }
}

const bool kRegistered = [] {
    const std::pair<const char*, Vec2Int> sizes[] = {{"phone", {390, 844}}, {"tablet", {820, 1180}}};
    for (const auto& [device, size] : sizes) {
        for (const bool keys : {false, true}) {
            const std::string name = fmt::format("OpenAndReplayTiles/{}_{}", keys ? "keys" : "own_levels", device);
            benchmark::RegisterBenchmark(
                name.c_str(),
                [size, keys](benchmark::State& state) { OpenAndReplayTiles(state, {.size = size, .keys = keys}); })
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
        const std::string name = fmt::format("FirstOpening/{}", device);
        benchmark::RegisterBenchmark(name.c_str(), [size](benchmark::State& state) { FirstOpening(state, size); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace veltrix

// A missed aim fails the program, not only its report.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return veltrix::sMissedTheAim ? 1 : 0;
}
