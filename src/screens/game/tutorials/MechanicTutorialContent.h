#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "engine/ui/Ui.h"
#include "game_data/tutorials/MechanicTutorialContentConfig.h"

namespace veltrix::screens {

/// Builds a mechanic's demonstration.
using MechanicAnimationTemplate = ui::Element (*)();

/// What each mechanic's tutorial popup shows.
class MechanicTutorialContent final : public Object,
                                      public game_data::MechanicTutorialContentConfig<MechanicAnimationTemplate> {
public:
    /// The six mechanics, each with its texts and its demonstration.
    static std::shared_ptr<MechanicTutorialContent> BuiltIn();
};

}  // namespace veltrix::screens
