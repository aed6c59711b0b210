#pragma once

#include <cstdint>

namespace veltrix::events {

/// Which events of a type may show their promo popup on the start screen.
enum class EventPromoPopupShowMode : uint8_t { Disabled, FirstEventOnly, EveryEvent };

/// The rule every event type applies before it offers an event's promo popup on the start screen; each type says
/// what its own terms mean for the event at hand.
struct EventPromoPopupGate {
    /// The event runs and its screens can open.
    bool isReady = false;
    /// Its promo popup or its event screen was shown before.
    bool isSeen = false;
    EventPromoPopupShowMode mode = EventPromoPopupShowMode::Disabled;
    /// Some event of the type showed its promo popup already.
    bool isTypePromoShown = false;
    /// A gradual lock that the player is shown has not opened, or its banner animation is still to play.
    bool isGradualHeld = false;
    /// The event is ending or over.
    bool isGone = false;

    bool CanShow() const {
        if (!isReady || isSeen || mode == EventPromoPopupShowMode::Disabled) return false;
        if (mode == EventPromoPopupShowMode::FirstEventOnly && isTypePromoShown) return false;
        return !isGradualHeld && !isGone;
    }
};

}  // namespace veltrix::events
