#pragma once

#include "ui/framework/Windows.h"

namespace veltrix::screens {

struct NoAdsTimerTooltipSettings {
    Ref<Node> tooltipAnchor;
    /// The timer's distance from the screen's edge.
    float timerPositionX = 0;
};

/// Explains the ad-free timer. Any tap closes it, and so does time.
class NoAdsTimerTooltipVc final : public ui::AbstractWindowViewController, public ui::IOpen<NoAdsTimerTooltipSettings> {
public:
    static ui::Element Template();

    std::string ScreenId() const override { return "no_ads_tooltip"; }
    void Open(NoAdsTimerTooltipSettings settings) override;
    void Close() { _manager->Back(); }

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void Update() override;
    void PlaceTriangle(float anchorX, Vec2 position);

    Ref<Node> _tooltipRoot;
    Ref<Node> _triangle;
    float _time = 0;
    Vec2 _startTooltipRootPosition;
};

}  // namespace veltrix::screens
