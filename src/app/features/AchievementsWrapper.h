/*
 * Declares the wrapper through which the game counts arrows and shows its achievements, with their
 * implementation kept behind forward declarations.
 */
#pragma once

#include <string_view>

#include "core/container/KInitializeBase.h"
#include "game_services/features/IAchievementsWrapper.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {
class AchievementsClock;
class QuilAchievements;
}  // namespace veltrix::screens

namespace veltrix::app {

/// Builds the achievements from the game's counters and the live-ops features.
class AchievementsWrapper final : public core::KInitializeBase, public game_services::IAchievementsWrapper {
public:
    static constexpr std::string_view kLogTag = "[achievements]";

    AchievementsWrapper(storage::LocalStorage& storage, screens::AchievementsClock& clock);
    ~AchievementsWrapper() override;

    bool AchievementsEnabled() const override;
    void IncrementCoreActions() override;
    void ShowAchievementsUI() override;

private:
    void OnInitialize() override;

    Ref<storage::LocalStorage> _storage;
    Ref<screens::AchievementsClock> _clock;
    // Null until OnInitialize runs, which is why the public methods test it first. The incomplete
    // type is also the reason the destructor is defined in the source file.
    std::unique_ptr<screens::QuilAchievements> _achievements;
};

}  // namespace veltrix::app
