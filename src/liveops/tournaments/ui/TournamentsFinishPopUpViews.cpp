/*
 * Runs the single-button windows that close a tournament or a calibration. Open stores the
 * settings and reports the opening, ShowLogic applies sorting and texts, and the button or escape
 * reports the closing and goes back. After the hide, the settings are dropped and their close
 * action runs a frame later. The shared class sees the settings only through BaseSettings, which
 * is null before the first opening and after a hide, so the code that reads them checks first.
 */
#include "liveops/tournaments/ui/TournamentsFinishPopUpViews.h"

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "localization/Localized.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

// ---- FinishPopUpSupport ------------------------------------------------------------------------------------------

bool FinishPopUpSupport::IsBaseValid() const {
    // The pointer leads into the optional that AfterHide resets, so it is fetched anew for each
    // use and must not be kept.
    const TournamentsPopupSettings* settings = BaseSettings();
    return settings && settings->Tournament;
}

bool FinishPopUpSupport::IsOnMaintenance() const {
    // Without a controller, or without its maintenance part, the answer is simply no.
    const TournamentsMaintenanceController* maintenance = _controller ? _controller->Maintenance() : nullptr;
    return maintenance && maintenance->IsOnMaintenance();
}

void FinishPopUpSupport::OnInit() {
    // Looked up once and kept; later uses check it for null, and new ones should too.
    _controller = TournamentsController::Instance();
}

void FinishPopUpSupport::SendOpen() const {
    // Open stores the settings before calling this; in the other order BaseSettings would be null
    // and no event would go out.
    if (!IsBaseValid()) return;
    const TournamentsPopupSettings& settings = *BaseSettings();
    TournamentsAnalytics::TournamentScreen(settings.Tournament->Name, AnalyticsPopUpType(), settings.Placement,
                                           IsOnMaintenance());
}

void FinishPopUpSupport::ShowLogic(Action onComplete) {
    if (const TournamentsPopupSettings* settings = BaseSettings()) {
        // Done ahead of the base call so that the sorting is in place when showing starts. Without
        // settings the sorting is left as it is.
        kit::SetWindowSorting(*GetNode(), settings->OverrideSorting, settings->SortingOrder);
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void FinishPopUpSupport::OnSubscribe() {
    // The button is used unchecked, so the Compose of every window built on this class has to bind
    // `_actionButton`.
    _actionButton->Clicked.Subscribe(this, &FinishPopUpSupport::OnButton);
    // Escape takes the same path as the button, with the same event and sound.
    _manager->SetOnEscape({this, &FinishPopUpSupport::OnButton});
}

void FinishPopUpSupport::OnUnsubscribe() {
    _actionButton->Clicked.UnsubscribeAll(this);
}

void FinishPopUpSupport::OnButton() {
    // The event goes out before Back, because hiding resets the settings that hold the
    // tournament's name.
    if (IsBaseValid()) {
        TournamentsAnalytics::TournamentScreenAction(BaseSettings()->Tournament->Name, AnalyticsPopUpType(),
                                                     CloseAction::ok, IsOnMaintenance());
    }
    if (_controller && _controller->Data())
        _controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    // The close action isn't run here but from AfterHide, so it also follows a hide that the
    // button did not start.
    _manager->Back();
}

// Takes the action by value because AfterHide has already reset the settings it came from. An
// empty action schedules nothing.
void FinishPopUpSupport::CloseLater(Action onClose) const {
    // The window is gone before its caller goes on.
    if (onClose) core::DelayFrames(core::RoutineManager::Instance(), std::move(onClose), 1);
}

// ---- The next-time window ----------------------------------------------------------------------------------------

ui::Element TournamentsNextTimePopUpVc::Template() {
    return ui::View<TournamentsNextTimePopUpVc>(&TournamentsNextTimePopUpVc::Compose);
}

ui::Element TournamentsNextTimePopUpVc::Compose() {
    ui::Element ok = kit::Button("tournaments_ok", kit::Primary);
    // Bound before the element is moved into the column below; `ok` must not be used after that
    // move.
    ok.Into(_actionButton);
    // `_popupTransform` is the card's column, not the animated popup around it, so the height set
    // in ShowLogic applies to the card alone.
    return kit::AnimatedPopup(
        ui::Column({.spacing = 16, .padding = {kit::kPopupSideInset, 32, kit::kPopupSideInset, 24}},
                   kit::PopupTitle().Name("Title").Into(_title),
                   ui::Row({}, ui::Picture().Size(140, 140).Name("Image").Into(_content)),
                   kit::PopupText().Name("Description").Into(_description), std::move(ok))
            .Background(kit::PopupCardLook())
            .Width(kit::kPopupMaxWidth)
            .Name("Content")
            .Into(_popupTransform));
}

PopupType TournamentsNextTimePopUpVc::AnalyticsPopUpType() const {
    return PopupType::tr_event_next_time;
}

void TournamentsNextTimePopUpVc::ShowLogic(Action onComplete) {
    FinishPopUpSupport::ShowLogic(std::move(onComplete));
    if (_description) _description->SetWrap(true);
    // The content is optional: without it the title stays without a text of its own and the
    // picture keeps its composed size.
    if (!Settings || !Settings->ContentSettings) return;
    const NextTimePopupContentSettings& content = *Settings->ContentSettings;
    // An empty key leaves the label's present text alone.
    if (!content.TitleKey.empty()) localization::ShowLocalized(_title, content.TitleKey);
    if (!content.DescriptionKey.empty()) localization::ShowLocalized(_description, content.DescriptionKey);
    // Only the sprite needs the controller; the sizes below are applied without it as well.
    if (_controller) _content->SetSprite(TournamentsUiAssets::Sprite(*_controller, content.ContentSprite));
    // Takes the place of the 140 by 140 given in Compose.
    _content->GetNode()->SetSize(content.ContentSize);
    _popupTransform->SetHeight(content.PopupHeight);
}

// ---- The calibration-finished window -----------------------------------------------------------------------------

ui::Element TournamentsCalibrationFinishedPopUpVc::Template() {
    return ui::View<TournamentsCalibrationFinishedPopUpVc>(&TournamentsCalibrationFinishedPopUpVc::Compose);
}

ui::Element TournamentsCalibrationFinishedPopUpVc::Compose() {
    ui::Element ok = kit::Button("tournaments_ok", kit::Primary);
    ok.Into(_actionButton);
    // The title is fixed here, while the description stays without text until ShowLogic finds its
    // key.
    return kit::PopupFrame({.title = kit::PopupTitle(kit::Words("tournaments_calibration_finish_title"))},
                           kit::PopupText().Name("Description").Into(_description), std::move(ok));
}

PopupType TournamentsCalibrationFinishedPopUpVc::AnalyticsPopUpType() const {
    return PopupType::tr_event_calibration;
}

void TournamentsCalibrationFinishedPopUpVc::ShowLogic(Action onComplete) {
    // The text comes from the controller's settings, not from those the window was opened with. A
    // missing controller gives an empty key, and the description is then left as it is.
    const std::string key = _controller ? _controller->Settings().CalibrationFinishKey : std::string();
    if (_description && !key.empty()) {
        _description->SetWrap(true);
        localization::ShowLocalized(_description, key);
    }
    // Called last, so the text is already in the label when the base class starts showing the
    // window; the next-time window does this the other way round.
    FinishPopUpSupport::ShowLogic(std::move(onComplete));
}

}  // namespace veltrix::tournaments
