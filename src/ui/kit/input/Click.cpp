#include "ui/kit/input/Click.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "sound/PlaybackController.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::kit {
namespace {

using sound::PlaybackController;

constexpr const char* kClickSound = "button_click";
/// No click is longer, but other buttons' clicks could keep the wait going.
constexpr double kLongestClick = 0.5;

/// The sound engine reports only a sound that ends by itself.
Routine CallWhenSilent(Action action) {
    const double deadline = Time::RealNow() + kLongestClick;
    do {
        co_await NextFrame();
    } while (PlaybackController::GetPlayingSounds(kClickSound) > 0 && Time::RealNow() < deadline);
    action();
}

/// A back key pressed while a click holds the input belongs to what the click opens, which may be a desktop module's
/// own screen: let through, it would go to the window under that screen.
struct HeldBackKey {
    std::unique_ptr<Object> life = std::make_unique<Object>();
    bool isPressed = false;

    void Hold() {
        Engine::EveryFrame(FramePhase::Input, {life.get(), [this] { isPressed |= Input::ConsumeBack(); }});
    }
    /// Presses it again, for the next frame.
    void Release() {
        life.reset();
        if (std::exchange(isPressed, false)) Input::FeedBack();
    }
};

}  // namespace

void PlayClick() {
    PlaybackController::PlaySound(kClickSound);
}

void PlayClick(Action onFinished) {
    const auto pending = std::make_shared<Action>(std::move(onFinished));
    const Action once(Owner::Forever(), [pending] { std::exchange(*pending, {})(); });
    PlaybackController::PlaySound(kClickSound, 0, 1, once);
    StartRoutine(Owner::Forever(), CallWhenSilent(once));
}

void PlayClickWithLock(std::string placement, Action then, const Action& beforeClick) {
    const auto back = std::make_shared<HeldBackKey>();
    back->Hold();
    const auto finish = [lock = InputLocker::Lock(std::move(placement)), then, back] {
        lock.Unlock();
        then();
        back->Release();
    };
    if (beforeClick) beforeClick();
    PlayClick({Owner::Forever(), finish});
}

Action WithClick(Action action) {
    const auto click = [action] {
        PlayClick();
        action();
    };
    return {action.Lifetime(), click};
}

}  // namespace veltrix::kit
