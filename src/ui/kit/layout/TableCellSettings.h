#pragma once

#include <string>

#include "engine/ui/builder/Styles.h"

namespace veltrix::kit {

/// The look of one row of a settings table.
struct TableCellSettings {
    ui::Art icon;
    Color iconBackgroundColor;
    std::string textKey;
};

}  // namespace veltrix::kit
