#pragma once

#include <memory>

#include "board_view/arrows/mesh/IArrowHeadShape.h"
#include "game_data/config/AppearanceConfigGroup.h"

namespace veltrix::board_view {

/// The head shapes that the configuration can choose from.
class ArrowHeadShapeFactory {
public:
    /// An unknown type gives the default head.
    static std::unique_ptr<IArrowHeadShape> Create(game_data::ArrowHeadType type = game_data::ArrowHeadType::Default);
};

}  // namespace veltrix::board_view
