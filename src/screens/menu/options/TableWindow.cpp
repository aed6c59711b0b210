/*
 * Builds the shared window frame, a navigation bar over a scrollable wrap, and passes the window's
 * life cycle on to that wrap. Taps travel upwards: the bar, the content's rows and the optional
 * overlay call private handlers, which raise the view's own events for a controller. Layout
 * requests travel downwards: an orientation change or a newly applied safe area marks the wrap
 * dirty, and the wrap lays itself out later. Two flags make subscribing and unsubscribing
 * repeatable, so hide, unload and destroy may overlap. The transition helpers at the end choose
 * between tablet and phone animations.
 */
#include "screens/menu/options/TableWindow.h"

#include "core/screen/ScreenUtils.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/ModalWindowTransition.h"
#include "ui/kit/transitions/QuilTransition.h"
#include "ui/kit/transitions/TransitionWindowBehaviour.h"

namespace veltrix::screens {

using core::ScreenUtils;

namespace {

constexpr float kNavBarTop = 8;
constexpr float kNavBarHeight = 56;

}  // namespace

ui::Element TableWindowView::Compose(const std::string& titleKey, ui::Element wrap) {
    const ui::Element background = ui::Fill(ui::Themed(themes::CommonThemeColor::Background2));
    ui::Element navBar = NavBarController::Template().Left(0).Right(0).Top(kNavBarTop).Into(_navBar);
    if (!titleKey.empty())
        navBar.Set<NavBarController>([titleKey](NavBarController& bar) { bar.SetTitleKey(titleKey); });
    // The wrap starts where the bar ends, 8 + 56 = 64 from the top, and reaches down to the bottom
    // edge.
    const ui::Element page =
        ui::Box(navBar, wrap.Left(0).Right(0).Top(kNavBarTop + kNavBarHeight).Bottom(0).Into(_contentWrap));
    if (ScreenUtils::IsTablet()) {
        return kit::ModalWindowBehaviour::Around(
            ui::Panel({.color = ui::Themed(themes::CommonThemeColor::Background2), .radius = 24}, page));
    }
    // The background stays outside the safe area element, so it also covers the screen's edges
    // while the page is inset.
    return kit::TransitionWindowBehaviour::Around(ui::Box(background, ui::InSafeArea(page)));
}

void TableWindowView::Init() {
    AbstractWindowView::Init();
    ContentWrap().OnInit({});
}

// An empty title leaves the one given to Compose in place, which lets OptionsPageController set
// the buttons alone.
void TableWindowView::SetupNavBar(const NavBarConfig& config) {
    _navBar->SetButtons(config.navBarButtonsLeft, config.navBarButtonsRight);
    if (!config.navBarTitleKey.empty()) _navBar->SetTitleKey(config.navBarTitleKey);
}

void TableWindowView::OnSubscribe() {
    if (_isSubscribed) return;
    _navBar->Subscribe({this, &TableWindowView::InvokeNavBarClick});
    ContentWrap().OnSubscribe();
    Content().ItemClick.Subscribe(this, &TableWindowView::InvokeTableClick);
    if (_overlay) _overlay->Clicked.Subscribe(this, &TableWindowView::InvokeDone);
    _isSubscribed = true;
}

void TableWindowView::OnUnsubscribe() {
    if (!_isSubscribed) return;
    _navBar->Unsubscribe();
    ContentWrap().OnUnsubscribe();
    Content().ItemClick.UnsubscribeAll(this);
    if (_overlay) _overlay->Clicked.Clear();
    _isSubscribed = false;
}

void TableWindowView::ShowLogic(Action onComplete) {
    SubscribeToSafeArea();
    ContentWrap().ShowLogic();
    _navBar->OnShow();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TableWindowView::HideLogic(Action onComplete) {
    UnsubscribeFromSafeArea();
    ContentWrap().HideLogic();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void TableWindowView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    ContentWrap().OnOrientationChanged();
}

void TableWindowView::OnUnload() {
    UnsubscribeFromSafeArea();
    OnUnsubscribe();
    // This unsubscribes the content a second time; the content's own flag turns that into a no-op.
    ContentWrap().OnUnload();
    AbstractWindowView::OnUnload();
}

void TableWindowView::OnDestroy() {
    UnsubscribeFromSafeArea();
    // OnUnsubscribe dereferences both refs without a check, so a view destroyed before its
    // template filled them in has to skip it.
    if (_navBar && _contentWrap) OnUnsubscribe();
    AbstractWindowView::OnDestroy();
}

void TableWindowView::SubscribeToSafeArea() {
    // With no safe area the flag stays false, so the next show tries again.
    if (_isSubscribedToSafeArea || !SafeArea()) return;
    SafeArea()->Applied().Subscribe(this, &TableWindowView::MarkLayoutDirty);
    _isSubscribedToSafeArea = true;
}

void TableWindowView::UnsubscribeFromSafeArea() {
    if (!_isSubscribedToSafeArea) return;
    if (SafeArea()) SafeArea()->Applied().UnsubscribeAll(this);
    _isSubscribedToSafeArea = false;
}

namespace table_transitions {
namespace {

using Direction = kit::QuilTransitionDirection;
using Type = kit::QuilTransitionType;

// Phones use `direction` and ignore `openType`; tablets do the reverse.
template <class PhoneTransition>
ui::TransitionPtr ForDevice(Type type, kit::ModalOpenType openType, Direction direction) {
    if (ScreenUtils::IsTablet()) return std::make_shared<kit::ModalWindowTransition>(type, openType);
    return std::make_shared<PhoneTransition>(type, direction);
}

}  // namespace

ui::TransitionPtr Present() {
    return ForDevice<kit::QuilTransition>(Type::Forward, kit::ModalOpenType::New, Direction::DownToUp);
}

ui::TransitionPtr Dismiss() {
    return ForDevice<kit::QuilTransition>(Type::Back, kit::ModalOpenType::New, Direction::UpToDown);
}

ui::TransitionPtr PushPage() {
    return ForDevice<kit::QuilTransitionWithFading>(Type::Forward, kit::ModalOpenType::Change,
                                                    Direction::FromRightToLeft);
}

ui::TransitionPtr PopPage() {
    return ForDevice<kit::QuilTransitionWithFading>(Type::Back, kit::ModalOpenType::Change, Direction::FromLeftToRight);
}

}  // namespace table_transitions
}  // namespace veltrix::screens
