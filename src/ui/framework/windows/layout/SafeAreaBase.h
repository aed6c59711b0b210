#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::ui {

/// Something that adapts to the part of the screen that notches and bars leave free.
class ISafeArea {
public:
    virtual ~ISafeArea() = default;

    /// Raised each time.
    virtual Event<>& Applied() = 0;
    virtual bool IsApplied() const = 0;
    virtual void Apply() = 0;
};

/// Measures a full-screen rectangle, and scales the safe area into it whenever that or the screen changes.
class SafeAreaBase : public Component, public ISafeArea {
public:
    Event<>& Applied() override { return _applied; }
    bool IsApplied() const override { return _isApplied; }
    void Apply() override { Apply(false); }
    /// Has the safe area measured afresh.
    virtual void ApplyForce() { Apply(true); }
    virtual void OnRotate(QuilScreenOrientation newOrientation) = 0;

protected:
    /// The size that stands for the whole screen, if there is one.
    virtual std::optional<Vec2> MeasureFullScreen() = 0;
    /// `area` lies in a rectangle of `fullSize`, from its lower left.
    virtual void Fit(const Rect& area, Vec2 fullSize) = 0;

    void Initialize();
    void ForgetMeasurement() { _isInitialized = false; }
    /// Has the next frame check apply again.
    void ForgetLastArea() { _lastArea = {}; }

private:
    void Apply(bool force);
    void LateUpdate() override;
    /// The screen changes with the window's events, which bring frames.
    bool NeedsEveryFrame() const override { return false; }

    bool _isInitialized = false;
    Vec2 _initialSize{0, 0};
    /// The screen's short and long side at the measurement.
    Vec2Int _measuredScreen{0, 0};
    int _ratioCheckCount = 0;
    Rect _lastArea;
    int _width = 0;
    bool _isApplied = false;
    Event<> _applied;
};

}  // namespace veltrix::ui
