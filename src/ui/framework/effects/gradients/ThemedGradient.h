#pragma once

#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/GradientData.h"

namespace veltrix::ui {

/// Makes a gradient effect follow the theme. With `manualInitialize` it waits for `UpdateData` instead.
template <class Effect, class Settings>
class ThemedGradient : public Effect {
public:
    explicit ThemedGradient(Settings settings = {}, bool manualInitialize = false)
        : _settings(std::move(settings)), _manualInitialize(manualInitialize) {}

    const Settings& DataScriptable() const { return _settings; }
    void SetDataScriptable(Settings settings) {
        _settings = std::move(settings);
        // Resolved again even in the same theme, and even when the new settings hold no stops: otherwise the colours of
        // the settings that were replaced would go on being drawn.
        _theme.reset();
        UpdateData();
    }

    /// Takes the colours anew, unless the theme is the one that they came from.
    void UpdateData() {
        const int theme = themes::ThemeManager::ThemeStatic();
        if (std::exchange(_theme, theme) == theme) return;
        _points.reset();
        this->SetVerticesDirty();
    }

    /// Takes the colours now rather than at the first build. The angled gradient takes them at every build.
    void Initialize() {
        if constexpr (requires(Settings settings) { settings.points; }) ResolvedPoints();
    }

protected:
    void Awake() override {
        if (_manualInitialize) return;
        themes::ThemeManager::OnThemeChanged().Subscribe(this, &ThemedGradient::UpdateData);
        UpdateData();
    }

    const GradientPoints& ResolvedPoints() {
        if (!_points) _points = ResolveGradientPoints(_settings.points);
        return *_points;
    }

private:
    Settings _settings;
    bool _manualInitialize;
    std::optional<GradientPoints> _points;
    std::optional<int> _theme;
};

}  // namespace veltrix::ui
