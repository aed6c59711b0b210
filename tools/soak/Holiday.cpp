#include "soak/Holiday.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/BoardPlay.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/screen/EventPreparationScreenView.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "soak/Monkey.h"

namespace veltrix::soak {

using preparation::LevelsMode;
using preparation::PreparationEvent;
using State = preparation::PreparationEventState;

namespace {

/// A level's moves a few at a time: a whole level can take longer than the lock that the playthrough watches for.
constexpr const char* kSolve = "solve 10";

/// Enough for the event to start a few core levels in.
constexpr int kReportsWithoutHoliday = 100;

/// Longer than any step animation, the tutorial over it included.
constexpr int kWatchFrames = 60 * 60;

/// The event screen when it is on top.
preparation::EventPreparationScreenController* TopEventScreen() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows ? dynamic_cast<preparation::EventPreparationScreenController*>(windows->GetTop()) : nullptr;
}

/// The step animation is over once the screen hands the player its controls back.
bool IsScreenIdle(const preparation::EventPreparationScreenController& screen) {
    const preparation::EventPreparationScreenView* view = screen.View();
    return view && view->ActionButton() && view->ActionButton()->IsInteractable() && driver::IsTopScreenReady();
}

/// Where the items that the field shows differ from those of the steps stored as shown.
std::optional<std::string> FieldShortfall(const preparation::EventPreparationScreenController& screen) {
    const preparation::EventPreparationScreenView* view = screen.View();
    const preparation::EventPreparationItemsContainer* container = view ? view->ItemsContainer() : nullptr;
    if (!container || !screen.Strategy()) return std::nullopt;
    // The lighting steps tint the scene rather than show a picture of their own.
    const auto isObject = [](const preparation::EventPreparationItem* item) {
        return item->Settings().animationType != preparation::AnimationType::Lighting;
    };
    std::set<uint32_t> shown;
    std::set<uint32_t> objects;
    for (const preparation::EventPreparationItem* item : container->Items()) {
        if (!isObject(item)) continue;
        objects.insert(item->Settings().id);
        const Image* image = item->GetImage();
        if (item->GetNode()->IsActiveInHierarchy() && image && image->GetColor().a > 0.5f) {
            shown.insert(item->Settings().id);
        }
    }
    std::set<uint32_t> expected;
    for (const uint32_t id :
         preparation::EventPreparationScreenHelper::GetOpenedItemsIds(*screen.Strategy()->Settings().Event)) {
        if (objects.contains(id)) expected.insert(id);
    }
    if (shown == expected) return std::nullopt;
    std::string missing;
    std::string extra;
    for (const uint32_t id : expected) {
        if (!shown.contains(id)) missing += fmt::format(" {}", id);
    }
    for (const uint32_t id : shown) {
        if (!expected.contains(id)) extra += fmt::format(" {}", id);
    }
    return fmt::format("after the step animation the field lacks items [{} ] and shows items [{} ] at progress {}",
                       missing, extra, screen.Strategy()->Settings().Event->LastAwardedEventProgress());
}

}  // namespace

bool HasUnshownStep(PreparationEvent& event) {
    const preparation::SegmentBalance* segment = event.GetSegmentBalance();
    // Once the finish popup has shown, a won event replays nothing.
    if (!segment || event.EventData().Fields().needSkipFinishPopup) return false;
    const int from = event.EventData().GetLastAwardedEventProgress();
    const int to = event.EventProgress() + (event.EventData().IsWin() ? 1 : 0);
    return std::ranges::any_of(segment->rewardsInfo, [&](const preparation::RewardInfo& step) {
        return from <= step.eventProgressTo && step.eventProgressTo < to;
    });
}

std::string StepAnimationWatch::Next(Monkey& monkey) {
    const std::string screen = driver::TopScreen();
    const bool isReady = driver::IsTopScreenReady();
    if (_phase == Phase::Reaching) {
        PreparationEvent* holiday = PlayableHoliday();
        // The core levels lead to the event, which starts a few levels in.
        if (!holiday) {
            // Or it has been won and has gone.
            if (++_reportsWithoutHoliday > kReportsWithoutHoliday) _phase = Phase::Done;
            if (driver::IsBoardReady() && isReady) return kSolve;
            return isReady && screen == "main_screen" ? "start" : monkey.Next();
        }
        if (holiday->EventData().IsWin() && !HasUnshownStep(*holiday)) {
            _phase = Phase::Done;
            return monkey.Next();
        }
        const bool isOnMenu = isReady && (screen == "main_screen" || screen == "win_screen");
        if (isOnMenu && HasUnshownStep(*holiday)) {
            _phase = Phase::Watching;
            return "holiday open";
        }
        if (screen == "ge_screen" && HasUnshownStep(*holiday)) {
            // The monkey's own way in.
            _phase = Phase::Watching;
        } else if (driver::IsBoardReady() && isReady) {
            return kSolve;
        } else if (isOnMenu && !holiday->EventData().IsWin()) {
            return "holiday play";
        } else {
            return monkey.Next();
        }
    }
    if (_phase == Phase::Watching) {
        // The tutorial opens over the screen the first time, and the animation waits behind it.
        if (screen == "events_tutorial_common") return monkey.Next();
        const preparation::EventPreparationScreenController* top = TopEventScreen();
        _hasSeenScreen = _hasSeenScreen || top;
        // Until the screen has opened, its loading screen or a popup may stand in its way.
        const bool isOver = top ? IsScreenIdle(*top) : _hasSeenScreen && isReady;
        if (!isOver && ++_frames < kWatchFrames) return "wait 0.02";
        _phase = Phase::Done;
        _hasEnded = true;
        if (!isOver) {
            _fault = fmt::format("the step animation still runs after {} frames", _frames);
        } else if (PreparationEvent* holiday = PlayableHoliday();
                   holiday && !holiday->EventData().IsWin() && HasUnshownStep(*holiday)) {
            // A won event's last step counts as new until its finish popup has shown.
            _fault = fmt::format("the step animation ended with the steps up to {} left to show, at progress {}",
                                 holiday->EventData().GetLastAwardedEventProgress(), holiday->EventProgress());
        } else if (top) {
            // A won event's finish popup stands over the screen instead.
            _fault = FieldShortfall(*top);
        }
    }
    return monkey.Next();
}

PreparationEvent* PlayableHoliday() {
    preparation::EventPreparationController* controller = preparation::EventPreparationController::Instance();
    if (!controller) return nullptr;
    for (PreparationEvent* event : controller->LiveEvents()) {
        const State state = event->EventData().State();
        if ((state == State::Active || state == State::Completed) && event->IsBalancePrepared() &&
            event->EventData().GetLevelsMode() == LevelsMode::Default) {
            return event;
        }
    }
    return nullptr;
}

HolidayState HolidayState::Read() {
    HolidayState state;
    PreparationEvent* event = PlayableHoliday();
    if (!event) return state;
    state.eventId = event->EventId();
    state.progress = event->EventProgress();
    state.shown = event->EventData().GetLastAwardedEventProgress();
    state.isWon = event->EventData().IsWin();
    const auto& awards = event->Config().awards;
    const auto award = std::ranges::min_element(awards, {}, &events::MasterConfigEventAward::value);
    const awards::AwardsManager* manager = awards::AwardsManager::Instance();
    if (award != awards.end() && manager && manager->DataManager()) {
        for (const awards::AwardEventPtr& held : manager->DataManager()->Data().eventModels) {
            if (held && held->awardId == award->awardId) ++state.awards;
        }
    }
    return state;
}

std::string HolidayState::Text() const {
    return fmt::format("{} {} {} {} {}", eventId, progress, shown, isWon ? 1 : 0, awards);
}

std::optional<HolidayState> HolidayState::Parse(const std::string& text) {
    HolidayState state;
    int isWon = 0;
    if (std::sscanf(text.c_str(), "%u %d %d %d %d", &state.eventId, &state.progress, &state.shown, &isWon,
                    &state.awards) != 5) {
        return std::nullopt;
    }
    state.isWon = isWon != 0;
    return state;
}

std::optional<std::string> HolidayShortfall(const HolidayState& before, const HolidayState& after, int levelsWon) {
    if (after.awards > 1) return fmt::format("the holiday's award is held {} times", after.awards);
    if (after.eventId != 0 && after.isWon && after.awards == 0) return std::string("a won holiday without its award");
    if (after.shown > after.progress) {
        return fmt::format("holiday items of step {} shown at progress {}", after.shown, after.progress);
    }
    // Another event, or none: there is nothing to compare.
    if (before.eventId == 0 || after.eventId != before.eventId) return std::nullopt;
    if (after.progress < before.progress) {
        return fmt::format("holiday progress {} after {}", after.progress, before.progress);
    }
    if (after.progress > before.progress + levelsWon) {
        return fmt::format("holiday progress {} after {} with at most {} levels won", after.progress, before.progress,
                           levelsWon);
    }
    if (after.shown < before.shown) return fmt::format("holiday items of {} shown after {}", after.shown, before.shown);
    if (before.isWon && !after.isWon) return std::string("the holiday's win was lost");
    if (after.awards < before.awards) return std::string("the holiday's award was lost");
    return std::nullopt;
}

void RunHolidayCommand(const std::string& what) {
    PreparationEvent* event = PlayableHoliday();
    if (!event) throw std::runtime_error("no holiday event to play");
    if (what == "open") {
        if (!event->Controller().Ui().OpenEventScreen(event->EventId(), "banner", false)) {
            throw std::runtime_error("the holiday's screen did not open");
        }
        return;
    }
    if (what != "play") throw std::invalid_argument("holiday play or holiday open");
    if (event->EventData().IsWin()) throw std::runtime_error("the holiday is won");
    event->ProgressStrategy().RequestLevel({});
}

}  // namespace veltrix::soak
