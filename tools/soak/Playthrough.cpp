#include "soak/Playthrough.h"

#include <cerrno>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/container/ProjectContext.h"
#include "core/files/FileSeam.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Arguments.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiInspector.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/modes/GameModeController.h"
#include "levels/rules/BoardState.h"
#include "liveops/preparation/PreparationEvent.h"
#include "screens/store/StoreFrontController.h"
#include "soak/Damage.h"
#include "soak/Holiday.h"
#include "soak/Map.h"
#include "soak/Postcard.h"

namespace veltrix::soak {
namespace {

namespace fs = std::filesystem;
using core::ProjectContext;

/// Longer than any fade, load or ad; a screen that takes no input for this long never will.
constexpr double kLockSeconds = 90;
/// Scenes swap their windows within a frame or two.
constexpr double kEmptyStackSeconds = 10;
/// A popup closes at a tap on its buttons or a back; one that is still up after this many commands on top never will.
constexpr int kPopupCommands = 200;
/// Analytics may trail the change they explain by a frame or so.
constexpr int kLooksToExplain = 3;
// A grant may be announced only when its window closes, after its animation (the win screen's double coins).
constexpr double kSecondsToExplain = 5;
constexpr const char* kStorePrefix = "skeinway_storefront_";

int64_t Frames(double seconds) {
    return static_cast<int64_t>(seconds / driver::Driver::kFrameSeconds);
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : "; ") + text;
    return all;
}

}  // namespace

driver::DriverOptions GameOptions(const fs::path& dataFolder) {
    driver::DriverOptions options;
    options.host.dataFolder = dataFolder;
    options.host.language = "en";
    options.mode = HostMode::NoPixels;
    // The Winter Festival's default mode runs, with a postcard, a map and a tournament.
    options.date = DateTime::From(2026, 1, 3, 12);
    options.seed = 1;
    return options;
}

Playthrough::Playthrough(driver::DriverOptions options) : _options(std::move(options)) {}

Playthrough::~Playthrough() {
    Quit();
    if (_isDiskFull) core::FileSeam::SetInterceptor({});
}

driver::Driver& Playthrough::Game() {
    if (!_driver) Launch();
    return *_driver;
}

void Playthrough::Launch() {
    Quit();
    // What was done while the disk was full could not be kept, levels and coins alike.
    if (std::exchange(_hasBeenDiskFull, _isDiskFull)) {
        _levels = std::min(_levels, _levelsWhenFull);
        _coins = -1;
    }
    _driver = std::make_unique<driver::Driver>(_options);
    _driver->WatchFrames([this] { WatchFrame(); });
    // A full disk is announced to the game by its platform too.
    if (_isDiskFull) _driver->Execute(R"(native Stability {"free_bytes": 0})");
    ResetWatch();
}

void Playthrough::Quit() {
    if (!_driver) return;
    // The clock carries on into the next run.
    _options.date = DateTime::UtcNow();
    _driver.reset();
}

void Playthrough::Kill() {
    if (!_driver) return;
    _wasKilled = true;
    const fs::path data = DataFolder();
    const fs::path snapshot = data.string() + ".killed";
    fs::remove_all(snapshot);
    fs::copy(data, snapshot, fs::copy_options::recursive);
    Quit();
    // What the game said while it shut down belongs to no run that a player would see.
    Problems::Clear();
    fs::remove_all(data);
    fs::rename(snapshot, data);
}

void Playthrough::ResetWatch() {
    // A clean restart keeps every coin: only a kill may lose what had not been saved yet.
    if (std::exchange(_wasKilled, false)) _coins = -1;
    _unexplainedCoins = 0;
    _looksUnexplained = 0;
    _readyFrame = _stackFrame = Time::FrameCount();
    _longestEmptyStack = 0;
    _popupCommands.clear();
}

void Playthrough::WatchFrame() {
    const int64_t frame = Time::FrameCount();
    // A command that plays a whole level runs for longer than a lock may last, with input taken all along.
    if (Application::IsPaused() || driver::IsTopScreenReady()) _readyFrame = frame;
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    if (!windows || !windows->ScreenIds().empty() || Scenes::IsLoading()) _stackFrame = frame;
    _longestEmptyStack = std::max(_longestEmptyStack, frame - _stackFrame);
}

Json Playthrough::Run(const std::string& line) {
    _history.push_back(line);
    try {
        driver::Arguments arguments(line);
        const std::string command = arguments.HasMore() ? arguments.Word("command") : "";
        if (command == "restart") {
            Launch();
        } else if (command == "kill") {
            Kill();
            Launch();
        } else if (command == "purchase") {
            Purchase(arguments.Word("item"));
        } else if (command == "damage") {
            Kill();
            const fs::path file = DataFolder() / arguments.Word("file");
            DamageFile(file, ParseDamage(arguments.Word("damage")));
            // A lost save may take progress with it; that is the damage, not a fault.
            _levels = -1;
            Launch();
        } else if (command == "holiday") {
            PlayHoliday(arguments.Word("play or open"));
        } else if (command == "postcard" || command == "map") {
            PlayEvent(command, arguments.Word("play, open or buy"));
        } else if (command == "full-disk") {
            SetFullDisk(arguments.Word("on or off") == "on");
        } else if (command.empty() || command.starts_with('#')) {
        } else {
            return Game().Execute(line);
        }
        return {{"ok", true}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Playthrough::Purchase(const std::string& item) {
    driver::Driver& game = Game();
    driver::WaitForStartUp(game);
    // A player reaches the store only through the game's screens: never while a module's own screen, such as the
    // notice that their data was deleted, stands over the game.
    if (desktop::DesktopPlatform::Current().Overlays().Top()) throw std::runtime_error("a module's screen is up");
    auto& storeFront = ProjectContext::Require<screens::StoreFrontController>();
    const auto data = storeFront.GetItemById(kStorePrefix + item);
    if (!data) throw std::invalid_argument("no store item " + item);
    storeFront.StartPurchase({*data}, "");
    game.Wait(0.1);
    const std::optional<Vec2> buy = driver::FindTappable({"/Buy"});
    if (!buy) throw std::runtime_error("no purchase sheet for " + item);
    game.Tap(*buy);
}

void Playthrough::PlayHoliday(const std::string& what) {
    driver::Driver& game = Game();
    driver::WaitForStartUp(game);
    if (what == "start" || what == "look" || what == "step") {
        // Once the events have settled, if they bring one.
        try {
            game.WaitUntil([] { return PlayableHoliday() != nullptr; }, "the holiday", 3);
        } catch (const std::exception&) {
        }
        preparation::PreparationEvent* holiday = PlayableHoliday();
        if (what == "look") {
            // The event's screen when it has steps whose items it has not shown, as its banner opens it.
            if (holiday && holiday->EventProgress() > holiday->EventData().GetLastAwardedEventProgress()) {
                RunHolidayCommand("open");
            }
            return;
        }
        // A won step whose items the screen has not shown is opened from the menu, where the player is.
        if (what == "step" && holiday && HasUnshownStep(*holiday)) return;
        // The event's level when there is one to play, else the core level.
        if (!holiday || holiday->EventData().IsWin()) {
            game.Execute("start");
            return;
        }
        PlayHoliday("play");
        return;
    }
    if (desktop::DesktopPlatform::Current().Overlays().Top()) throw std::runtime_error("a module's screen is up");
    RunHolidayCommand(what);
    if (what != "play") return;
    // As `start` does: a popup over the level is the caller's to close.
    game.WaitUntil(
        [] {
            return driver::IsBoardReady() ||
                   (driver::IsTopScreenReady() && ui::WindowsManager::Current()->IsTopPopup());
        },
        "the holiday's level");
}

void Playthrough::PlayEvent(const std::string& command, const std::string& what) {
    driver::Driver& game = Game();
    driver::WaitForStartUp(game);
    if (desktop::DesktopPlatform::Current().Overlays().Top()) throw std::runtime_error("a module's screen is up");
    if (command == "postcard" && what == "buy") {
        const std::optional<Vec2> button = driver::FindTappable({"/PostcardPlayButton"});
        if (!button) throw std::runtime_error("the postcard's Play button takes no tap");
        game.Tap(*button);
        return;
    }
    if (command == "postcard") {
        RunPostcardCommand(what);
    } else {
        RunMapCommand(what);
    }
    if (what != "play") return;
    game.WaitUntil(
        [] {
            return driver::IsBoardReady() ||
                   (driver::IsTopScreenReady() && ui::WindowsManager::Current()->IsTopPopup());
        },
        "the event's level");
}

void Playthrough::SetFullDisk(bool isFull) {
    _isDiskFull = isFull;
    if (isFull) {
        if (!_hasBeenDiskFull) _levelsWhenFull = _levels;
        _hasBeenDiskFull = true;
        core::FileSeam::SetInterceptor([](core::FileOperation operation, const std::string&) -> core::FileVerdict {
            using enum core::FileOperation;
            if (operation != Write && operation != Move && operation != CreateDirectory) return {};
            return {.errorCode = ENOSPC, .writtenShare = 0.5};
        });
    } else {
        core::FileSeam::SetInterceptor({});
    }
    if (_driver)
        _driver->Execute(isFull ? R"(native Stability {"free_bytes": 0})" : R"(native Stability {"free_bytes": null})");
}

std::optional<int> Playthrough::Coins() const {
    const auto* inventory = ProjectContext::TryGetInstance<game_data::UserInventoryManager>();
    if (!inventory || !inventory->IsInitialized()) return std::nullopt;
    return inventory->GetItemCount(game_data::StoreFrontCurrencies::Coins);
}

std::optional<int> Playthrough::LevelsCompleted() const {
    const auto* profile = ProjectContext::TryGetInstance<game_data::GameProfileManager>();
    if (!profile || !profile->IsInitialized()) return std::nullopt;
    return static_cast<int>(profile->GetLevelsCompleted(game_data::GameMode::Default));
}

int Playthrough::SolvedArrows() const {
    if (!driver::IsBoardReady()) return -1;
    // A restart takes up the next core level again, not an event's level.
    using game_data::GameMode;
    const auto* modes = ProjectContext::TryGetInstance<game_services::GameModeController>();
    const GameMode mode = modes ? modes->ActualGameMode() : GameMode::Default;
    if (mode == GameMode::CorePreparation || mode == GameMode::CorePostcards || mode == GameMode::CoreMapsSimple)
        return -1;
    const board::GameBoard& board = driver::RequireBoard();
    return board.State().TotalArrows() - board.RemainingArrows();
}

std::optional<std::string> Playthrough::Look(bool isInBackground) {
    if (!_driver) return std::nullopt;
    // The player had their data deleted: what was lost went by their choice.
    if (const desktop::Overlay* overlay = desktop::DesktopPlatform::Current().Overlays().Top();
        overlay && overlay->id == "privacy_deleted") {
        _levels = _coins = -1;
    }
    if (const std::vector<std::string> problems = Problems::All(); !problems.empty()) {
        return "problems: " + Joined(problems);
    }

    int explained = 0;
    _events.clear();
    for (const desktop::AnalyticsEvent& event : _driver->Analytics().Take()) {
        _events.push_back(event.name + " " + event.json);
        if (event.name == "game_handled_exception") ++_handledExceptions;
        if (event.name == "g_got_game_currency") explained += ParseInt64(event.Param("coins_get")).value_or(0);
        if (event.name == "g_spent_game_currency") explained -= ParseInt64(event.Param("coins_spend")).value_or(0);
    }
    if (const std::optional<int> coins = Coins()) {
        if (*coins < 0) return fmt::format("a negative balance: {} coins", *coins);
        if (_coins >= 0) _unexplainedCoins += *coins - _coins - explained;
        if (_unexplainedCoins != 0 && _looksUnexplained == 0) _unexplainedSince = Time::RealNow();
        _looksUnexplained = _unexplainedCoins == 0 ? 0 : _looksUnexplained + 1;
        if (_looksUnexplained >= kLooksToExplain && Time::RealNow() - _unexplainedSince >= kSecondsToExplain)
            return fmt::format("{} coins came or went with no cause (now {})", _unexplainedCoins, *coins);
        _coins = *coins;
    }
    if (const std::optional<int> levels = LevelsCompleted()) {
        const bool isSetUp = !_history.empty() && _history.back().starts_with("progress");
        if (*levels < _levels && !isSetUp) return fmt::format("completed levels fell from {} to {}", _levels, *levels);
        _levels = *levels;
    }

    const int64_t frame = Time::FrameCount();
    // A desktop module's screen on top (a purchase waiting for its answer) takes the player's input itself.
    const bool isModuleUp = desktop::DesktopPlatform::Current().Overlays().Top() != nullptr;
    if (isInBackground || isModuleUp || driver::IsTopScreenReady()) _readyFrame = frame;
    if (frame - _readyFrame > Frames(kLockSeconds)) {
        return fmt::format("no input taken for {} s on {}", kLockSeconds, driver::TopScreen());
    }
    WatchFrame();
    if (std::exchange(_longestEmptyStack, 0) > Frames(kEmptyStackSeconds)) {
        return fmt::format("the window stack has been empty for {} s", kEmptyStackSeconds);
    }
    if (const std::optional<std::string> popup = StuckPopup()) {
        return fmt::format("the popup {} has taken {} commands on top and stayed up: nothing closes it", *popup,
                           kPopupCommands);
    }
    // The game asked to close; the player opens it again.
    if (Application::IsQuitRequested()) Launch();
    return std::nullopt;
}

std::optional<std::string> Playthrough::StuckPopup() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    if (!windows) return std::nullopt;
    const bool isTopPopup = windows->IsTopPopup();
    if (isTopPopup) _popups.insert(driver::TopScreen());
    // Counted while it stays in the stack, as the windows that it opens come and go over it, by the commands that
    // it took on top: a store opened from it may keep a player long.
    const std::string top = isTopPopup && driver::IsTopScreenReady() ? driver::TopScreen() : "";
    std::map<std::string, int> up;
    for (const std::string& id : windows->ScreenIds()) {
        if (_popups.contains(id)) up[id] = _popupCommands[id] + (id == top ? 1 : 0);
    }
    _popupCommands = std::move(up);
    for (const auto& [id, commands] : _popupCommands) {
        if (commands >= kPopupCommands) return id;
    }
    return std::nullopt;
}

std::optional<std::string> LookAtTheEnd(driver::Driver& game) {
    // A recording may end in the middle of a fade or a scene load.
    try {
        game.WaitUntil([] { return Application::IsPaused() || driver::IsTopScreenReady(); }, "input", 30);
    } catch (const std::exception&) {
        return fmt::format("{} takes no input", driver::TopScreen());
    }
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    if (!windows || windows->ScreenIds().empty()) return std::string("the window stack is empty");
    // A window that came back with its content gone leaves the tab bar alone on the screen.
    const std::vector<UiItem> items = InspectUi();
    const bool isFilled =
        std::ranges::any_of(items, [](const UiItem& item) { return item.path.find("TabBar") == std::string::npos; });
    if (!isFilled) return fmt::format("{} shows nothing but the tab bar", driver::TopScreen());
    return std::nullopt;
}

void WriteRecording(const fs::path& file, const std::vector<std::string>& lines, const std::string& fault) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "# " << fault << "\n";
    for (const std::string& line : lines) out << line << "\n";
}

std::optional<std::string> Replay(const fs::path& file, bool isTraced) {
    std::ifstream in(file);
    if (!in) return "cannot read " + file.string();
    const fs::path folder = fs::temp_directory_path() / fmt::format("veltrix-replay-{}", getpid());
    fs::remove_all(folder);
    std::optional<std::string> fault;
    {
        Playthrough playthrough(GameOptions(folder / "data"));
        int number = 0;
        for (std::string line; !fault && std::getline(in, line);) {
            ++number;
            if (IsBlank(line) || line.starts_with('#')) continue;
            // "must" marks a command that has to succeed.
            const bool isRequired = line.starts_with("must ");
            if (isRequired) line.erase(0, 5);
            const Json answer = playthrough.Run(line);
            if (isRequired && answer["ok"] != true) fault = "refused: " + answer.value("error", std::string());
            // An answer that carries more than its verdict, such as `ui` or `board`, in full.
            if (isTraced && answer.size() > 1 && answer["ok"] == true) std::cout << answer.dump() << "\n";
            if (isTraced) {
                const Json state = playthrough.Game().Execute("state");
                std::cout << fmt::format("{}: {} -> {} | {} {} ready={} overlay={} coins={}\n", number, line,
                                         answer["ok"] == true ? "ok" : answer.value("error", std::string()),
                                         state["screen"].dump(), state["stack"].dump(), state["ready"].dump(),
                                         state["overlay"].dump(), state["inventory"].value("Coins", -1));
            }
            if (!fault) fault = playthrough.Look();
            if (isTraced) {
                for (const std::string& event : playthrough.LookedAtEvents()) std::cout << "    " << event << "\n";
            }
            if (fault) *fault = fmt::format("{}:{}: {}: {}", file.string(), number, line, *fault);
        }
        if (!fault) {
            if (const std::optional<std::string> ending = LookAtTheEnd(playthrough.Game()))
                fault = fmt::format("{}: at the end: {}", file.string(), *ending);
        }
    }
    if (!fault && !Problems::All().empty()) fault = file.string() + ": at the end: " + Joined(Problems::All());
    Problems::Clear();
    fs::remove_all(folder);
    return fault;
}

}  // namespace veltrix::soak
