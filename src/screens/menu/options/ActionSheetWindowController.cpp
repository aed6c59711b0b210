#include "screens/menu/options/ActionSheetWindowController.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_services/Constants.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ScreenUtils;
using ui::AnimationUtils;

namespace {

constexpr float kAnimationDuration = 0.3f;
constexpr float kBottomMargin = 16;
constexpr float kTabletHideOffset = 10;

}  // namespace

ui::Element ActionSheetWindowController::Template() {
    return ui::View<ActionSheetWindowController>(&ActionSheetWindowController::Compose);
}

ui::Element ActionSheetWindowController::Compose() {
    const bool isTablet = ScreenUtils::IsTablet();
    const Action done{this, &ActionSheetWindowController::OnDone};
    ui::Element overlay = ui::Fill(ui::Themed(themes::CommonThemeColor::BackgroundTransparent)).OnTap(done);
    ui::Element sheet =
        kit::Card(kit::Button("common_continue", kit::Primary).OnTap({this, [this] { Choose(_data.onContinue); }}),
                  kit::Button("common_restart", kit::Secondary).OnTap({this, [this] { Choose(_data.onRestart); }}),
                  kit::Button("common_cancel", kit::Plain).OnTap(done))
            .Width(296)
            .Bottom(kBottomMargin)
            .Into(_content);
    (isTablet ? sheet : overlay).Into(_fading);
    return ui::Box(overlay, ui::InSafeArea(ui::Box(sheet)));
}

std::string ActionSheetWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSelectDifficulty;
}

void ActionSheetWindowController::PlayShow(Action showLogic, Action onComplete) {
    showLogic();
    Layout::RebuildNow(GetNode());
    const bool isTablet = ScreenUtils::IsTablet();
    Vec2 showPosition{0, kBottomMargin};
    _hidePosition = {0, -_content->Size().y - kBottomMargin * 3};
    if (isTablet && _data.worldPosition != Vec2{0, 0}) {
        _content->SetLocalPosition(_content->Parent()->InverseTransformPoint(_data.worldPosition));
        showPosition = _content->AnchoredPosition();
        _hidePosition = showPosition - Vec2{0, kTabletHideOffset};
    }
    _content->SetAnchoredPosition(_hidePosition);
    _fading->SetAlpha(0);
    Animate(showPosition, 1,
            isTablet ? AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f) : AnimationUtils::StandardCurve(),
            std::move(onComplete));
}

void ActionSheetWindowController::PlayHide(Action hideLogic, Action onComplete) {
    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    Animate(_hidePosition, 0, AnimationUtils::StandardCurve(), {this, finish});
}

void ActionSheetWindowController::Animate(Vec2 position, float alpha, const Curve& curve, Action onComplete) {
    tween::Kill(_content.Get());
    tween::Kill(_fading.Get());
    tween::Fade(_fading.Get(), alpha, kAnimationDuration).SetEase(curve).SetRealTime();
    tween::AnchorPos(_content.Get(), position, kAnimationDuration)
        .SetEase(curve)
        .SetRealTime()
        .OnComplete(std::move(onComplete));
}

void ActionSheetWindowController::OnSubscribe() {
    _manager->SetOnEscape({this, &ActionSheetWindowController::OnDone});
}

void ActionSheetWindowController::OnDone() {
    kit::PlayClick();
    _manager->Back();
}

void ActionSheetWindowController::Choose(const Action& choice) {
    kit::PlayClickWithLock("ActionSheetWindowController", choice);
}

}  // namespace veltrix::screens
