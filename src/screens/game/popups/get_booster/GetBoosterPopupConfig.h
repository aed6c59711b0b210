#pragma once

#include <string>
#include <vector>

#include "game_data/inventory/BoosterType.h"

namespace veltrix::screens {

/// How the get-booster popup presents one booster.
struct BoosterConfigItem {
    game_data::BoosterType boosterType = game_data::BoosterType::None;
    /// A picture, shown large.
    std::string icon;
    std::string titleTextLocKey;
    /// A format with the amount as its one placeholder.
    std::string getXLocKey;
    /// What the booster does, under the picture.
    std::string descriptionLocKey;
};

class GetBoosterPopupConfig {
public:
    explicit GetBoosterPopupConfig(std::vector<BoosterConfigItem> items) : _boosterConfigItems(std::move(items)) {}

    /// The game's own.
    static const GetBoosterPopupConfig& BuiltIn();

    /// Null for a booster without one.
    const BoosterConfigItem* GetBoosterConfigItem(game_data::BoosterType type) const;

private:
    std::vector<BoosterConfigItem> _boosterConfigItems;
};

}  // namespace veltrix::screens
