#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Input.h"

union SDL_Event;

namespace veltrix::engine {

/// Feeds a window's mouse, touch and keyboard events to `Input`. The mouse is a finger and Escape is back.
class WindowInput {
public:
    static constexpr int kMouseTouchId = 0;

    /// `windowSize` is in the units of mouse positions. Other kinds of event are ignored.
    void Feed(const SDL_Event& event, Vec2 windowSize);

private:
    void FeedFinger(const SDL_Event& event, TouchPhase phase);

    Vec2 _mouse;
    /// The system's device and finger numbers, to the small ids that the game sees.
    std::map<std::pair<int64_t, int64_t>, int> _fingers;
};

}  // namespace veltrix::engine
