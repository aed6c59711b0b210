#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/boosters/EraserSettings.h"
#include "board/boosters/MagicWandSettings.h"
#include "engine/ui/Ui.h"
#include "game_data/inventory/BoosterType.h"
#include "game_services/modes/IBoosterButtonsSource.h"

namespace veltrix::screens {

/// The look of a booster control: the standard one, or the in-app store's.
enum class BoosterButtonVariantType : int32_t { Default, InApp };

struct BoostersContentConfigItem {
    bool isAnApp = false;
    /// In screen order.
    std::vector<game_data::BoosterType> boosters;
};

struct BoosterTypeDefinition {
    game_data::BoosterType type = game_data::BoosterType::None;
    bool isToggle = false;
    /// The control looks pressed while the booster is on.
    bool hasSelectedState = false;
};

/// Builds a control's content view around the icon, a name of the icon font.
using BoosterControlTemplate = ui::Element (*)(const std::string& icon);

struct BoosterButtonConfigItem {
    BoosterButtonVariantType type = BoosterButtonVariantType::Default;
    BoosterControlTemplate buildTemplate = nullptr;
};

using BoosterToggleConfigItem = BoosterButtonConfigItem;

struct BoosterIconItem {
    game_data::BoosterType type = game_data::BoosterType::None;
    std::string icon;
};

/// Which boosters the game screen shows and how: button or toggle, which look, which icon, and the settings of
/// the wand's and the eraser's animations.
class BoostersContentConfig final : public game_services::IBoosterButtonsSource {
public:
    struct Contents {
        BoostersContentConfigItem defaultContentConfigItem;
        std::vector<BoostersContentConfigItem> boostersContentConfigItems;
        std::vector<BoosterTypeDefinition> boosterTypeDefinitions;
        std::vector<BoosterButtonConfigItem> buttonConfigItems;
        std::vector<BoosterToggleConfigItem> toggleConfigItems;
        std::vector<BoosterIconItem> boosterIcons;
        board::MagicWandSettings magicWandSettings;
        board::EraserSettings eraserSettings;
    };

    explicit BoostersContentConfig(Contents contents) : _contents(std::move(contents)) {}

    /// The game's own.
    static Contents BuiltIn();

    const board::MagicWandSettings& MagicWandSettings() const { return _contents.magicWandSettings; }
    const board::EraserSettings& EraserSettings() const { return _contents.eraserSettings; }

    const BoostersContentConfigItem& GetBoostersContentConfig(bool isInApp) const;
    /// Throws `std::invalid_argument` for a type without one.
    const BoosterTypeDefinition& GetBoosterTypeDefinition(game_data::BoosterType type) const;
    /// The chosen variant's, else the in-app one's; throws `std::invalid_argument` when there is neither.
    ui::Element GetButtonTemplate(game_data::BoosterType type, bool isInApp) const;
    ui::Element GetToggleTemplate(game_data::BoosterType type, bool isInApp) const;
    /// Empty for a type without one.
    std::string GetBoosterIcon(game_data::BoosterType type) const;

    /// The configured composition is not the default one.
    static bool IsCustomComposition();
    static BoosterButtonVariantType DetermineVariant(game_data::BoosterType type, bool treatAsInApp);

    std::vector<game_data::BoosterType> GetBoosters(bool isInApp) const override {
        return GetBoostersContentConfig(isInApp).boosters;
    }

private:
    ui::Element GetTemplate(const std::vector<BoosterButtonConfigItem>& items, const char* kind,
                            game_data::BoosterType type, bool isInApp) const;

    Contents _contents;
};

}  // namespace veltrix::screens
