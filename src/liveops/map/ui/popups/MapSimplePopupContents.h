#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

// The contents that a map event's Resources package builds for the framework's popups: the finish popup's block,
// the tutorial's pages and the reward popup's pages, each a template of the package whose builder is registered here.
namespace veltrix::map {

/// "MapSimpleFinishContent": the finish block with the event's gradient and its picture.
struct MapSimpleFinishContentSettings {
    static constexpr std::string_view kSettingsType = "MapSimpleFinishContentSettings";

    std::string Picture;
    /// "win" or "lose": which drawn picture stands in when the package gives none.
    std::string Kind = "win";
    std::string ColorKeyTop = "um_ev_map_simple_finish_top";
    std::string ColorKeyBottom = "um_ev_map_simple_finish_bottom";
    float Height = 156;

    static constexpr auto Schema() {
        using S = MapSimpleFinishContentSettings;
        return engine::SettingsSchema{engine::Setting("Picture", &S::Picture), engine::Setting("Kind", &S::Kind),
                                      engine::Setting("ColorKeyTop", &S::ColorKeyTop),
                                      engine::Setting("ColorKeyBottom", &S::ColorKeyBottom),
                                      engine::Setting("Height", &S::Height)};
    }
};

/// "MapSimpleTutorialPage", "MapSimpleEventRewardSliderPage", "MapSimpleEventRewardSliderPageAward" and
/// "MapSimpleEventRewardSliderPageCounted": a page's text, its text while the map is not yet complete, and its
/// picture ("road", "medal", "hint", "coins" or a sprite of the package). A counted page may name a text for a count
/// of one, since "{0} hints" reads wrong for a single hint.
struct MapSimpleSliderPageSettings {
    static constexpr std::string_view kSettingsType = "MapSimpleSliderPageSettings";

    std::string LocalizationKey;
    std::string LocalizationKeyInProcess;
    std::string LocalizationKeyOne;
    std::string Picture;
    float PictureHeight = 120;

    static constexpr auto Schema() {
        using S = MapSimpleSliderPageSettings;
        return engine::SettingsSchema{engine::Setting("LocalizationKey", &S::LocalizationKey),
                                      engine::Setting("LocalizationKeyInProcess", &S::LocalizationKeyInProcess),
                                      engine::Setting("LocalizationKeyOne", &S::LocalizationKeyOne),
                                      engine::Setting("Picture", &S::Picture),
                                      engine::Setting("PictureHeight", &S::PictureHeight)};
    }
};

struct MapSimplePopupContents {
    static void RegisterBuilders();
    /// The element that a package's page or finish template makes, with its component on the root, where the popup
    /// looks for it.
    static ui::Element ElementOf(std::shared_ptr<const engine::BundleTemplate> source);
    /// The same for a reward page that counts `amount`: one takes the page's text for one, where it names one.
    static ui::Element ElementOf(std::shared_ptr<const engine::BundleTemplate> source, uint32_t amount);
    /// The map's drawn pictures: "road", "medal", "hint", "coins", "hourglass"; null for another name.
    static SpritePtr DrawnPicture(std::string_view name);
    /// The finish block, `picture` or the drawn one of its kind ("win" or "lose") on the event's gradient.
    static ui::Element FinishContent(const MapSimpleFinishContentSettings& settings, SpritePtr picture = nullptr);
    /// Whether the page's event still runs its map: then a page tells of the reward on its way.
    static bool CheckIsInProcess(uint32_t eventId);
};

}  // namespace veltrix::map
