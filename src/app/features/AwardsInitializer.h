#pragma once

#include <memory>

#include "core/container/KInitializeBase.h"
#include "game_services/features/AchievementSources.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/windows/IAwardsScreenOpener.h"
#include "liveops/awards/AwardsManagerSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::app {

/// What the game sets for its awards.
struct AwardsFeatureConfig {
    awards::AwardsManagerSettings ManagerSettings;
    /// The awards window's templates for the Menu scene; the window's own without them.
    ui::UiSceneSettingsPtr SceneSettings;

    /// Both tabs, swipes and the new-award badges.
    static AwardsFeatureConfig Default();
};

/// Starts the awards module and keeps the set of tabs that the features offer, which only grows.
class AwardsInitializer final : public core::KInitializeBase, public game_services::IAwardsInitializer {
public:
    static constexpr std::string_view kLogTag = "[awards]";

    explicit AwardsInitializer(AwardsFeatureConfig config);
    ~AwardsInitializer() override;

    bool IsAwardsFeatureEnabled() const override;
    awards::AwardsManager* AwardsManager() const override { return _manager.get(); }
    const std::shared_ptr<awards::AwardsManager>& SharedManager() const { return _manager; }
    void Subscribe(Action callback) override;
    void Unsubscribe(const Action& callback) override;
    int32_t GetTotalUnwatched() const override;
    void AddFeatureOptions(const game_services::IAwardsFeature& feature) override;

private:
    void OnInitialize() override;

    std::shared_ptr<awards::AwardsManager> _manager;
    AwardsFeatureConfig _config;
};

/// Opens the awards window from the main menu.
class AwardsScreenOpener final : public game_services::IAwardsScreenOpener {
public:
    void Open(ui::IWindowsManager& windows, ui::TransitionPtr transition, bool isPopup) override;
};

/// The achievements' view of the awards.
class AwardsAchievementSource final : public Object, public game_services::IAchievementAwardsSource {
public:
    explicit AwardsAchievementSource(awards::AwardsManager& manager);
    ~AwardsAchievementSource() override;

    int32_t GetAwardsCountByType(const std::function<bool(const std::string& type)>& test) const override;

private:
    awards::AwardsManager& _manager;
};

}  // namespace veltrix::app
