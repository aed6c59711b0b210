/*
 * Remembers the theme last applied, so that enabling and theme changes can both call Apply without
 * repeating work; a change missed while disabled is caught up on enabling.
 */
#include "themes/components/ThemedComponent.h"

#include "themes/ThemeManager.h"

namespace veltrix::themes {

void ThemedComponent::Initialize() {
    if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void ThemedComponent::Apply() {
    Initialize();
    if (_theme == ThemeManager::ThemeStatic()) return;
    OnApply();
    // Recorded only after OnApply returns, so one that throws is tried again.
    _theme = ThemeManager::ThemeStatic();
}

void ThemedComponent::Reapply() {
    _theme = kNoTheme;
    Apply();
}

void ThemedComponent::Subscribe() {
    if (!std::exchange(_isSubscribed, true)) ThemeManager::OnThemeChanged().Subscribe(this, &ThemedComponent::Apply);
}

void ThemedComponent::Unsubscribe() {
    if (std::exchange(_isSubscribed, false)) ThemeManager::OnThemeChanged().Unsubscribe(this, &ThemedComponent::Apply);
}

void ThemedComponent::OnEnable() {
    Subscribe();
    Apply();
}

}  // namespace veltrix::themes
