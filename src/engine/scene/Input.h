#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace veltrix::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is down. Positions are pixels from the screen's lower left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class EditKey { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End };

/// Typed text, or an editing key when the text is empty.
struct KeyStroke {
    std::string text;
    EditKey key = EditKey::Enter;
};

/// This frame's input. A touch is seen to begin in one frame and to end in a later one, however short it was.
class Input {
public:
    /// In the order in which they began.
    static const std::vector<Touch>& Touches();
    /// Of the latest touch, hover or wheel.
    static Vec2 PointerPosition();
    /// Notches; positive is away from the user.
    static float Wheel();
    static bool BackPressed();
    /// Whether back was pressed; nobody who asks later in this frame sees it.
    static bool ConsumeBack();
    static const std::vector<KeyStroke>& KeyStrokes();

    /// Set while a text field has the keyboard.
    static bool IsTextInputActive();
    static void SetTextInputActive(bool active);

    // For the host and the driver; what is fed shows from the next frame.
    static void FeedTouch(int id, TouchPhase phase, Vec2 position);
    static void FeedHover(Vec2 position);
    static void FeedWheel(Vec2 position, float notches);
    static void FeedBack();
    static void FeedKeyStroke(KeyStroke stroke);
    /// Cancels every touch that is down, as when focus is lost.
    static void CancelTouches();

private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace veltrix::engine
