/*
 * Builds the looks of the tournament card and fills them with places, scores, texts and a spinner.
 * The card's content enables one look, then updates its state and then its layout, and disables
 * the others; heights are right only after those steps in that order. The looks share one header
 * button: a look sets it when enabled and leaves it alone when disabled. NoInternet and Loading
 * also run routines that watch the connection, and these are stopped at each call of SetEnabled.
 * Loading asks for a new choice of look through a callback instead of choosing one itself.
 */
#include "liveops/tournaments/widget/TournamentsWidgetStates.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/ApplicationUtils.h"
#include "core/runtime/RoutineManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"

namespace veltrix::tournaments {

namespace tween = engine::tween;
// Every text unshaped: `localization::ShowText` shapes and orders Arabic as it shows it, so a text fixed here would be
// turned twice.
using ui_helpers::Translate;

namespace {

const ui::TextOptions kNameText{.size = 15,
                                .weight = FontWeight::SemiBold,
                                .color = Color::White().WithAlpha(0.85f),
                                .align = TextAlignment::Left,
                                .wrap = false};
const ui::TextOptions kValueText{
    .size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .align = TextAlignment::Right, .wrap = false};

// The title takes the free width and the value keeps its own, so a long title gives way to the
// number. The extra element sits between them and may be hidden.
ui::Element Row(const char* name, Ref<Node>& container, Ref<Label>& title, Ref<Label>& value, ui::Element extra) {
    return ui::Row({.spacing = 8}, ui::Text("", kNameText).Flex().Into(title), std::move(extra),
                   ui::Text("", kValueText).HugWidth().Into(value))
        .Name(name)
        .Height(28)
        .Into(container);
}

/// The module's settings, or their defaults once it is gone: a widget built for a win screen may outlive it.
const TournamentsSettings& SettingsOf(const TournamentsController* controller) {
    // Static, because a reference is returned: it has to stay valid after the call, also when the
    // module is gone.
    static const TournamentsSettings kDefaults;
    return controller ? controller->Settings() : kDefaults;
}

}  // namespace

// ---- WidgetPositionIndicator -------------------------------------------------------------------------------------

ui::Element WidgetPositionIndicator::Compose() {
    // One arrow icon serves both directions, turned by 180 for down. The pill is both _background,
    // which takes the colour, and _container, which is hidden until SetDelta gets a change.
    return ui::Pill(Color::White())
        .Add(ui::Row({.spacing = 2, .padding = {6, 0}}, ui::Icon("arrow_upward", 14, Color::White()).Into(_up),
                     ui::Icon("arrow_upward", 14, Color::White()).Rotation(180).Into(_down),
                     ui::Text("", {.size = 13, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false})
                         .HugWidth()
                         .Into(_delta)))
        .Height(20)
        .HugWidth()
        .Hidden()
        .Into(_background)
        .Into(_container);
}

// A positive delta is a climb: 3 shows the up arrow and "3", -2 the down arrow and "2", as the
// arrow carries the sign. 0 hides the pill and leaves the old text in it.
void WidgetPositionIndicator::SetDelta(int32_t delta) const {
    _container->SetActive(delta != 0);
    if (delta == 0) return;
    localization::ShowText(_delta, std::to_string(std::abs(delta)));
    _up->SetActive(delta > 0);
    _down->SetActive(delta < 0);
    _background->SetColor(themes::ColorOf(themes::ThemeKey(delta > 0 ? "tn_widget_asc" : "tn_widget_desc")));
}

// ---- WidgetActiveState -------------------------------------------------------------------------------------------

ui::Element WidgetActiveState::Template() {
    return ui::View<WidgetActiveState>(&WidgetActiveState::Compose);
}

ui::Element WidgetActiveState::Compose() {
    ui::Element icon = ui::Picture().Size(20).Into(_rowScoreIconImage);
    // The rows are pinned to the top with a fixed height and the maintenance notice to the bottom,
    // so the extra space from PreferredHeight opens between them.
    ui::Element main =
        ui::Column({.spacing = 2, .padding = {16, 4}},
                   Row("Row1", _row1Container, _row1Name, _row1Position, _row1PositionIndicator.Compose()),
                   Row("Row2", _row2Container, _row2Name, _row2Position, _row2PositionIndicator.Compose()),
                   Row("Score", _rowScoreContainer, _rowScoreName, _rowScoreText,
                       ui::Element("Icon").Size(20).Add(std::move(icon)).Hidden().Into(_rowScoreIconContainer)))
            .Top(0)
            .Height(_height);
    ui::Element maintenance =
        WidgetActiveStateMaintenanceContent::Template().Left(0).Right(0).Bottom(0).Hidden().Into(_maintenanceContent);
    return ui::Element("Active").Add(std::move(main), std::move(maintenance)).Into(_canvasGroup);
}

// Depends on _showsMaintenance, which UpdateState sets, so asking before UpdateState gives the
// height for the state shown earlier.
float WidgetActiveState::PreferredHeight() const {
    return _showsMaintenance ? _height + _emptySpaceBetweenContents + _maintenanceContent->GetHeight() : _height;
}

void WidgetActiveState::SetEnabled(TournamentEvent* tournament, bool enabled) {
    GetNode()->SetActive(enabled);
    if (!enabled || !_button) return;
    // With the notice shown, the button is hidden and also locked, and its text is left as it was.
    // The next enabling without maintenance clears the lock again. A null tournament counts as no
    // maintenance.
    const bool maintenance = tournament && IsMaintenanceShownOnWidget(*tournament);
    _button->SetActive(!maintenance);
    _button->SetLockedState(maintenance);
    if (!maintenance) _button->SetConnectedStateText(true);
}

// Fills the rows from fixed places during some kinds of maintenance, else from one board or from
// two. With neither that maintenance nor boards, the rows keep what they showed before.
void WidgetActiveState::UpdateState(TournamentEvent* tournament) {
    if (!tournament) return;
    const TournamentsController* controller = TournamentsController::Instance();
    const TournamentsMaintenanceController* maintenance = controller ? controller->Maintenance() : nullptr;
    const bool maintenanceBoards =
        maintenance && (maintenance->IsOnMaintenanceAfterLocalCalibrationFinished(*tournament) ||
                        maintenance->IsOnMaintenanceWithoutLeaderboards(*tournament));
    const TournamentsSettings& settings = SettingsOf(controller);
    IconSprite sprite;
    const SpecialIconType icon = controller && controller->UiController()
                                     ? controller->UiController()->GetSpecialIconSprite(sprite, true)
                                     : SpecialIconType::None;
    // Places are not read from boards here: place 1 and no change are shown instead.
    // ResetRanksDelta is not called on this path, so a stored change of place waits until real
    // boards are shown.
    if (maintenanceBoards) {
        if (tournament->HasMaxScore() && tournament->HasTotalScore()) {
            SetMultipleLeaderboards(1, 1, 0, 0);
        } else {
            // The calibrated score needs both a finished calibration and boards; if either is
            // missing, the calibration score is shown.
            const int32_t score = tournament->IsCalibrated() && tournament->HasLeaderboards()
                                      ? tournament->GetCalibratedScore()
                                      : tournament->GetCalibrationScoreForOneLeaderboard();
            if (tournament->HasMaxScore())
                SetMaxLeaderboard(score, 1, 0, icon, sprite, settings.WidgetSecondRowMaxCustomKey);
            else if (tournament->HasTotalScore())
                SetTotalLeaderboard(score, 1, 0, icon, sprite, settings.WidgetSecondRowTotalCustomKey);
        }
    } else if (tournament->HasLeaderboards()) {
        if (tournament->Leaderboards->size() == 1) {
            const int32_t score = tournament->GetCalibratedScore();
            const int32_t place = tournament->GetPlayerRank(0) + 1;
            const int32_t change = tournament->GetRankDelta(0);
            if (tournament->Leaderboards->front().type == LeaderboardType::total_score) {
                SetTotalLeaderboard(score, place, change, icon, sprite, settings.WidgetSecondRowTotalCustomKey);
            } else {
                SetMaxLeaderboard(score, place, change, icon, sprite, settings.WidgetSecondRowMaxCustomKey);
            }
        } else {
            // The rows have fixed titles, total score first and best score second, so board 0 has
            // to be the total one and board 1 the best one. Ranks count from 0: ranks 0 and 4 show
            // as places 1 and 5.
            SetMultipleLeaderboards(tournament->GetPlayerRank(0) + 1, tournament->GetPlayerRank(1) + 1,
                                    tournament->GetRankDelta(0), tournament->GetRankDelta(1));
        }
        // A change of place is shown once.
        tournament->ResetRanksDelta();
    }
    _showsMaintenance = IsMaintenanceShownOnWidget(*tournament);
    _maintenanceContent->SetActive(_showsMaintenance);
    if (_showsMaintenance) {
        _maintenanceContent->Initialize(controller ? controller->LocalizationController() : nullptr);
        _maintenanceContent->UpdateTexts();
    }
}

void WidgetActiveState::UpdateLayout() {
    if (_showsMaintenance) _maintenanceContent->UpdateLayout();
}

// Two boards use both place rows without the score; a single board uses one place row plus the
// score. The three flags are set together, so no row is left over from an earlier case.
void WidgetActiveState::ShowRows(bool row1, bool row2, bool score) {
    _row1Container->SetActive(row1);
    _row2Container->SetActive(row2);
    _rowScoreContainer->SetActive(score);
}

void WidgetActiveState::SetIconState(SpecialIconType icon, IconSprite sprite) {
    _rowScoreIconContainer->SetActive(icon != SpecialIconType::None);
    if (icon != SpecialIconType::None) _rowScoreIconImage->SetSprite(std::move(sprite));
}

void WidgetActiveState::SetMultipleLeaderboards(int32_t place1, int32_t place2, int32_t change1, int32_t change2) {
    localization::ShowText(_row1Name, Translate("tournaments_widget_total_score"));
    localization::ShowText(_row2Name, Translate("tournaments_widget_best_score"));
    localization::ShowText(_row1Position, std::to_string(place1));
    localization::ShowText(_row2Position, std::to_string(place2));
    _row1PositionIndicator.SetDelta(change1);
    _row2PositionIndicator.SetDelta(change2);
    ShowRows(true, true, false);
}

void WidgetActiveState::SetMaxLeaderboard(int32_t score, int32_t place, int32_t change, SpecialIconType icon,
                                          IconSprite sprite, const std::string& customKey) {
    // Row 2 holds the single place here and the best-score place in the two-board case, so its
    // title is written each time.
    localization::ShowText(_row2Name, Translate("tournaments_widget_position"));
    SetIconState(icon, std::move(sprite));
    localization::ShowText(_rowScoreName, Translate(customKey.empty() ? "tournaments_widget_best_score" : customKey));
    localization::ShowText(_rowScoreText, std::to_string(score));
    localization::ShowText(_row2Position, std::to_string(place));
    _row2PositionIndicator.SetDelta(change);
    ShowRows(false, true, true);
}

void WidgetActiveState::SetTotalLeaderboard(int32_t score, int32_t place, int32_t change, SpecialIconType icon,
                                            IconSprite sprite, const std::string& customKey) {
    localization::ShowText(_row1Name, Translate("tournaments_widget_position"));
    SetIconState(icon, std::move(sprite));
    // A custom key wins over the icon. With an empty custom key, Star gives the total stars title,
    // and other icons or none give the total score title.
    const std::string key = !customKey.empty()              ? customKey
                            : icon == SpecialIconType::Star ? "tournaments_widget_total_stars"
                                                            : "tournaments_widget_total_score";
    localization::ShowText(_rowScoreName, Translate(key));
    localization::ShowText(_rowScoreText, std::to_string(score));
    localization::ShowText(_row1Position, std::to_string(place));
    _row1PositionIndicator.SetDelta(change);
    ShowRows(true, false, true);
}

// ---- Calibration and NoInternet ----------------------------------------------------------------------------------

ui::Element WidgetTextState::Compose() {
    return ui::Column({.spacing = _spacingY, .padding = {_paddingX, _paddingY}},
                      ui::Text("", {.size = 16, .weight = FontWeight::Bold, .color = Color::White()}).Into(_header),
                      ui::Text("", {.size = 14, .color = Color::White().WithAlpha(0.85f)}).Into(_description))
        .Into(_canvasGroup);
}

float WidgetTextState::TextHeight(const Label& label) const {
    // Before the first layout the width is 0, which makes this negative, and the text is then
    // measured without wrapping. At 300 wide with a side padding of 16, it would wrap at 268.
    const float width = GetNode()->Width() - 2 * _paddingX;
    return label.PreferredSize(width > 0 ? width : ShapedText::kUnbounded).y;
}

float WidgetTextState::PreferredHeight() const {
    // Texts 20 and 34 high with a vertical padding of 10 and a spacing of 4 would need 20 + 34 +
    // 20 + 4 = 78; a larger _minHeight wins over that sum.
    return std::max(_minHeight, TextHeight(*_header) + TextHeight(*_description) + 2 * _paddingY + _spacingY);
}

void WidgetTextState::UpdateLayout() {
    _header->GetNode()->SetHeight(TextHeight(*_header));
    _description->GetNode()->SetHeight(TextHeight(*_description));
}

void WidgetTextState::SetTexts(const std::string& header, const std::string& description) {
    localization::ShowText(_header, header);
    localization::ShowText(_description, description);
}

// One game left has its own text with no number filled in; other counts, 0 included, use the other
// key with the number. The tags are cut out wherever they stand, and the search starts over after
// each cut, so the tag constants must not be empty.
std::string WidgetCalibrationState::CalibrationText(int32_t gamesLeft) {
    const TournamentsSettings& settings = SettingsOf(TournamentsController::Instance());
    std::string text =
        Translate(gamesLeft == 1 ? settings.WidgetCalibrationSingleLevelKey : settings.WidgetCalibrationLevelKey);
    for (const std::string_view tag :
         {constants::kWidgetCalibrationLabelStartingTag, constants::kWidgetCalibrationLabelEndingTag}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) text.erase(at, tag.size());
    }
    // Left unshaped: the label shapes Arabic itself, and a text fixed here would be turned twice.
    return gamesLeft == 1 ? text : ui_helpers::FormatText(text, std::to_string(gamesLeft));
}

void WidgetCalibrationState::SetEnabled(TournamentEvent*, bool enabled) {
    GetNode()->SetActive(enabled);
    if (!enabled || !_button) return;
    _button->SetActive(true);
    _button->SetConnectedStateText(true);
    _button->SetLockedState(false);
}

void WidgetCalibrationState::UpdateState(TournamentEvent* tournament) {
    if (!tournament) return;
    SetTexts(Translate("tournaments_widget_title"), CalibrationText(tournament->GetLocalCalibrationGamesLeft()));
}

void WidgetNoInternetState::SetEnabled(TournamentEvent*, bool enabled) {
    GetNode()->SetActive(enabled);
    // Stopped before the early return, so leaving the look ends the watch on the connection, and
    // enabling it again does not start a second one.
    _connectionRoutine.Stop();
    if (!enabled || !_button) return;
    _button->SetActive(true);
    _button->SetConnectedStateText(false);
    const bool online = core::ApplicationUtils::IsInternetConnection();
    // Retry is locked while offline, since a tap would lead to Loading and straight back here.
    _button->SetLockedState(!online);
    if (!online) _connectionRoutine = engine::StartRoutine(core::RoutineManager::Instance(), ConnectionRoutine());
}

// Checks once a second and, when the connection is back, unlocks retry. The look itself stays
// NoInternet until a tap or another update changes it.
Routine WidgetNoInternetState::ConnectionRoutine() {
    while (!core::ApplicationUtils::IsInternetConnection()) co_await engine::WaitSeconds(1);
    if (_button) _button->SetLockedState(false);
}

void WidgetNoInternetState::UpdateState(TournamentEvent*) {
    SetTexts(Translate("tournaments_widget_no_internet_header"),
             Translate("tournaments_widget_calibration_no_internet"));
}

// ---- Loading -----------------------------------------------------------------------------------------------------

ui::Element WidgetLoadingState::Compose() {
    return ui::Element("Loading")
        .Add(ui::Circle(32, Color::White())
                 .Add(ui::Circle(24, Color::White().WithAlpha(0)).Name("Hole"))
                 .Add(ui::Fill(Color::White().WithAlpha(0.25f)).Size(16, 32).At(Align::Left))
                 .Into(_loader))
        .Into(_canvasGroup);
}

void WidgetLoadingState::Initialize(TournamentsController* controller, Action requestStateUpdate) {
    _controller = controller;
    _requestStateUpdate = std::move(requestStateUpdate);
}

// A repeated enabling restarts the countdown and may send another request. The button reads retry
// but stays locked while the answer is awaited.
void WidgetLoadingState::SetEnabled(TournamentEvent*, bool enabled) {
    GetNode()->SetActive(enabled);
    _loadingRoutine.Stop();
    if (!enabled) {
        StopLoader();
        return;
    }
    if (_button) {
        _button->SetActive(true);
        _button->SetConnectedStateText(false);
        _button->SetLockedState(true);
    }
    _loadingRoutine = engine::StartRoutine(core::RoutineManager::Instance(), LoadingRoutine());
    StartLoader();
}

// Sends one request, at the first check that finds a connection, and then waits. Offline it asks
// for a new look, which comes out as NoInternet and stops this routine. When the time is up it
// asks again: if the update is still pending, the resolver turns Loading into NoInternet.
Routine WidgetLoadingState::LoadingRoutine() {
    bool sent = false;
    for (int i = 0; i < kWidgetProgressLoadingTimeout; ++i) {
        if (!core::ApplicationUtils::IsInternetConnection()) {
            if (_requestStateUpdate) _requestStateUpdate();
        } else if (!std::exchange(sent, true) && _controller && _controller->BackendController()) {
            _controller->BackendController()->RequestTournamentInfo(RequestReason::click, {});
        }
        co_await engine::WaitSeconds(1);
    }
    if (_requestStateUpdate) _requestStateUpdate();
}

void WidgetLoadingState::StartLoader() {
    _loaderSequence.Kill();
    _loader->SetLocalRotation(0);
    // Two linear half turns keep the speed even, and -360 looks the same as 0, so the loop joins
    // without a jump. Loops of -1 repeat without end, so StopLoader has to kill the sequence.
    _loaderSequence = Sequence::Create(this)
                          .Append(tween::Rotate(_loader.Get(), -180, _cycleTime / 2).SetEase(Ease::Linear))
                          .Append(tween::Rotate(_loader.Get(), -360, _cycleTime / 2).SetEase(Ease::Linear));
    _loaderSequence.SetLoops(-1).SetRealTime().SetLink(GetNode());
}

void WidgetLoadingState::StopLoader() {
    _loaderSequence.Kill();
    _loaderSequence = {};
}

void WidgetLoadingState::OnDestroy() {
    _loadingRoutine.Stop();
    StopLoader();
}

// ---- Locked ------------------------------------------------------------------------------------------------------

ui::Element WidgetLockedState::Compose() {
    // The tournament's picture where the promo look leaves room for one.
    return ui::Element("Locked")
        .Add(ui::Circle(52, Color::White().WithAlpha(0.2f))
                 .Add(ui::Icon("emoji_events", 30, Color::White()))
                 .At(Align::Left, {16, 0})
                 .Into(_standIn))
        .Into(_canvasGroup);
}

// Just keeps the parts. The content is built at the first enabling, so a card that is never locked
// does not build it.
void WidgetLockedState::Initialize(ui::Element contentTemplate,
                                   std::shared_ptr<widgets::QuilPromoWidgetContentData> promoData) {
    _contentTemplate = std::move(contentTemplate);
    _promoData = std::move(promoData);
}

// 0 until SetEnabled(true) has built the content, and it stays 0 when the promo data or the
// template is missing.
float WidgetLockedState::PreferredHeight() const {
    return _lockedContent ? _lockedContent->GetContentHeight() : 0;
}

void WidgetLockedState::SetEnabled(TournamentEvent*, bool enabled) {
    GetNode()->SetActive(enabled);
    if (!enabled) return;
    if (!_lockedContent && _promoData && _contentTemplate) {
        _lockedContent = ui::Build<widgets::QuilPromoWidgetLockedStateContent>(GetNode(), _contentTemplate);
        // White is the fallback, in full for the title and at 0.8 for the text; the theme can
        // replace either.
        const auto colors = [] {
            const TournamentsController* controller = TournamentsController::Instance();
            Color title = Color::White();
            Color text = Color::White().WithAlpha(0.8f);
            if (const TournamentsThemesController* themes = controller ? controller->ThemesController() : nullptr) {
                themes->GetColor("tn_widget_locked_title", title, true);
                themes->GetColor("tn_widget_locked_text", text, true);
            }
            return widgets::ColorPair{title, text};
        };
        _lockedContent->ShowPicture(*_promoData);
        _lockedContent->InitLockedState(_promoData->lockedStateData, colors());
        _backgroundImage = _lockedContent->MaskImage();
        // The stand-in trophy only where the promo brings no picture of its own.
        _standIn->SetActive(!_promoData->sprite);
        // The card's content reads the height in the same frame, so the new view has to be laid
        // out now.
        Layout::RebuildNow(_lockedContent->GetNode());
    }
    if (_button) {
        _button->SetLockedState(true);
        _button->SetActive(false);
    }
}

Sequence WidgetLockedState::DoUnlockingAnimation() {
    _sequence.Kill(true);
    if (!_lockedContent || !_promoData) return {};
    _sequence = _lockedContent->AnimateChangeState(_promoData->lockedStateData);
    const Ref<Image> mask = _lockedContent->MaskImage();
    _sequence.Insert(0.8f, tween::Fade(_canvasGroup, 0, 0.3f).SetEase(animations::DefaultCurve()))
        .InsertCallback(0.8f, {this, [mask] {
                                   if (!mask) return;
                                   mask->SetSprite(nullptr);
                                   mask->SetColor(Color::White());
                               }});
    // The same pin to the top as for the next look: the locked look keeps its own height while the
    // card changes to the other one.
    Node* rect = GetNode();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetHeight(_lockedContent->GetContentHeight());
    return _sequence;
}

}  // namespace veltrix::tournaments
