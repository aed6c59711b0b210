#pragma once

namespace veltrix::soak {

/// Of an event type's live events with a balance, the first that `isPlayable` takes, or else one that the player has
/// completed: a completed event is finished at once, and stays until its finish popup has shown.
template <class Controller, class Playable>
auto* HeldEventOf(Controller* controller, Playable isPlayable) {
    decltype(controller->LiveEvents().front().get()) completed = nullptr;
    if (!controller) return completed;
    for (const auto& event : controller->LiveEvents()) {
        if (!event || !event->Progress().Balance()) continue;
        if (isPlayable(*event)) return event.get();
        if (!completed && event->Progress().IsComplete()) completed = event.get();
    }
    return completed;
}

}  // namespace veltrix::soak
