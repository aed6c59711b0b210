#pragma once

#include "engine/base/Object.h"

namespace veltrix::game_services {

/// The achievements of the platform's game service.
class IAchievementsWrapper {
public:
    virtual ~IAchievementsWrapper() = default;

    virtual bool AchievementsEnabled() const = 0;
    /// Counts one correctly released arrow.
    virtual void IncrementCoreActions() = 0;
    virtual void ShowAchievementsUI() = 0;
};

/// Bound while there are no achievements.
class DummyAchievementsWrapper final : public Object, public IAchievementsWrapper {
public:
    bool AchievementsEnabled() const override { return false; }
    void IncrementCoreActions() override {}
    void ShowAchievementsUI() override {}
};

}  // namespace veltrix::game_services
