#include "soak/Holiday.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/BoardPlay.h"
#include "driver/Driver.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/preparation/EventPreparationController.h"

namespace veltrix::soak {

using preparation::LevelsMode;
using preparation::PreparationEvent;
using State = preparation::PreparationEventState;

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
