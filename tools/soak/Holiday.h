#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace veltrix::preparation {
class PreparationEvent;
}

namespace veltrix::soak {

class Monkey;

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
};

/// Where the second state falls short of the first or goes beyond it: `levelsWon` is how many of the event's levels
/// can have been won between them.
std::optional<std::string> HolidayShortfall(const HolidayState& before, const HolidayState& after, int levelsWon);

/// The live holiday event of the default levels mode that takes progress, if any.
preparation::PreparationEvent* PlayableHoliday();

/// Takes a player through the holiday's levels to a won step whose items the event screen has not shown, opens the
/// screen and watches its step animation a frame at a time to its end, where the field must show every item that the
/// stored steps give; then hands over to the monkey.
class StepAnimationWatch {
public:
    /// The next line to run.
    std::string Next(Monkey& monkey);
    /// A fault seen at the end of the animation.
    std::optional<std::string> Look();

    bool IsWatching() const { return _phase == Phase::Watching; }
    /// The frames watched so far.
    int Frames() const { return _frames; }
    /// Whether the animation ended since the last call.
    bool TakeEnded() { return std::exchange(_hasEnded, false); }

private:
    enum class Phase { Reaching, Watching, Done };

    Phase _phase = Phase::Reaching;
    int _frames = 0;
    int _reportsWithoutHoliday = 0;
    bool _hasSeenScreen = false;
    bool _hasEnded = false;
    std::optional<std::string> _fault;
};

/// Steps won that the event screen has not shown yet.
bool HasUnshownStep(preparation::PreparationEvent& event);

/// `holiday play` starts the event's next level as its Play button does, and runs until the board takes input;
/// `holiday open` opens the event screen as its banner does, where the step animation of new progress runs.
void RunHolidayCommand(const std::string& what);

}  // namespace veltrix::soak
