/*
 * Lays out the logo and animates it in and out. `Compose` fills `_iconParent`, which both
 * animations then work on, so they need a composed view. The show runs its logic before the
 * animation, while the hide runs its logic after the fade, so the window's logic brackets
 * everything that is seen.
 */
#include "screens/menu/splash/SplashWindowView.h"

#include "engine/tween/Tweens.h"
#include "screens/game/look/DesignConstants.h"
#include "screens/menu/main/LogoLayout.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

namespace {

constexpr float kStartScale = 1.35f;
constexpr float kFinishScale = 1;
constexpr float kIconStartDuration = 0.6f;
constexpr float kShowDuration = 0.3f;
constexpr float kIconFadeOutDuration = 0.3f;

}  // namespace

ui::Element SplashWindowView::Template(bool enableAnimation) {
    return ui::View<SplashWindowView>(&SplashWindowView::Compose, enableAnimation);
}

ui::Element SplashWindowView::Compose() {
    // With animation the logo starts transparent, because `PlayShow` fades it in; without it
    // nothing would raise the alpha, so it starts at 1.
    return ui::Box(ui::Fill(ui::Themed(themes::CommonThemeColor::Background)),
                   ui::Column({.spacing = 16}, LogoIcon(kit::ByDevice(112, 144)), LogoText(kit::ByDevice(44, 56)))
                       .Name("Logo")
                       .Hug()
                       .Alpha(_enableAnimation ? 0 : 1)
                       .Into(_iconParent));
}

void SplashWindowView::PlayShow(Action showLogic, Action onComplete) {
    showLogic();
    if (!_enableAnimation) return onComplete();

    Node* logo = _iconParent->GetNode();
    logo->SetLocalScale(kStartScale);
    // Fade and scale run together for 0.6 s, then the logo rests for 0.3 s, so `onComplete` comes
    // after 0.9 s.
    Sequence::Create(logo)
        .Append(tween::Fade(_iconParent, 1, kIconStartDuration).SetEase(DesignConstants::CurveSplashScreenIconStart()))
        .Join(
            tween::Scale(logo, kFinishScale, kIconStartDuration).SetEase(DesignConstants::CurveSplashScreenIconStart()))
        .AppendInterval(kShowDuration)
        .OnComplete(std::move(onComplete));
}

void SplashWindowView::PlayHide(Action hideLogic, Action onComplete) {
    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    // The fade-out does not look at `_enableAnimation`: a view that appeared at once still fades
    // away.
    tween::Fade(_iconParent, 0, kIconFadeOutDuration)
        .SetEase(DesignConstants::CurveSplashScreenIconFadeOut())
        .OnComplete({this, finish});
}

}  // namespace veltrix::screens
