#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace veltrix::widgets {

/// Calls one of the two, once: `completed` at the tween's end, or `stopped` if it is killed before that.
inline void OnCompleteOrStop(const Tween& tween, Action completed, Action stopped) {
    const auto isComplete = std::make_shared<bool>(false);
    const auto complete = [isComplete, completed] {
        *isComplete = true;
        completed();
    };
    const auto kill = [isComplete, stopped] {
        if (!*isComplete) stopped();
    };
    tween.OnComplete({Owner::Forever(), complete}).OnKill({Owner::Forever(), kill});
}

}  // namespace veltrix::widgets
