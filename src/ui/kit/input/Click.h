#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace veltrix::kit {

/// Plays the button sound.
void PlayClick();
/// Then calls back, once, even if the sound is missing, refused or cut short.
void PlayClick(Action onFinished);
/// Keeps input locked while the sound plays. The lock is released before `then` runs, and also if its owner is gone.
/// A back key pressed meanwhile is pressed again after `then`, so that it reaches what `then` opened. `beforeClick`
/// runs under the lock, before the sound starts.
void PlayClickWithLock(std::string placement, Action then, const Action& beforeClick = {});

/// For `OnTap`: the sound, and at once the action.
Action WithClick(Action action);

}  // namespace veltrix::kit
