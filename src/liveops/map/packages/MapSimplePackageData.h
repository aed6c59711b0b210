#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/base/Color.h"
#include "liveops/events_ui/core/BundleSceneSettings.h"
#include "liveops/events_ui/core/EventBannerContent.h"
#include "liveops/map/common/MapDefaultLook.h"

// The settings assets that an event's packages carry: what the Banner package's and the Resources package's bundles
// name, and the screen's and the promo widget's settings that the Resources bundle holds under those names.
namespace veltrix::map {

/// "MapSimpleEventBannerData.asset" of the Banner package.
using MapSimpleEventBannerData = events_ui::CommonEventBannerData<"MapSimpleEventBannerData">;

/// "MapSimpleEventBundleData.asset" of the Resources package: the names of its nine assets.
struct MapSimpleEventBundleData {
    static constexpr std::string_view kSettingsType = "MapSimpleEventBundleData";

    std::string uiSceneSettingsPath;
    std::string themesPath;
    std::string soundsPath;
    /// The tutorial's slider pages.
    std::string tutorialsPath;
    /// The reward popup's slider pages.
    std::string rewardsPath;
    /// A `MapSimpleEventScreenSettingsScriptable`.
    std::string screenSettingsPath;
    /// The finish popup's contents; the two may name one asset.
    std::string finishContentLosePath;
    std::string finishContentWinPath;
    /// A `MapSimpleEventPromoWidgetScriptable`.
    std::string winScreenPromoWidgetScriptablePath;
    bool useCustomActionSheet = false;

    static constexpr auto Schema() {
        using S = MapSimpleEventBundleData;
        return engine::SettingsSchema{
            engine::Setting("UiSceneSettingsPath", &S::uiSceneSettingsPath),
            engine::Setting("ThemesPath", &S::themesPath),
            engine::Setting("SoundsPath", &S::soundsPath),
            engine::Setting("TutorialsPath", &S::tutorialsPath),
            engine::Setting("RewardsPath", &S::rewardsPath),
            engine::Setting("ScreenSettingsPath", &S::screenSettingsPath),
            engine::Setting("FinishContentLosePath", &S::finishContentLosePath),
            engine::Setting("FinishContentWinPath", &S::finishContentWinPath),
            engine::Setting("WinScreenPromoWidgetScriptablePath", &S::winScreenPromoWidgetScriptablePath),
            engine::Setting("UseCustomActionSheet", &S::useCustomActionSheet)};
    }
};

/// The pooled map's scroll settings as the Resources package gives them. The map's art is drawn in code, so the
/// builder's settings are named by the look they draw.
struct MapSimpleScrollContentPooledSettingsData {
    /// "meadow" or "winter".
    std::string builderSettings = "meadow";
    float bridgeVerticalOffset = 30;

    /// The look that `builderSettings` names; none for a name that no look has.
    std::optional<MapDefaultLook::Theme> Look() const {
        if (builderSettings == "meadow") return MapDefaultLook::Theme::Meadow;
        if (builderSettings == "winter") return MapDefaultLook::Theme::Winter;
        return std::nullopt;
    }

    static constexpr auto Schema() {
        using S = MapSimpleScrollContentPooledSettingsData;
        return engine::SettingsSchema{engine::Setting("BuilderSettings", &S::builderSettings),
                                      engine::Setting("BridgeVerticalOffset", &S::bridgeVerticalOffset)};
    }
};

/// The map screen's settings, at the bundle's `screenSettingsPath`.
struct MapSimpleEventScreenSettingsScriptable {
    static constexpr std::string_view kSettingsType = "MapSimpleEventScreenSettingsScriptable";

    MapSimpleScrollContentPooledSettingsData scrollSettings;

    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("ScrollSettings", &MapSimpleEventScreenSettingsScriptable::scrollSettings)};
    }
};

/// The win screen's promo widget, at the bundle's `winScreenPromoWidgetScriptablePath`; the sprites are named by
/// their paths in the package.
struct MapSimpleEventPromoWidgetScriptable {
    static constexpr std::string_view kSettingsType = "MapSimpleEventPromoWidgetScriptable";

    std::string spritePath;
    std::string backgroundPath;
    Color titleColor{1, 1, 1, 1};
    Color textColor{1, 1, 1, 0.8f};

    static constexpr auto Schema() {
        using S = MapSimpleEventPromoWidgetScriptable;
        return engine::SettingsSchema{
            engine::Setting("Sprite", &S::spritePath), engine::Setting("Background", &S::backgroundPath),
            engine::Setting("TitleColor", &S::titleColor), engine::Setting("TextColor", &S::textColor)};
    }
};

/// The scene settings of the Resources package, at the bundle's `uiSceneSettingsPath`: the map's window templates,
/// under the types that the map's screens register as "map".
using MapSimpleUiSceneSettingsScriptable = events_ui::BundleSceneSettingsData<"MapSimpleUiSceneSettings", "map">;

}  // namespace veltrix::map
