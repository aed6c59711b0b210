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

/// Gives a plain button its tints from the theme: the one given, else the one on its own node.
class ThemedButton : public themes::ThemedComponent {
public:
    explicit ThemedButton(std::vector<ThemeButtonProperty> properties, engine::Button* button = nullptr)
        : _button(button), _isButtonGiven(button != nullptr), _properties(std::move(properties)) {}

protected:
    void OnApply() override;
    virtual void ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, StateColors& block) const;

private:
    Ref<engine::Button> _button;
    bool _isButtonGiven;
    std::vector<ThemeButtonProperty> _properties;
};

}  // namespace veltrix::kit
