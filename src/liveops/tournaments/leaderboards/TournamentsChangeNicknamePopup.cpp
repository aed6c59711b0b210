/*
 * Lets the player type a nickname and hands it to the tournaments controller's nickname provider.
 * OpenPopup carries the placement to Open, which reports the view, and ShowLogic then fills the
 * texts, empties the field and fits the card. From there the field's text drives the save button
 * through OnValueChanged. Saving and closing both end in the window manager's Back, but report
 * different analytics events, and a report is skipped when there is no current tournament.
 */
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"

#include <algorithm>

#include "engine/ui/controls/InputField.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

constexpr std::string_view kPlaceholderDefault = constants::kNicknamePopupInputPlaceholderDefault;
// The popup frame's card: its top and bottom padding, its spacing, and the clearance of a title beside the cross.
constexpr float kCardPadding = 32 + 24;
constexpr float kCardSpacing = 16;
constexpr float kCrossClearance = 16;
constexpr float kFieldHeight = 52;

// False also when there is no controller or it has no maintenance part, so analytics then report a
// normal state.
bool OnMaintenance() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

TournamentEvent* Current() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller ? controller->CurrentTournament() : nullptr;
}

}  // namespace

ui::Element TournamentsChangeNicknamePopupVc::Template() {
    return ui::View<TournamentsChangeNicknamePopupVc>(&TournamentsChangeNicknamePopupVc::Compose);
}

TournamentsChangeNicknamePopupVc* TournamentsChangeNicknamePopupVc::OpenPopup(ui::IWindowsManager& windows,
                                                                              const std::string& placement) {
    return windows.Open<TournamentsChangeNicknamePopupVc>(TournamentsChangeNicknamePopupSettings{placement}, true);
}

ui::Element TournamentsChangeNicknamePopupVc::Compose() {
    const ui::Element input =
        ui::Panel({.color = ui::Themed("tn_nickname_popup_input_bg"), .radius = 12},
                  ui::TextBox({.size = 17,
                               .color = ui::Themed("tn_nickname_popup_input_text"),
                               .placeholderColor = ui::Themed("tn_nickname_popup_input_placeholder"),
                               .padding = {16, 12}})
                      .Name("Nickname")
                      .Into(_nicknameInputField))
            .Height(kFieldHeight);
    const ui::Element save = ui::Pill(ui::Themed("tn_main"))
                                 .Height(kFieldHeight)
                                 .Name("Save")
                                 .Add(ui::Text("", {.size = 17,
                                                    .weight = FontWeight::Bold,
                                                    .color = ui::Themed("tn_nickname_popup_save_button_text")})
                                          .Into(_saveButtonText))
                                 .With<TournamentsThemedStatesButton>()
                                 .Into(_saveButton);
    // The room that the card's height rule leaves above the field, so that the field and the button keep to the
    // bottom.
    const ui::Element field = ui::Column({}, ui::Element("Slack").Into(_slack), input);
    return kit::PopupFrame({.title = kit::PopupTitle().Into(_title), .close = kit::CloseCross().Into(_closeButton)},
                           kit::PopupText().Into(_description), field, save);
}

void TournamentsChangeNicknamePopupVc::OnInit() {
    // The limit is set once here, so OnSaveButtonClick checks just for an empty text and not for a
    // long one.
    _nicknameInputField->SetCharacterLimit(kNicknameCharacterLimit);
    // Each state pairs a graphic with the theme key that colours it: the label and the button's
    // own graphic. Both states name the same two graphics, so whatever the disabled state
    // recolours, the normal state colours back.
    _saveButton->normalStateData = {SelectionState::Normal,
                                    1,
                                    {{_saveButtonText.Get(), "tn_nickname_popup_save_button_text"},
                                     {_saveButton->GetNode()->GetComponent<Graphic>(), "tn_main"}}};
    _saveButton->statesData = {
        {SelectionState::Disabled,
         1,
         {{_saveButtonText.Get(), "tn_nickname_popup_save_button_text_disabled"},
          {_saveButton->GetNode()->GetComponent<Graphic>(), "tn_nickname_popup_save_button_shadow_disabled"}}}};
    // Comes after both assignments, so that the button starts from complete state data.
    _saveButton->Initialize();
}

void TournamentsChangeNicknamePopupVc::Open(TournamentsChangeNicknamePopupSettings settings) {
    _settings = std::move(settings);
    if (const TournamentEvent* tournament = Current()) {
        TournamentsAnalytics::TournamentScreen(tournament->Name, PopupType::tr_change_nickname_popup,
                                               _settings.Placement, OnMaintenance(), -1);
    }
}

// The order matters: the title and the description must have their texts before UpdateLayout
// measures them, and the field must be emptied before the button is disabled to match it.
void TournamentsChangeNicknamePopupVc::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    localization::ShowLocalized(_title, "tournaments_nickname_popup_title");
    localization::ShowLocalized(_description, "tournaments_nickname_popup_description");
    localization::ShowLocalized(_saveButtonText, "tournaments_nickname_popup_button");
    std::string nickname;
    const TournamentsController* controller = TournamentsController::Instance();
    // A provider that finds a name but gives an empty one counts as having none, and the default
    // placeholder is shown.
    const bool stored = controller && controller->NicknameProvider() &&
                        controller->NicknameProvider()->TryGetNickname(nickname) && !nickname.empty();
    // The stored name appears as the placeholder and not as the field's text. The player sees the
    // present name, yet has nothing to save until something is typed.
    localization::ShowText(_nicknameInputField->Placeholder(), stored ? nickname : std::string(kPlaceholderDefault));
    // No ValueChanged comes from this, so the save button's state is set by hand at the end.
    _nicknameInputField->SetTextWithoutNotify("");
    // Left in the template; a mirrored window puts it on the right in Arabic.
    _nicknameInputField->TextLabel()->SetAlignment(TextAlignment::Left);
    _nicknameInputField->Placeholder()->SetAlignment(TextAlignment::Left);
    UpdateLayout();
    _saveButton->SetInteractable(false);
}

// The held height is 56 of padding, three gaps of 16 and two rows of 52 (the field and the
// button), 208 in all. Of the base height of 275 that leaves 67 for the title, the description and
// the slack above the field. Adding a row to the card means changing this sum as well.
void TournamentsChangeNicknamePopupVc::UpdateLayout() {
    // The field and the button keep to the bottom; the card's height follows its rule.
    _layout.Apply(*GetNode(), *_slack, *_title, *_description, kCardPadding + 3 * kCardSpacing + 2 * kFieldHeight,
                  kCrossClearance);
}

void TournamentsChangeNicknamePopupVc::OnSubscribe() {
    _closeButton->Clicked.Subscribe(this, &TournamentsChangeNicknamePopupVc::OnCloseButtonClick);
    _saveButton->Clicked.Subscribe(this, &TournamentsChangeNicknamePopupVc::OnSaveButtonClick);
    _nicknameInputField->ValueChanged.Subscribe(this, &TournamentsChangeNicknamePopupVc::OnValueChanged);
    // Escape shares the close button's handler, so it is reported as a close too.
    _manager->SetOnEscape({this, &TournamentsChangeNicknamePopupVc::OnCloseButtonClick});
}

void TournamentsChangeNicknamePopupVc::OnUnsubscribe() {
    _closeButton->Clicked.UnsubscribeAll(this);
    _saveButton->Clicked.UnsubscribeAll(this);
    _nicknameInputField->ValueChanged.UnsubscribeAll(this);
}

// Any non-empty text enables saving, one made of spaces included.
void TournamentsChangeNicknamePopupVc::OnValueChanged(const std::string& value) {
    _saveButton->SetInteractable(!value.empty());
}

// Reads the button itself, so the answer cannot drift from what the player sees.
bool TournamentsChangeNicknamePopupVc::CanSave() const {
    return _saveButton->IsInteractable();
}

// The empty check repeats the button's rule because this method is public and can be called
// without a click. The text is copied first, and the name is saved before Back starts to close the
// window.
void TournamentsChangeNicknamePopupVc::OnSaveButtonClick() {
    const std::string nickname = _nicknameInputField->Text();
    if (nickname.empty()) return;
    TournamentsController* controller = TournamentsController::Instance();
    if (controller && controller->NicknameProvider()) controller->NicknameProvider()->SaveNickname(nickname);
    _manager->Back();
    // The rename is reported even when there was no provider to save it, as long as a tournament
    // is current.
    if (const TournamentEvent* tournament = Current()) {
        TournamentsAnalytics::TournamentNameChange(tournament->Name, tournament->ScoreGroup, tournament->TimeZone);
    }
}

void TournamentsChangeNicknamePopupVc::OnCloseButtonClick() {
    _manager->Back();
    SendCloseAnalytics();
}

void TournamentsChangeNicknamePopupVc::SendCloseAnalytics() {
    if (const TournamentEvent* tournament = Current()) {
        TournamentsAnalytics::TournamentScreenAction(tournament->Name, PopupType::tr_change_nickname_popup,
                                                     CloseAction::close, OnMaintenance());
    }
}

}  // namespace veltrix::tournaments
