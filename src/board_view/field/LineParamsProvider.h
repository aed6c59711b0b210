#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Object.h"

namespace veltrix::board_view {

/// What all the board's lines share. The game scene's context binds it.
class LineParamsProvider : public Object {
public:
    explicit LineParamsProvider(float lineWidthMultiplier = 1) : _lineWidthMultiplier(lineWidthMultiplier) {}

    float LineWidthMultiplier() const { return _lineWidthMultiplier; }

private:
    float _lineWidthMultiplier;
};

}  // namespace veltrix::board_view
