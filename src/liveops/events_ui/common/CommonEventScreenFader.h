#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::events_ui {

struct CommonEventScreenFaderTimings {
    float hideFadeDuration = 0.2f;
    /// Cubic Bézier control points (x1, y1, x2, y2).
    Vec4 hideFadeEase{0.25f, 0.1f, 0.25f, 1};
    float showFadeDuration = 0.1f;
    Vec4 showFadeEase{0.25f, 0.1f, 0.25f, 1};
    /// Builds the curves from the points; none takes the window framework's Bézier builder. An event whose screens
    /// read their eases with a builder of their own gives it here, so that its fader eases as its other motion.
    Curve (*createCurve)(const Vec4& points) = nullptr;
};

/// The full-screen cover of an event screen: the screen is revealed from behind it when it shows and covered by it
/// when it hides. Its node stays active; the cover is a child that comes and goes.
class CommonEventScreenFader final : public Component {
public:
    using Timings = CommonEventScreenFaderTimings;

    static ui::Element Template(Color color, Timings timings = {});

    explicit CommonEventScreenFader(Timings timings) : _timings(timings) {}

    /// Builds the curves; with the fader the cover is shown fully opaque, else hidden. Called before the first show.
    void PrepareToHide(bool useFader);
    /// Fades the cover out, hides it and calls `onDone`.
    void LaunchHide(Action onDone = {});
    /// Fades the cover in and calls `onDone`; the cover stays.
    void LaunchShow(Action onDone = {});

    bool IsCoverShown() const;
    float CoverAlpha() const;
    /// Built by `PrepareToHide`.
    const Curve& HideEase() const { return _hideEase; }
    const Curve& ShowEase() const { return _showEase; }

private:
    void OnDestroy() override { _tween.Kill(); }
    Node* Cover() const;

    Timings _timings;
    Curve _hideEase;
    Curve _showEase;
    Tween _tween;
};

}  // namespace veltrix::events_ui
