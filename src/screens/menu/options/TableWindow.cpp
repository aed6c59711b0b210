#include "screens/menu/options/TableWindow.h"

#include "core/screen/ScreenUtils.h"
#include "ui/framework/Windows.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/ModalWindowTransition.h"
#include "ui/kit/transitions/QuilTransition.h"
#include "ui/kit/transitions/TransitionWindowBehaviour.h"

namespace veltrix::screens {

using core::ScreenUtils;

ui::Element TableWindowView::Compose(const std::string& titleKey, ui::Element content) {
    _titleKey = titleKey;
    const ui::Element background = ui::Fill(ui::Themed(themes::CommonThemeColor::Background2));
    const ui::Element page = ui::Box(NavBarController::Template().Left(0).Right(0).Top(8).Into(_navBar),
                                     content.Left(0).Right(0).Top(56).Bottom(0).Into(_content));
    if (ScreenUtils::IsTablet()) {
        return kit::ModalWindowBehaviour::Around(
            ui::Panel({.color = ui::Themed(themes::CommonThemeColor::Background2), .radius = 24}, page));
    }
    return kit::TransitionWindowBehaviour::Around(ui::Box(background, ui::InSafeArea(page)));
}

void TableWindowView::SetupNavBar(const NavBarConfig& config) {
    _navBar->SetButtons(config.navBarButtonsLeft, config.navBarButtonsRight);
    _navBar->SetTitleKey(config.navBarTitleKey.empty() ? _titleKey : config.navBarTitleKey);
}

void TableWindowView::OnSubscribe(Callback<NavBarButtonType> onNavBarClick) {
    _navBar->Subscribe(std::move(onNavBarClick));
    _content->OnSubscribe();
}

void TableWindowView::OnUnsubscribe() {
    if (_navBar) _navBar->Unsubscribe();
    if (_content) _content->OnUnsubscribe();
}

void TableWindowView::ShowLogic(Action onComplete) {
    _content->ShowLogic();
    _navBar->OnShow();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TableWindowView::HideLogic(Action onComplete) {
    _content->HideLogic();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

namespace table_transitions {
namespace {

using Direction = kit::QuilTransitionDirection;
using Type = kit::QuilTransitionType;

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
