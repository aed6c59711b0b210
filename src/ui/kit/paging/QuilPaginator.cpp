/*
 * Draws a page count as one active dot among inactive ones, and marks the current page by moving
 * the active dot among its siblings. `Configure` has to come before `Select`, which compares the
 * index with the stored count to decide which way the next tap leads. Colours come from the theme
 * where a key is set, and otherwise from the last colour stored.
 */
#include "ui/kit/paging/QuilPaginator.h"

#include "themes/ThemeManager.h"

namespace veltrix::kit {

namespace {

ui::Element Dot() {
    return ui::Circle(8, Color::White()).Name("Dot");
}

}  // namespace

ui::Element QuilPaginator::Compose() {
    ui::Element row = ui::Row({.spacing = 8, .padding = {8, 0}});
    if (_options.isDotTemplateInstanced) row.Add(Dot().Name("ActiveDot").Into(_activeDot));
    if (_options.isTappable) row.Tappable().Into(_button);
    return row.HugWidth().Height(kHeight);
}

void QuilPaginator::Configure(int count) {
    _currentCount = count;
    _isForwardMove = true;
    if (_options.hidesForOnePage) GetNode()->SetActive(count > 1);
    if (!_activeDot) _activeDot = ui::Build<Image>(GetNode(), Dot().Name("ActiveDot"));

    while (std::ssize(_inactiveDots) < count - 1) _inactiveDots.emplace_back(ui::Build<Image>(GetNode(), Dot()));
    // Surplus dots are switched off and kept for later: going from 5 pages to 3 leaves four
    // inactive dots, of which two stay on.
    for (int i = 0; i < std::ssize(_inactiveDots); ++i) _inactiveDots[i]->GetNode()->SetActive(i < count - 1);
    // Dots are built white, so new ones need this to get the inactive colour.
    Repaint();
}

void QuilPaginator::Select(int index) {
    // The direction turns only at the ends and holds in between: of 4 pages, index 3 turns it
    // backwards, and it stays so through 2 and 1 until index 0. A single page is both first and
    // last, and counts as the last.
    if (index == _currentCount - 1) {
        _isForwardMove = false;
    } else if (index == 0) {
        _isForwardMove = true;
    }
    if (_activeDot) _activeDot->GetNode()->SetSiblingIndex(index);
}

void QuilPaginator::SetActiveColor(Color color) {
    _activeColor = color;
    if (_activeDot) _activeDot->SetColor(_activeColor);
}

void QuilPaginator::SetInactiveColor(Color color) {
    _inactiveColor = color;
    for (const Ref<Image>& dot : _inactiveDots) dot->SetColor(_inactiveColor);
}

void QuilPaginator::OnEnable() {
    if (_button) _button->Clicked.Subscribe(this, &QuilPaginator::OnButtonClick);
    if (_options.useDynamicThemeChange) themes::ThemeManager::OnThemeChanged().Subscribe(this, &QuilPaginator::Repaint);
}

void QuilPaginator::OnDisable() {
    if (_button) _button->Clicked.UnsubscribeAll(this);
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void QuilPaginator::Repaint() {
    if (!_options.activeColorKey.IsNone()) _activeColor = themes::ColorOf(_options.activeColorKey);
    if (!_options.inactiveColorKey.IsNone()) _inactiveColor = themes::ColorOf(_options.inactiveColorKey);
    SetActiveColor(_activeColor);
    SetInactiveColor(_inactiveColor);
}

}  // namespace veltrix::kit
