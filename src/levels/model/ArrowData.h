#pragma once

#include <cstdint>
#include <vector>

#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

namespace veltrix::levels {

enum class ArrowState : int32_t {
    Default = 0,
    /// The last tap on it hit an obstacle.
    Mistake = 1,
    Solved = 2,
    /// Picked by the hint booster and not yet solved.
    Hint = 3,
};

/// One arrow of a level, with its progress.
struct ArrowData {
    ArrowState state = ArrowState::Default;
    /// The corners as 1-based x, y pairs, from the tail to the head.
    std::vector<int32_t> positions;
    /// 0 is the theme's colour; anything else is 1 + an index into the palette.
    uint8_t colorIndex = 0;
    uint8_t twoSided = 0;
    /// 0 for an arrow that is not bound.
    uint8_t linkGroup = 0;

    bool IsTwoSided() const { return twoSided == 1; }
    bool HasLink() const { return linkGroup != 0; }

    bool operator==(const ArrowData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::ArrowModelData,
                                                   Constants::SerializerContainer::ArrowModelData>("ArrowData",
        storage::Field<1>(&ArrowData::state),
        storage::ArrayField<2>(&ArrowData::positions),
        storage::Field<3>(&ArrowData::colorIndex),
        storage::Field<4>(&ArrowData::twoSided),
        storage::Field<6>(&ArrowData::linkGroup));
    // clang-format on
};

}  // namespace veltrix::levels
