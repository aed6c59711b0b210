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
        Initialize();
        const int theme = themes::ThemeManager::ThemeStatic();
        if (std::exchange(_theme, theme) == theme) return;
        OnUpdateData();
    }

    /// Takes the colours now rather than at the first build; once.
    void Initialize() {
        if (std::exchange(_isInitialized, true)) return;
        OnInitialize();
    }

protected:
    void Awake() override {
        if (_manualInitialize) return;
        Subscribe();
        UpdateData();
    }
    void OnDestroy() override {
        Unsubscribe();
        Effect::OnDestroy();
    }

    /// Once, however often it is asked.
    void Subscribe() {
        if (std::exchange(_isSubscribed, true)) return;
        themes::ThemeManager::OnThemeChanged().Subscribe(this, &ThemedGradient::UpdateData);
    }
    void Unsubscribe() {
        if (!std::exchange(_isSubscribed, false)) return;
        themes::ThemeManager::OnThemeChanged().Unsubscribe({this, &ThemedGradient::UpdateData});
    }

    // The angled gradient takes its colours at every build, so it has no list to keep.
    static constexpr bool kKeepsPoints = requires(Settings settings) { settings.points; };

    virtual void OnInitialize() {
        if constexpr (kKeepsPoints) UpdateGradientPointsList();
    }
    virtual void OnUpdateData() {
        if constexpr (kKeepsPoints) UpdateGradientPointsList();
        this->SetVerticesDirty();
    }
    void UpdateGradientPointsList() { _points = ResolveGradientPoints(_settings.points); }

    const GradientPoints& ResolvedPoints() {
        if (!_points) UpdateGradientPointsList();
        return *_points;
    }

private:
    Settings _settings;
    bool _manualInitialize;
    std::optional<GradientPoints> _points;
    std::optional<int> _theme;
    bool _isInitialized = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::ui
