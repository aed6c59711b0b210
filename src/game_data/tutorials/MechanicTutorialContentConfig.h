#pragma once

#include <string>
#include <vector>

#include "levels/model/ArrowMechanic.h"

namespace veltrix::game_data {

/// What the tutorial popup of one mechanic shows. `Template` is whatever builds its animation.
template <class Template>
struct MechanicTutorialContentItem {
    levels::ArrowMechanic mechanic{};
    std::string titleLocKey;
    std::string textLocKey;
    Template animationTemplate{};
    bool playParticlesDuringShow = false;
    /// In seconds.
    float particlesShowDelay = 0;
};

/// The content of the mechanic tutorial popups.
template <class Template>
struct MechanicTutorialContentConfig {
    std::vector<MechanicTutorialContentItem<Template>> items;

    /// The first item for the mechanic, or null.
    const MechanicTutorialContentItem<Template>* GetItem(levels::ArrowMechanic mechanic) const {
        for (const auto& item : items) {
            if (item.mechanic == mechanic) return &item;
        }
        return nullptr;
    }
};

}  // namespace veltrix::game_data
