#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "localization/Localized.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

TournamentsAvatarController* Avatars() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller ? controller->AvatarController() : nullptr;
}

bool OnMaintenance() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

/// The avatar's place: a loader until the picture comes.
ui::Element AvatarFrame(float size, Ref<Image>& image, Ref<Node>& loader) {
    return ui::Box(ui::Circle(size, ui::Themed("tn_main")), ui::Picture().Size(size).Name("Avatar").Into(image),
                   ui::Icon("hourglass_empty", size / 3, ui::Themed("tn_loader_color")).Name("Loader").Into(loader))
        .Size(size);
}

// Each page's own "later", which the window hears.
constexpr const char* kLaterButton = "Later";

// The popup frame's card: its top and bottom padding and its spacing.
constexpr float kCardPadding = 32 + 24;
constexpr float kCardSpacing = 16;
constexpr float kButtonHeight = 52;
constexpr float kAvatarSize = 140;

}  // namespace

// ---- Finish window of won avatars --------------------------------------------------------------------------------

TournamentAvatarsPopUpSettings TournamentAvatarsPopUpSettings::Create(TournamentsController& controller,
                                                                      std::vector<uint32_t> avatars, Action onClose,
                                                                      Callback<uint32_t> onApply) {
    TournamentAvatarsPopUpSettings settings;
    settings.Prepare(controller, controller.UiController()->TopScreenId(), std::move(onClose));
    settings.OnAvatarApply = std::move(onApply);
    for (const uint32_t id : avatars) {
        settings.pages.pages.push_back(
            {static_cast<int>(id), ui::UiTemplate::Of<Node>([id] {
                 return ui::Column({.spacing = 16, .padding = {24, 0}, .align = Align::Top},
                                   kit::Title("tournaments_finished_avatar_title"),
                                   TournamentsAwardPageAvatarView::Template(id),
                                   kit::Description("tournaments_finished_avatar_description"),
                                   kit::Button("tournaments_finished_avatar_btn_later", kit::Plain).Name(kLaterButton));
             })});
    }
    settings.Avatars = std::move(avatars);
    return settings;
}

ui::Element TournamentsAwardPageAvatarView::Template(uint32_t avatarId) {
    return ui::View<TournamentsAwardPageAvatarView>(&TournamentsAwardPageAvatarView::Compose, avatarId);
}

ui::Element TournamentsAwardPageAvatarView::Compose() {
    return ui::Column({.align = Align::Center}, AvatarFrame(kSize, _award, _loader)).Height(kSize);
}

bool TournamentsAwardPageAvatarView::HasSprite() const {
    return _award && _award->GetSprite();
}

void TournamentsAwardPageAvatarView::OnEnable() {
    if (HasSprite()) return;
    _loader->SetActive(true);
    TournamentsAvatarController* avatars = Avatars();
    if (!avatars) return;
    avatars->LoadAvatar(AwardId,
                        {this,
                         [this](AvatarSprite sprite) {
                             // A picture for a page that is no longer shown is let go at once.
                             if (!GetNode()->IsActiveInHierarchy()) {
                                 if (TournamentsAvatarController* owner = Avatars())
                                     owner->UnloadAvatarSprite(AwardId, this, sprite);
                                 return;
                             }
                             _award->SetSprite(std::move(sprite));
                             _loader->SetActive(false);
                         }},
                        this, {});
}

void TournamentsAwardPageAvatarView::Release() {
    if (!HasSprite()) return;
    if (TournamentsAvatarController* avatars = Avatars())
        avatars->UnloadAvatarSprite(AwardId, this, _award->GetSprite());
    _award->SetSprite(nullptr);
}

void TournamentsAwardPageAvatarView::OnDestroy() {
    Release();
    _destroyed = true;
}

ui::Element TournamentsFinishedWithAvatars::Template() {
    return ui::View<TournamentsFinishedWithAvatars>([](TournamentsFinishedWithAvatars& popup) {
        return popup.ComposeWith("tournaments_finished_avatar_btn_apply", "tournaments_finished_avatar_btn_apply");
    });
}

bool TournamentsFinishedWithAvatars::IsSettingsValid() const {
    return TournamentsSlidedPopUpVcBase::IsSettingsValid() && Settings().IsValid();
}

void TournamentsFinishedWithAvatars::OnOpen() {
    if (!IsSettingsValid()) return;
    _name = Settings().Tournament->Name;
    TournamentsAnalytics::TournamentScreen(_name, PopupType::tr_avatar_reward, Settings().Placement, IsOnMaintenance());
}

void TournamentsFinishedWithAvatars::OnMainButtonPressed() {
    if (!IsSettingsValid()) return;
    const int page = CurrentSlideIndex();
    if (page < 0 || page >= Settings().GetAwardsCount()) return;
    if (Settings().OnAvatarApply) Settings().OnAvatarApply(Settings().Avatars[static_cast<size_t>(page)]);
    TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_avatar_reward, CloseAction::apply_avatar,
                                                 IsOnMaintenance());
}

void TournamentsFinishedWithAvatars::OnLaterPressed() {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_avatar_reward, CloseAction::later_avatar,
                                                 IsOnMaintenance());
    NextPageOrClose();
}

void TournamentsFinishedWithAvatars::OnSubscribe() {
    TournamentsSlidedPopUpVcBase::OnSubscribe();
    for (engine::Button* button : GetNode()->GetComponentsInChildren<engine::Button>()) {
        if (button->GetNode()->Name() == kLaterButton)
            button->Clicked.Subscribe(this, &TournamentsFinishedWithAvatars::OnLaterPressed);
    }
}

void TournamentsFinishedWithAvatars::OnUnsubscribe() {
    TournamentsSlidedPopUpVcBase::OnUnsubscribe();
    for (engine::Button* button : GetNode()->GetComponentsInChildren<engine::Button>())
        button->Clicked.UnsubscribeAll(this);
}

void TournamentsFinishedWithAvatars::AfterHide() {
    Action onClose = IsSettingsValid() ? Settings().OnClose : Action();
    TournamentsSlidedPopUpVcBase::AfterHide();
    // The window is gone before its caller goes on.
    if (onClose) core::DelayFrames(core::RoutineManager::Instance(), std::move(onClose), 1);
}

// ---- Avatars promotion popup -------------------------------------------------------------------------------------

std::string TournamentsAvatarsPromotionPopup::DescriptionText(
    const TournamentsAvatarsPromotionPopupSettings& settings) {
    if (!settings.CustomDescriptionKey.empty()) return ui_helpers::Translate(settings.CustomDescriptionKey);
    switch (settings.AvatarInfo.GiveType) {
        case TournamentsAvatarGiveType::PrizePlace:
            return ui_helpers::FormatText(ui_helpers::Translate("tournaments_promo_description_prize"),
                                          std::to_string(settings.AvatarInfo.MaxPlace));
        case TournamentsAvatarGiveType::FirstPlace: return ui_helpers::Translate("tournaments_promo_description_first");
        default: return {};
    }
}

ui::Element TournamentsAvatarsPromotionPopup::Template() {
    return ui::View<TournamentsAvatarsPromotionPopup>(&TournamentsAvatarsPromotionPopup::Compose);
}

ui::Element TournamentsAvatarsPromotionPopup::Compose() {
    return kit::PopupFrame(
        {.title = kit::PopupTitle(ui::Localized("tournaments_avatars_promotion_title")).Into(_title)},
        ui::Column({.align = Align::Center}, AvatarFrame(kAvatarSize, _avatarImage, _loader)),
        kit::PopupText().Into(_description),
        ui::Column({.align = Align::Center},
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = ui::Themed("tn_main"), .wrap = false})
                       .Name("Timer")
                       .Into(_timerText)),
        ui::Element("Slack").Into(_slack),
        kit::Button("tournaments_ok").Height(kButtonHeight).Name("Ok").Into(_okButton));
}

void TournamentsAvatarsPromotionPopup::Open(TournamentsAvatarsPromotionPopupSettings settings) {
    _settings = std::move(settings);
    _avatarImage->SetSprite(nullptr);
    _loader->SetActive(true);
    if (TournamentsAvatarController* avatars = Avatars()) {
        avatars->LoadAvatar(_settings.AvatarInfo.Id,
                            {this,
                             [this](AvatarSprite sprite) {
                                 _avatarImage->SetSprite(std::move(sprite));
                                 _loader->SetActive(!_avatarImage->GetSprite());
                             }},
                            this, {});
    }
    if (IsSettingsValid()) {
        TournamentsAnalytics::TournamentScreen(_settings.CurrentTournament->Name, PopupType::tr_avatar_prom,
                                               _settings.Placement, OnMaintenance(), -1);
    }
}

void TournamentsAvatarsPromotionPopup::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    kit::SetWindowSorting(*GetNode(), _settings.OverrideSorting, _settings.SortingOrder);
    _timerRoutine.Stop();
    if (IsSettingsValid()) {
        const TournamentsController* controller = TournamentsController::Instance();
        _timerRoutine = engine::StartRoutine(
            core::RoutineManager::Instance(),
            TournamentsLocalizationController::TimerRoutine(_settings.CurrentTournament->FinishDate, _timerText,
                                                            controller ? controller->TimeStamps() : nullptr));
    }
    localization::ShowText(_description, DescriptionText(_settings));
    UpdateLayout();
}

void TournamentsAvatarsPromotionPopup::UpdateLayout() {
    const float timer = _timerText->PreferredSize().y;
    _layout.Apply(*GetNode(), *_slack, *_title, *_description,
                  kCardPadding + 5 * kCardSpacing + kAvatarSize + timer + kButtonHeight);
}

void TournamentsAvatarsPromotionPopup::AfterHide() {
    AbstractWindowViewController::AfterHide();
    _timerRoutine.Stop();
}

void TournamentsAvatarsPromotionPopup::OnSubscribe() {
    _okButton->Clicked.Subscribe(this, &TournamentsAvatarsPromotionPopup::OnCloseClicked);
    _manager->SetOnEscape({this, &TournamentsAvatarsPromotionPopup::OnCloseClicked});
}

void TournamentsAvatarsPromotionPopup::OnUnsubscribe() {
    _okButton->Clicked.UnsubscribeAll(this);
}

void TournamentsAvatarsPromotionPopup::OnCloseClicked() {
    _manager->Back();
    if (Action onClose = std::exchange(_settings.OnCloseClicked, {})) onClose();
}

void TournamentsAvatarsPromotionPopup::OnDestroy() {
    AbstractWindowViewController::OnDestroy();
    _destroyed = true;
}

}  // namespace veltrix::tournaments
