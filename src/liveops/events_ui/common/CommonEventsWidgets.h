#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::events_ui {

/// The control points of a cubic Bézier ease.
struct CommonCurveSettings {
    Vec2 point1{0.25f, 0.1f};
    Vec2 point2{0.25f, 1};
};

/// A gift box that rests, then wobbles: `cycles` swings to alternate sides of `targetAngle` and one back to the
/// start, again and again.
struct CommonEventsGiftBoxSettings {
    float startAngle = 9;
    float targetAngle = 12;
    float delay = 3;
    /// Of each swing.
    float duration = 0.1f;
    int cycles = 6;
    CommonCurveSettings curve;
};

class CommonEventsGiftBox final : public Component {
public:
    using Settings = CommonEventsGiftBoxSettings;

    /// A gift picture of that size, wobbling.
    static ui::Element Template(float size, Settings settings = {});

    explicit CommonEventsGiftBox(Settings settings = {}) : _settings(settings) {}

    void SetBox(Node* box) { _box = box; }
    /// Restarts a running animation from the new angle.
    void SetStartAngle(float angle);
    const Settings& GetSettings() const { return _settings; }
    bool IsAnimating() const { return _sequence.IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _sequence.Kill(); }
    void StartAnimation();

    Settings _settings;
    Ref<Node> _box;
    Sequence _sequence;
    std::optional<Easing> _curve;
};

inline constexpr float kSpinnerCycleTime = 0.6f;
/// A loader that turns without end, in real time, so it keeps turning while the game is paused, and stands upright
/// again whenever it is switched off.
ui::Element CommonEventsSpinner(float diameter, ui::Ink color);

/// The slider popups' page dots in the events' colours: one dot per page, the row hidden for a single page, and a
/// tap on the row asks for the next page until the last, then for the previous one until the first.
ui::Element CommonPaginator();

}  // namespace veltrix::events_ui
