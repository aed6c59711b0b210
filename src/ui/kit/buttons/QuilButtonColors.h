#pragma once

#include "engine/base/Color.h"

namespace veltrix::kit {

/// Colours that replace a button's themed ones.
struct QuilButtonColors {
    Color background = Color::Clear();
    Color shadow = Color::Clear();
    Color text = Color::Clear();

    bool operator==(const QuilButtonColors&) const = default;
};

}  // namespace veltrix::kit
