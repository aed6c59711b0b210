#pragma once

#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::events_ui {

/// A kit button bound to one event, whose colours come from that event's theme. Until `EventInitialize` it draws no
/// state at all, so a press before the popup knows its event cannot flash the app's colours.
class CommonEventsAnimatedButton : public kit::QuilAnimatedButton {
public:
    /// Set on the template for a button that needs no event, or whose event is known when it is built.
    bool isInitializeOnStart = false;

    /// Binds an event style to the event, then lays the button out in its normal look.
    void EventInitialize(uint32_t eventType, uint32_t eventId);
    bool IsEventInitialized() const { return _isEventInitialized; }

protected:
    void Start() override;
    void EnsureInitialized() override;
    bool AnimatesPresses() const override { return _isEventInitialized && QuilAnimatedButton::AnimatesPresses(); }

private:
    bool _isEventInitialized = false;
};

/// An event's icon button: only its background takes the event's colour, and it shrinks while pressed.
class CommonEventsIconButton final : public CommonEventsAnimatedButton {
public:
    CommonEventsIconButton();

    void Initialize() override;
    void UpdateStyle(kit::QuilButtonState state) override;
    using CommonEventsAnimatedButton::UpdateStyle;
    /// An icon keeps the size that its template gave it.
    void UpdateLayout() override {}

protected:
    void CacheDefaultColors() override;
};

/// Shrinks an icon to 0.9 in 0.15 s on a press and grows it back in 0.3 s, keeping a mirrored icon mirrored, while
/// its background alone changes colour. A release cut short still ends at full size.
class CommonEventsIconButtonAnimation final : public kit::QuilButtonScaleAnimation {
public:
    explicit CommonEventsIconButtonAnimation(const kit::QuilButtonScaleAnimationSettings& settings = {})
        : kit::QuilButtonScaleAnimation(settings) {}

    Sequence UpdateColors(kit::QuilAnimatedButton& button, kit::QuilButtonState state, float duration,
                          bool instant) override;
};

}  // namespace veltrix::events_ui
