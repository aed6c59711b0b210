#pragma once

#include "engine/scene/Node.h"

namespace veltrix::game_services {
class IAwardsInitializer;
}
namespace veltrix::kit {
class BadgeSmallBase;
}
namespace veltrix::platform {
class IQuilZendesk;
}

namespace veltrix::screens {

/// Shows a count on a badge, hidden below 1. It listens while enabled.
class BadgeCounter : public Component {
public:
    explicit BadgeCounter(kit::BadgeSmallBase* badge = nullptr) : _badge(badge) {}

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    /// The same count twice changes nothing.
    void ApplyCount(int32_t count);
    /// Also a count it had.
    void ShowCount(int32_t count);

    Ref<kit::BadgeSmallBase> _badge;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnEnabled() {}

    int32_t _lastValue = -1;
    bool _isSubscribed = false;
};

/// The player's unwatched awards.
class AwardsCounterController final : public BadgeCounter {
public:
    using BadgeCounter::BadgeCounter;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void UpdateCount();

    game_services::IAwardsInitializer* _awardsInitializer = nullptr;
};

/// Unwatched awards and unread help-desk messages together, as on the Me tab.
class MeCounterController final : public BadgeCounter {
public:
    using BadgeCounter::BadgeCounter;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void UpdateCount();

    game_services::IAwardsInitializer* _awardsInitializer = nullptr;
    platform::IQuilZendesk* _helpDesk = nullptr;
};

/// Unread help-desk messages. It expects the help desk wherever its badge exists.
class ZendeskCounterController final : public BadgeCounter {
public:
    using BadgeCounter::BadgeCounter;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnEnabled() override;
};

}  // namespace veltrix::screens
