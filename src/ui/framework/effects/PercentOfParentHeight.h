#pragma once

#include "ui/framework/windows/IWindowsManager.h"
#include "ui/framework/windows/layout/SafeAreaBorders.h"

namespace veltrix::ui {

/// Puts its node's pivot a percentage of the parent's height above the parent's bottom, or above the bottom inset.
class PercentOfParentHeight final : public Component {
public:
    /// With a second percentage it changes on landscape.
    explicit PercentOfParentHeight(float percent = 0, std::optional<float> percentOnLandscape = {})
        : _percent(percent),
          _changeOnLandscape(percentOnLandscape.has_value()),
          _percentOnLandscape(percentOnLandscape.value_or(0)) {}

    float Percent() const { return _percent; }
    void SetPercent(float percent);
    float PercentOnLandscape() const { return _percentOnLandscape; }
    void SetPercentOnLandscape(float percent);
    bool ChangeOnLandscape() const { return _changeOnLandscape; }
    void SetChangeOnLandscape(bool change);
    void SetSafeArea(SafeAreaBorders* safeArea) { _safeArea = safeArea; }

    void Calculate();

private:
    void Start() override { Calculate(); }
    void FollowOrientation();
    void OnOrientationChanged(QuilScreenOrientation) { Calculate(); }

    float _percent;
    bool _changeOnLandscape;
    float _percentOnLandscape;
    Ref<SafeAreaBorders> _safeArea;
    Ref<IWindowsManager> _windowsManager;
};

}  // namespace veltrix::ui
