#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "soak/StepWatch.h"

namespace veltrix::preparation {
class PreparationEvent;
}

namespace veltrix::soak {

/// What a player has of the running holiday event that plays its own levels: all of it must survive a kill, and
/// none of it may come twice.
struct HolidayState {
    /// 0 while no such event runs.
    uint32_t eventId = 0;
    int progress = -1;
    /// The progress whose items the event screen has shown; the step animation moves it on.
    int shown = -1;
    bool isWon = false;
    /// Copies of the event's award in the player's collection.
    int awards = 0;

    static HolidayState Read();
    /// `eventId progress shown won awards`.
    std::string Text() const;
    static std::optional<HolidayState> Parse(const std::string& text);
    /// The count of numbers in `Text`.
    static constexpr int kFields = 5;
};

/// Where the second state falls short of the first or goes beyond it: `levelsWon` is how many of the event's levels
/// can have been won between them.
std::optional<std::string> HolidayShortfall(const HolidayState& before, const HolidayState& after, int levelsWon);

/// The live holiday event of the default levels mode that takes progress, if any.
preparation::PreparationEvent* PlayableHoliday();

/// Takes a player through the holiday's levels to a won step whose items the event screen has not shown, opens the
/// screen and watches its step animation a frame at a time to its end, where the field must show every item that the
/// stored steps give; then hands over to the monkey.
class StepAnimationWatch final : public StepWatch {
public:
    std::string Next(Monkey& monkey) override;

private:
    int _reportsWithoutHoliday = 0;
};

/// Steps won that the event screen has not shown yet.
bool HasUnshownStep(preparation::PreparationEvent& event);

/// `holiday play` starts the event's next level as its Play button does, and runs until the board takes input;
/// `holiday open` opens the event screen as its banner does, where the step animation of new progress runs.
void RunHolidayCommand(const std::string& what);

}  // namespace veltrix::soak
