#pragma once

#include <string>
#include <vector>

#include "engine/tween/ClipPlayer.h"

namespace veltrix::screens {

/// Plays a named clip of one of several animated hands; for controls and clip cues to call.
class TutorialHandPlayer final : public Component {
public:
    struct Hand {
        Ref<ClipPlayer> skeleton;
        std::string animation;
        bool loop = false;
        bool activateObject = true;
    };

    explicit TutorialHandPlayer(std::vector<Hand> hands = {}) : _hands(std::move(hands)) {}

    void PlayHand() { PlayHandAt(0); }
    /// Does nothing for a hand that is missing or incomplete.
    void PlayHandAt(int index);

private:
    std::vector<Hand> _hands;
};

}  // namespace veltrix::screens
