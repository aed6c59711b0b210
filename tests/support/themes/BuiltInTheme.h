#pragma once

#include "themes/ThemeManager.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::test {

/// As a member of a fixture, puts the shipped theme in force.
struct BuiltInTheme {
    BuiltInTheme() { manager.Init(themes::LoadBuiltInThemes()); }

    themes::ThemeManager manager;
};

}  // namespace veltrix::test
