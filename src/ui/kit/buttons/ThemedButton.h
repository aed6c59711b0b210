#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "themes/ThemeKey.h"
#include "themes/components/ThemedComponent.h"

namespace veltrix::kit {

struct ThemeButtonProperty {
    SelectionState state = SelectionState::Normal;
    themes::ThemeKey key;
    /// Off, the state keeps its alpha.
    bool useAlpha = true;
};

/// Gives the plain button on its node its tints from the theme.
class ThemedButton : public themes::ThemedComponent {
public:
    explicit ThemedButton(std::vector<ThemeButtonProperty> properties) : _properties(std::move(properties)) {}

protected:
    void OnApply() override;
    virtual void ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, StateColors& block) const;

private:
    std::vector<ThemeButtonProperty> _properties;
};

}  // namespace veltrix::kit
