/*
 * Turns the window library's mouse, touch and keyboard events into calls on `Input`. `Feed` sorts
 * an event by its type, and positions pass through `ToScreen`, which scales them to the screen and
 * turns the y axis over. The mouse keeps one fixed touch id, while each finger holds an id of its
 * own in `_fingers` from its press to its release. `_mouse` outlives the event that set it, as a
 * turn of the wheel is reported there.
 */
#include "engine/host/WindowInput.h"

#include <SDL.h>

#include "engine/scene/Screen.h"

namespace veltrix::engine {
namespace {

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // Events count y downwards and the screen upwards: on a screen of 800 by 600, the fraction
    // (0.25, 0.25) becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

// No value tells `FeedKey` that the key edits nothing, so that it goes on to look for a paste.
std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_UP: return EditKey::Up;
        case SDLK_DOWN: return EditKey::Down;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // A held key sends repeats. Back takes only the first press, while the editing keys below
        // let repeats through, so a held Backspace goes on deleting.
        if (!event.repeat) Input::FeedBack();
    } else if (const auto editKey = EditKeyOf(key)) {
        Input::FeedKeyStroke({.key = *editKey});
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        // The library hands over memory that must go back through `SDL_free`, hence the deleter.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text && *text) Input::FeedKeyStroke({.text = text.get()});
    }
}

}  // namespace

void WindowInput::Feed(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _mouse = ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize);
            Input::FeedHover(_mouse);
            // Without the left button a motion is only a hover.
            if (event.motion.state & SDL_BUTTON_LMASK) Input::FeedTouch(kMouseTouchId, TouchPhase::Moved, _mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            _mouse = ToScreen(Vec2(event.button.x, event.button.y) / windowSize);
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::FeedTouch(kMouseTouchId, isDown ? TouchPhase::Began : TouchPhase::Ended, _mouse);
            }
            break;
        }
        case SDL_MOUSEWHEEL: Input::FeedWheel(_mouse, event.wheel.preciseY); break;
        case SDL_FINGERDOWN: FeedFinger(event, TouchPhase::Began); break;
        case SDL_FINGERMOTION: FeedFinger(event, TouchPhase::Moved); break;
        case SDL_FINGERUP: FeedFinger(event, TouchPhase::Ended); break;
        case SDL_KEYDOWN: FeedKey(event.key); break;
        case SDL_TEXTINPUT:
            if (event.text.text[0]) Input::FeedKeyStroke({.text = event.text.text});
            break;
        default: break;
    }
}

void WindowInput::FeedFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad moves the mouse, and its fingers are nowhere on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const std::pair key(finger.touchId, finger.fingerId);
    if (phase == TouchPhase::Began) {
        // The lowest id that no held finger has: with 1 and 3 taken, a new finger gets 2. Counting
        // starts above the mouse's id, so the two never meet.
        int id = kMouseTouchId + 1;
        while (std::ranges::any_of(_fingers, [&](const auto& entry) { return entry.second == id; })) ++id;
        _fingers.emplace(key, id);
    }
    const auto found = _fingers.find(key);
    // A move or release whose press was not recorded has no id and is dropped.
    if (found == _fingers.end()) return;
    Input::FeedTouch(found->second, phase, ToScreen({finger.x, finger.y}));
    // Only after the touch is fed, as `found` supplies its id; the id is then free for the next
    // finger.
    if (phase == TouchPhase::Ended) _fingers.erase(found);
}

}  // namespace veltrix::engine
