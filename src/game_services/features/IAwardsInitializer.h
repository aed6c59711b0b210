#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/features/IAwardsFeature.h"

namespace veltrix::awards {
class AwardsManager;
}

namespace veltrix::game_services {

/// Starts the awards module, and keeps the set of features that give awards.
class IAwardsInitializer : public virtual core::IKInitialize {
public:
    virtual bool IsAwardsFeatureEnabled() const = 0;
    /// Null while the feature is off.
    virtual awards::AwardsManager* AwardsManager() const = 0;
    /// The callback hears of changes to the number of unwatched awards.
    virtual void Subscribe(Action callback) = 0;
    virtual void Unsubscribe(const Action& callback) = 0;
    virtual int32_t GetTotalUnwatched() const = 0;
    virtual void AddFeatureOptions(const IAwardsFeature& feature) = 0;
};

/// Bound while the awards are off.
class DummyAwardsInitializer final : public core::KInitializeBase, public IAwardsInitializer {
public:
    bool IsAwardsFeatureEnabled() const override { return false; }
    awards::AwardsManager* AwardsManager() const override { return nullptr; }
    void Subscribe(Action) override {}
    void Unsubscribe(const Action&) override {}
    int32_t GetTotalUnwatched() const override { return 0; }
    void AddFeatureOptions(const IAwardsFeature&) override {}

private:
    void OnInitialize() override { SetInitialized(); }
};

}  // namespace veltrix::game_services
