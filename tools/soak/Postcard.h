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
    /// Awards of the event in the player's collection, the most copies of any one of them, the stages done, and the
    /// awards that the open tiles have earned: each is granted the moment its stage's last tile opens.
    int awards = 0;
    int mostCopies = 0;
    int stagesDone = 0;
    int awardsDue = 0;
    /// The player's hints and coins, which the stages' rewards add to, and what the rewards of the open tiles come to.
    int hints = 0;
    int coins = 0;
    int hintsDue = 0;
    int coinsDue = 0;

    static PostcardState Read();
    std::string Text() const;
    static std::optional<PostcardState> Parse(const std::string& text);
    /// The count of numbers in `Text`.
    static constexpr int kFields = 15;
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
    /// One that waits for a stage's end plays and watches the steps before it quietly, and in keys mode saves its
    /// keys until they pay for the rest of the stage, so that kills land in the stage's reward.
    explicit PostcardStepWatch(bool isForStageEnd) : _isForStageEnd(isForStageEnd) {}

    std::string Next(Monkey& monkey) override;
    /// "tile", with "stage" where the step ends a stage.
    std::string Holds() const override;

private:
    /// Starts watching the step that the screen shows next: quietly, where it is not the one waited for.
    void Watch(const postcard::PostcardEvent& event);

    bool _isForStageEnd = false;
    /// Every line asked for, and the ones asked for while no postcard ran.
    int _actions = 0;
    int _reports = 0;
    /// Taps on the Play button since the keys held last changed.
    int _buys = 0;
    int _keysAtBuy = -1;
    int _restarts = 0;
    bool _hasSkipped = false;
};

/// `postcard play` starts the event's next level as its Play button does; `postcard open` opens the event screen as
/// its banner does, where new tiles are played back and, in keys mode, the tiles that the keys pay for are bought.
void RunPostcardCommand(const std::string& what);

}  // namespace veltrix::soak
