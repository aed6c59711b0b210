#pragma once

#include "screens/menu/me/MeWindowSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::screens {

/// The row templates of the Me window. The awards and achievements rows may be left out.
struct MeWindowElementsLibrary {
    MeWindowElementSettingsBase PaddingTop;
    MeWindowElementSettingsBase PaddingBottom;
    MeWindowElementSettingsBase Spacing;
    MeWindowElementSettingsBase BigButtonSpacing;
    MeWindowElementSettingsBase Divider;
    std::optional<MeWindowElementSettingsBase> AwardsButton;
    std::optional<MeWindowElementSettingsBase> AchievementsButton;
    MeWindowElementSettingsBase Settings;
    MeWindowElementSettingsBase Help;
    MeWindowElementSettingsBase MyTickets;
    MeWindowElementSettingsBase AboutGame;
    MeWindowElementSettingsBase PrivacyRights;
    MeWindowElementSettingsBase PrivacyPreferences;
    MeWindowElementSettingsBase PurchaseNoAds;
    MeWindowElementSettingsBase RestorePurchases;

    static MeWindowElementsLibrary Default();
};

/// A page for phones and one for tablets.
struct MeWindowDeviceDependentContent {
    ui::Element _phoneContent;
    ui::Element _tabletContent;

    /// The tablet's on a tablet, when there is one.
    ui::Element Content() const;
};

/// The page templates of the Me window.
struct MeWindowContentLibrary {
    MeWindowDeviceDependentContent Awards;
    MeWindowDeviceDependentContent Settings;
    MeWindowDeviceDependentContent About;

    static MeWindowContentLibrary Default();
};

/// Everything the Menu scene needs to open the Me window.
struct MeTabFeatureConfig {
    std::shared_ptr<const MeWindowElementsLibrary> _meControlElements;
    std::shared_ptr<const MeWindowContentLibrary> _meWindowContent;
    /// The Me window's templates for the Menu scene; without them the window's own are used.
    ui::UiSceneSettingsPtr _sceneSettings;
    ui::Element _toastPrefab;
    bool _shouldReopenContent = true;
    MeWindowLayoutSettings _layoutSettings;

    static MeTabFeatureConfig Default();
};

}  // namespace veltrix::screens
