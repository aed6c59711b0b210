/*
 * Shows a speech bubble with an arrow beside an anchor node and closes it after five seconds or on
 * a tap outside the bubble's own content. Open places the bubble and its arrow, ShowLogic restarts
 * the clock, Update runs it, and HideLogic puts the bubble back where Open first set it. The
 * animation component beside the window plays the bubble in and out.
 */
#include "screens/store/menu/NoAdsTimerTooltipVc.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Time.h"
#include "screens/game/tutorials/pointers/TooltipAnimation.h"
#include "screens/store/menu/TooltipBubble.h"

namespace veltrix::screens {

namespace {

constexpr float kShowTime = 5;
constexpr float kMinPositionXToCenter = 50.75f;
constexpr float kMinOffset = 16;
const Vec2 kDefaultTrianglePosition{8, 13};

class NoAdsTimerTooltipAnimation final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    void PlayShow(Action showLogic, Action onComplete) override {
        Animation().PlayShow(/*fromBottomToTop=*/true, showLogic, std::move(onComplete));
    }

    void PlayHide(Action hideLogic, Action onComplete) override {
        // The animation takes a single callback, so the two are joined in order: the window's hide
        // logic first, then the completion.
        const auto finish = [hideLogic, onComplete] {
            hideLogic();
            onComplete();
        };
        Animation().PlayHide(/*fromTopToBottom=*/true, {this, finish});
    }

private:
    TooltipAnimation Animation() const {
        auto* group = GetNode()->GetComponentInChildren<CanvasGroup>(/*includeInactive=*/true);
        return {group, group->GetNode(), GetNode()};
    }
};

}  // namespace

ui::Element NoAdsTimerTooltipVc::Template() {
    return ui::View<NoAdsTimerTooltipVc>(&NoAdsTimerTooltipVc::Compose);
}

ui::Element NoAdsTimerTooltipVc::Compose() {
    const ui::Element text = kit::Body("store_no_ads_tooltip", {.color = palette::kWhite, .size = 15});
    return ui::Element("").With<NoAdsTimerTooltipAnimation>().Add(
        ui::Element("Close").BlockInput().OnTap(kit::WithClick({this, &NoAdsTimerTooltipVc::Close})),
        TooltipBubble(text, palette::kInk)
            .Add(TooltipArrow(palette::kInk).At(Align::TopLeft, kDefaultTrianglePosition).Into(_triangle))
            .At(Align::TopLeft, {kMinOffset, 0})
            .Width(200)
            .Alpha(0)
            .Into(_tooltipRoot));
}

void NoAdsTimerTooltipVc::Open(NoAdsTimerTooltipSettings settings) {
    // The anchor's place means another here once the window is mirrored.
    ApplyLocalization(LanguageCode());
    const bool isTablet = core::ScreenUtils::IsTablet();
    if (settings.tooltipAnchor) {
        const Vec2 anchor = settings.tooltipAnchor->Position();
        // A phone keeps the bubble's own x and takes only the anchor's height; a tablet starts
        // from the anchor itself.
        _tooltipRoot->SetPosition({isTablet ? anchor.x : _tooltipRoot->Position().x, anchor.y});
    }
    // Taken after the anchor is applied but before the tablet's shift below, so HideLogic returns
    // the bubble to the unshifted place.
    _startTooltipRootPosition = _tooltipRoot->AnchoredPosition();
    if (!isTablet) return;

    Vec2 position = _startTooltipRootPosition;
    // Far enough from the edge, the 200 wide bubble is centred on its start: an x of 300 becomes
    // 200, with the arrow at the middle of the top edge.
    if (settings.timerPositionX > kMinPositionXToCenter) {
        position.x -= _tooltipRoot->Width() / 2;
        PlaceTriangle(0.5f, {0, _triangle->Height()});
    } else {
        // Nearer the edge, the bubble moves back by the timer's distance but not past 16: a start
        // x of 60 gives 20 for a timer at 40, and 16 for one at 50.
        position.x = std::max(position.x - settings.timerPositionX, kMinOffset);
        PlaceTriangle(0, kDefaultTrianglePosition);
    }
    _tooltipRoot->SetAnchoredPosition(position);
}

void NoAdsTimerTooltipVc::PlaceTriangle(float anchorX, Vec2 position) {
    // Pivot and anchors share one x, so 0 measures from left edge to left edge and 0.5 from centre
    // to centre. The y of 1 ties the arrow's top to the bubble's top, and a positive offset lifts
    // it above.
    _triangle->SetPivot({anchorX, 1});
    _triangle->SetAnchors({anchorX, 1}, {anchorX, 1});
    _triangle->SetAnchoredPosition(position);
}

void NoAdsTimerTooltipVc::ShowLogic(Action onComplete) {
    _time = 0;
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void NoAdsTimerTooltipVc::HideLogic(Action onComplete) {
    _tooltipRoot->SetAnchoredPosition(_startTooltipRootPosition);
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void NoAdsTimerTooltipVc::Update() {
    // Time under another window counts too: a tooltip uncovered after its five seconds closes on
    // the next update.
    _time += Time::Delta();
    // Without input it is under another window, which going back would close instead.
    if (_time >= kShowTime && IsSubscribed()) Close();
}

}  // namespace veltrix::screens
