#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "soak/StepWatch.h"

namespace veltrix::postcard {
class PostcardEvent;
}

namespace veltrix::soak {

/// What a player has of the running postcard event, in either of its modes: all of it must survive a kill, and none
/// of it may come twice.
struct PostcardState {
    /// 0 while no such event runs.
    uint32_t eventId = 0;
    bool isKeys = false;
    /// Tiles opened, by the event's counter and by its tile records; the two must agree.
    int tiles = 0;
    int tileRecords = 0;
    /// Keys held, keys ever earned, and the keys that the open tiles cost: what is held is what was earned less what
    /// was paid.
    int keys = 0;
    int keysEarned = 0;
    int keysPaid = 0;
    /// Awards of the event in the player's collection, the most copies of any one of them, and the stages done.
    int awards = 0;
    int mostCopies = 0;
    int stagesDone = 0;

    static PostcardState Read();
    std::string Text() const;
    static std::optional<PostcardState> Parse(const std::string& text);
    /// The count of numbers in `Text`.
    static constexpr int kFields = 10;
};

/// Where one state is unsound in itself, or the second falls short of the first or goes beyond it: `levelsWon` is
/// how many of the event's levels can have been won between them.
std::optional<std::string> PostcardShortfall(const PostcardState& before, const PostcardState& after, int levelsWon);

/// The live postcard event that takes progress, if any.
postcard::PostcardEvent* PlayablePostcard();

/// The postcard whose progress the player holds: the one that takes progress, or else one that the player has
/// completed, which is finished at once and stays until its finish popup has shown.
postcard::PostcardEvent* HeldPostcard();

/// Steps won or paid for that the event screen has not played back yet.
bool HasUnwatchedPostcardStep(postcard::PostcardEvent& event);

/// Takes a player through the postcard: a day on from the install, when the event is not live yet; then to a won
/// tile (own levels) or to keys enough for one (keys, won in core levels); then opens the screen and watches the
/// unlock, with the stage's reward where it completes one, a frame at a time to its end. Then hands over to the
/// monkey.
class PostcardStepWatch final : public StepWatch {
public:
    std::string Next(Monkey& monkey) override;

private:
    int _reports = 0;
    int _restarts = 0;
    bool _hasSkipped = false;
};

/// `postcard play` starts the event's next level as its Play button does; `postcard open` opens the event screen as
/// its banner does, where new tiles are played back and, in keys mode, the tiles that the keys pay for are bought.
void RunPostcardCommand(const std::string& what);

}  // namespace veltrix::soak
