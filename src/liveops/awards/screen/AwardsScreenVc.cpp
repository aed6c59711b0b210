/*
 * Builds the awards window from a header above a content view and passes the window's lifecycle
 * calls on to that content. Open only stores the opener's data: ShowLogic reads it to choose the
 * header button, and OnDone reads it for the closing transition, so Open has to come before the
 * show it is meant for. OnInit hands the content both header buttons and OnDone, and OnSubscribe
 * gives the same OnDone to the escape key.
 */
#include "liveops/awards/screen/AwardsScreenVc.h"

#include "core/screen/ScreenUtils.h"
#include "engine/ui/Ui.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/QuilTransition.h"
#include "ui/kit/transitions/TransitionWindowBehaviour.h"

namespace veltrix::awards {

namespace {

// Serves as both the header's height and the content's top offset, so the two stay flush when it
// changes.
constexpr float kHeaderHeight = 56;

}  // namespace

ui::Element AwardsHeaderPanel::Template() {
    return ui::View<AwardsHeaderPanel>(&AwardsHeaderPanel::Compose);
}

ui::Element AwardsHeaderPanel::Compose() {
    // The kit's chevron, which turns round in a mirrored window as every other screen's does.
    return ui::Box(kit::BackButton().At(Align::Left, {8, 0}).Into(_backButton),
                   ui::Text(ui::Localized("awards_title"),
                            {.size = 20, .weight = FontWeight::Heavy, .color = ui::Themed("Label"), .wrap = false})
                       .Left(64)
                       .Right(96)
                       .Top(0)
                       .Bottom(0),
                   ui::Text(ui::Localized("common_done"), {.size = 17,
                                                           .weight = FontWeight::Bold,
                                                           .color = ui::Themed("MainColor"),
                                                           .align = TextAlignment::Right,
                                                           .wrap = false})
                       .Width(88)
                       .Height(44)
                       .At(Align::Right, {-16, 0})
                       .Into(_doneButton)
                       .Name("Done"))
        .Height(kHeaderHeight)
        .Name("AwardsHeader");
}

// Exactly one of the two buttons is active after this call. Both are always composed, which lets
// OnInit register them before the mode is known.
void AwardsHeaderPanel::Setup(bool useBackButton) {
    _backButton->GetNode()->SetActive(useBackButton);
    _doneButton->GetNode()->SetActive(!useBackButton);
}

ui::Element AwardsScreenVc::Template() {
    return ui::View<AwardsScreenVc>(&AwardsScreenVc::Compose);
}

ui::Element AwardsScreenVc::Compose() {
    ui::Element page =
        ui::Box(AwardsHeaderPanel::Template().Into(_header).Top(0).Left(0).Right(0),
                AwardsWindowContent::Template().Into(_content).Top(kHeaderHeight).Bottom(0).Left(0).Right(0));
    if (core::ScreenUtils::IsTablet()) {
        return kit::ModalWindowBehaviour::Around(
            ui::Panel({.color = ui::Themed(themes::CommonThemeColor::Background2), .radius = 24}, page.Clip()),
            {600, 820});
    }
    // The background fill lies outside the safe area wrapper, so its colour also covers the insets
    // while the page keeps clear of them.
    return kit::TransitionWindowBehaviour::Around(
        ui::Box(ui::Fill(ui::Themed(themes::CommonThemeColor::Background2)), ui::InSafeArea(page)));
}

void AwardsScreenVc::OnInit() {
    _awardsManager = AwardsManager::Instance();
    _content->AddCloseButton(_header->BackButton());
    _content->AddCloseButton(_header->DoneButton());
    _content->OnInit({.AwardsManager = _awardsManager, .OnBackButtonClick = {this, &AwardsScreenVc::OnDone}});
}

void AwardsScreenVc::Open(AwardsScreenData data) {
    _data = std::move(data);
}

void AwardsScreenVc::ShowLogic(Action onComplete) {
    // Applied at each show rather than once in OnInit, so data from a later Open still switches
    // the button.
    _header->Setup(_data.IsBackButtonType);
    _content->ShowLogic();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AwardsScreenVc::HideLogic(Action onComplete) {
    _content->HideLogic();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AwardsScreenVc::OnSubscribe() {
    _content->OnSubscribe();
    Manager()->SetOnEscape({this, &AwardsScreenVc::OnDone});
}

void AwardsScreenVc::OnUnsubscribe() {
    _content->OnUnsubscribe();
    // The handler is bound to this window, so it is cleared here, or escape would go on calling
    // OnDone after unsubscribing.
    Manager()->SetOnEscape({});
}

void AwardsScreenVc::OnUnload() {
    _content->OnUnload();
    AbstractWindowViewController::OnUnload();
}

void AwardsScreenVc::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    _content->OnOrientationChanged();
}

void AwardsScreenVc::OnDone() {
    // Without a manager only the click sound is skipped; the window still closes.
    if (_awardsManager) _awardsManager->Sounds().PlaySoundClick();
    AwardsAnalytics::Action(AwardsActions::back);
    // Copied, not moved, so the stored data keeps the opener's transition for another close. When
    // none is set, a new default is made for each call.
    ui::TransitionPtr transition = _data.CloseTransition;
    if (!transition) {
        transition = std::make_shared<kit::QuilTransition>(kit::QuilTransitionType::Back,
                                                           kit::QuilTransitionDirection::UpToDown);
    }
    Manager()->Back(std::move(transition));
    // The content is still used after Back returns, so this window must outlive that call.
    _content->BeforeHideWithTransition();
}

}  // namespace veltrix::awards
