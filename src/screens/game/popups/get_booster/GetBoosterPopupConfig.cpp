/*
 * Maps each booster the popup can present to its picture and text keys, and looks an entry up by
 * booster type.
 */
#include "screens/game/popups/get_booster/GetBoosterPopupConfig.h"

#include <algorithm>

#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

const GetBoosterPopupConfig& GetBoosterPopupConfig::BuiltIn() {
    using game_data::BoosterType;
    namespace art = kit::art;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const GetBoosterPopupConfig config({
        {BoosterType::Hint, art::kHint.picture, "get_booster_hint_title", "get_booster_get_x", "get_booster_hint_text"},
        {BoosterType::Eraser, art::kEraser.picture, "get_booster_eraser_title", "get_booster_get_x",
         "get_booster_eraser_text"},
        {BoosterType::MagicStick, art::kWand.picture, "get_booster_magic_stick_title", "get_booster_get_x",
         "get_booster_magic_stick_text"},
        {BoosterType::Grid, art::kGrid.picture, "get_booster_grid_title", "get_booster_get_x", "get_booster_grid_text"},
    });
    return config;
}

// Searches in order and returns the first match. The pointer leads into this config's own list, so
// it must not outlive the config.
const BoosterConfigItem* GetBoosterPopupConfig::GetBoosterConfigItem(game_data::BoosterType type) const {
    const auto found = std::ranges::find(_boosterConfigItems, type, &BoosterConfigItem::boosterType);
    return found != _boosterConfigItems.end() ? &*found : nullptr;
}

}  // namespace veltrix::screens
