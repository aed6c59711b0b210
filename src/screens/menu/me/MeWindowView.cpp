#include "screens/menu/me/MeWindowView.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/Windows.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ScreenUtils;
using themes::CommonThemeColor;

namespace {

constexpr float kShowHideAnimationDuration = 0.3f;
constexpr float kTabletPortraitScreenPartControls = 0.413f;
constexpr float kTabletLandscapeScreenPartControls = 0.313f;
constexpr float kFadeAnimationDuration = 0.2f;
constexpr float kHeaderHeight = 56;

/// The option rows, under the achievements.
class MeList final : public OptionsTableContent {
public:
    ui::Element Compose() {
        auto tables = Tables();
        tables.insert(tables.begin(),
                      std::vector{TableCell::ButtonRow(MeButtonType::Achievements, {"me_achievements", "emoji_events",
                                                                                    CommonThemeColor::QuilYellow})});
        return ComposeList(std::move(tables));
    }
};

ui::Element UnderHeader(ui::Element content) {
    return content.Left(0).Right(0).Top(kHeaderHeight).Bottom(0);
}

}  // namespace

ui::Element MeWindowView::Template() {
    return ui::View<MeWindowView>(&MeWindowView::Compose);
}

ui::Element MeWindowView::Compose() {
    const auto background = [] { return ui::Fill(ui::Themed(CommonThemeColor::Background2)); };
    const ui::Element list =
        ui::Box(kit::Title("kit_tab_me", {.align = TextAlignment::Left}).Left(20).Right(20).Top(12).Height(40),
                UnderHeader(ui::View<MeList>(&MeList::Compose).Into(_list)))
            .Into(_listPanel);
    const ui::Element page =
        ui::Box(background(),
                ui::When(ScreenUtils::IsTablet(),
                         ui::Fill(ui::Themed(CommonThemeColor::Separator)).Left(0).Top(0).Bottom(0).Width(1)),
                NavBarController::Template().Left(0).Right(0).Top(8).Into(_pageHeader),
                UnderHeader(SettingsTableContent::Template().Into(_settingsPage)),
                UnderHeader(AboutTableContent::Template().Into(_aboutPage)))
            .Into(_pagePanel);
    ui::Element tabBar = core::ProjectContext::Require<TabBarHelper>().DefaultTabBarTemplate();
    return ui::Box(background(),
                   ui::InSafeArea(ui::Box(
                       ui::Box(list, page).Into(_body).Left(0).Right(0).Top(0).Bottom(kit::ByDevice(56.f, 50.f)),
                       tabBar.Into(_tabBar))));
}

kit::TabBarController& MeWindowView::TabBar() const {
    return *_tabBar;
}

void MeWindowView::OpenPage(OptionsButtonType type) {
    if (_isSliding) return;
    if (_page) _page->OnUnsubscribe();
    HidePage();
    const bool isAbout = type == OptionsButtonType::About;
    _page = isAbout ? _aboutPage : _settingsPage;
    _pagePanel->SetActive(true);
    _pageHeader->SetTitleKey(isAbout ? "options_about" : "options_settings");
    _pageHeader->OnShow();
    _page->ShowLogic();
    if (ScreenUtils::IsTablet()) {
        _list->Select(type);
        _page->OnSubscribe();
    } else {
        Slide(_listPanel->Size().x, 0, {this, [this] { _page->OnSubscribe(); }});
    }
}

void MeWindowView::ClosePage() {
    if (_isSliding || !_page) return;
    _page->OnUnsubscribe();
    Slide(0, _listPanel->Size().x, {this, &MeWindowView::HidePage});
}

void MeWindowView::PlayShow(Action showLogic, Action onComplete) {
    tween::Kill(_body.Get(), /*complete=*/true);
    _body->SetAlpha(0);
    showLogic();
    tween::Fade(_body.Get(), 1, kFadeAnimationDuration).SetEase(Ease::InOutQuad).OnComplete(std::move(onComplete));
}

void MeWindowView::PlayHide(Action hideLogic, Action onComplete) {
    tween::Kill(_body.Get(), /*complete=*/true);
    const auto finish = [this, hideLogic, onComplete] {
        tween::Kill(_pagePanel.Get(), /*complete=*/true);
        hideLogic();
        _body->SetAlpha(1);
        onComplete();
    };
    tween::Fade(_body.Get(), 0, kFadeAnimationDuration).SetEase(Ease::InOutQuad).OnComplete({this, finish});
}

void MeWindowView::Slide(float fromX, float toX, Action then) {
    _isSliding = true;
    _pagePanel->SetAnchoredPosition({fromX, 0});
    const auto finish = [this, then] {
        _isSliding = false;
        then();
    };
    tween::AnchorPos(_pagePanel.Get(), {toX, 0}, kShowHideAnimationDuration)
        .SetEase(ui::AnimationUtils::StandardCurve())
        .SetRealTime()
        .OnComplete({this, finish});
}

void MeWindowView::HidePage() {
    _settingsPage->HideLogic();
    _aboutPage->HideLogic();
    _pagePanel->SetActive(false);
    _page = nullptr;
}

void MeWindowView::OnUnsubscribe() {
    if (_list) _list->OnUnsubscribe();
    if (_pageHeader) _pageHeader->Unsubscribe();
    if (_tabBar) _tabBar->Unsubscribe();
}

void MeWindowView::ShowLogic(Action onComplete) {
    _list->ShowLogic();
    if (!_page) {
        HidePage();
        if (ScreenUtils::IsTablet()) OpenPage(OptionsButtonType::Settings);
    }
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void MeWindowView::LateUpdate() {
    if (!std::exchange(_isLayoutDirty, false) || !ScreenUtils::IsTablet()) return;
    const float split =
        ScreenUtils::IsLandscape() ? kTabletLandscapeScreenPartControls : kTabletPortraitScreenPartControls;
    _listPanel->SetAnchors({0, 0}, {split, 1});
    _pagePanel->SetAnchors({split, 0}, {1, 1});
}

}  // namespace veltrix::screens
