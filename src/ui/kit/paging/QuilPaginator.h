#pragma once

#include "engine/ui/Ui.h"
#include "themes/ThemeKey.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

struct PaginatorOptions {
    /// With no key, the dots keep the colour they were made with.
    themes::ThemeKey activeColorKey = UiElementsThemeColorKey::main_color;
    themes::ThemeKey inactiveColorKey = UiElementsThemeColorKey::popup_paginator_inactive;
    bool useDynamicThemeChange = true;
    bool isTappable = true;
    /// The row's own dot is the active one. Off, the first `Configure` makes the active dot from the template.
    bool isDotTemplateInstanced = true;
    /// `Configure` switches the row off for a single page, and on for more.
    bool hidesForOnePage = false;
};

/// A row of page dots that is one button. Its taps lead to the last page, and from there back to the first.
class QuilPaginator : public Component {
public:
    static constexpr float kHeight = 20;

    explicit QuilPaginator(PaginatorOptions options = {}) : _options(std::move(options)) {}

    static ui::Element Template(PaginatorOptions options = {}) {
        return ui::View<QuilPaginator>(&QuilPaginator::Compose, std::move(options));
    }

    /// With whether the tap asks for the next page.
    Event<bool> OnClick;

    virtual void Configure(int count);
    virtual void Select(int index);
    bool IsForwardMove() const { return _isForwardMove; }
    const Color& ActiveColor() const { return _activeColor; }
    /// Recolours the active dot; a theme key, when there is one, takes over again at the next theme change.
    void SetActiveColor(Color color);
    const Color& InactiveColor() const { return _inactiveColor; }
    void SetInactiveColor(Color color);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Element Compose();
    void OnButtonClick() { OnClick.Raise(_isForwardMove); }
    void Repaint();

    PaginatorOptions _options;
    Ref<engine::Button> _button;
    Ref<Image> _activeDot;
    std::vector<Ref<Image>> _inactiveDots;
    int _currentCount = 0;
    bool _isForwardMove = false;
    Color _activeColor = Color::White();
    Color _inactiveColor = Color::White().WithAlpha(115 / 255.0f);
};

}  // namespace veltrix::kit
