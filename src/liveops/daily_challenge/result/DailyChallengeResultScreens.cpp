/*
 * Turns the shared result screen into its win and lose forms. Both hand a title and buttons to
 * ComposeCommon, fill the title when the show logic runs, and may open the calendar once hidden,
 * passing the star's corners. The lose screen also records how it is being left: NextLevel and
 * OnBack set flags before they call the base, and OnHidden and the analytics read them. Opening
 * clears those flags, so a screen that is shown again starts fresh.
 */
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"

namespace veltrix::daily_challenge {

namespace {

// Left empty until ShowLogic writes the text; the fixed height holds its place in the header until
// then.
ui::Element Title(Ref<Label>& into) {
    return ui::Text("", {.size = 28, .weight = FontWeight::Heavy, .color = ui::Themed("dc_result_title")})
        .Height(72)
        .Into(into);
}

}  // namespace

// ---- Win ------------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeWinScreen::Template() {
    return ui::View<DailyChallengeWinScreen>(&DailyChallengeWinScreen::Compose);
}

ui::Element DailyChallengeWinScreen::Compose() {
    ui::Element buttons = ui::Column({.spacing = 8, .padding = {24, 0, 24, 8}},
                                     kit::Button(ui::Localized("dc_win_collect"), kit::White, {.size = kit::Large})
                                         .Name("Collect")
                                         .Into(_parts.buttonCollect));
    return ComposeCommon(Title(_description).Name("Description"), buttons);
}

void DailyChallengeWinScreen::Open(DailyChallengeGameResultScreenSettings settings) {
    DailyChallengeGameResultScreen::Open(std::move(settings));
    DailyChallengeAnalytics::DailyChallengeWinScreen(GetWidgetsForAnalytics(), LevelId(), LevelDate());
}

std::string DailyChallengeWinScreen::DescriptionText() const {
    if (!HasSettings()) return {};
    const DateTime day = Settings().Month;
    // Month holds a full date, and its day is used too: 5 March looks up "month_03_day" and
    // formats it with 5.
    const std::string dayText = FormatKey(fmt::format("month_{:02}_day", day.Month()), day.Day());
    // Either text may be missing in a language; the screen then shows what there is.
    const std::string text = FormatKey(constants::kWinDescription, dayText);
    // The day's text is wrapped into the win sentence; if that sentence comes out empty, the day
    // stands alone, and if both are empty so is the title.
    return text.empty() ? dayText : text;
}

void DailyChallengeWinScreen::ShowLogic(Action onComplete) {
    DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
    // Shaped by the label, which keeps wrapped Arabic lines in reading order.
    localization::ShowText(_description.Get(), DescriptionText());
}

void DailyChallengeWinScreen::OnHidden() {
    DailyChallengeGameResultScreen::OnHidden();
    // Only the main button leads to the calendar; a screen hidden in another way opens nothing.
    if (IsOkButtonClicked() && HasSettings()) Settings().OpenDailyChallengeCalendar(GetStarRectTransformCorners());
}

// ---- Lose -----------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeLoseScreen::Template() {
    return ui::View<DailyChallengeLoseScreen>(&DailyChallengeLoseScreen::Compose);
}

ui::Element DailyChallengeLoseScreen::Compose() {
    // Calendar takes the base's main button slot, so the base handles its taps as it does for
    // Collect. Restart is this class's own and is subscribed below.
    ui::Element buttons =
        ui::Column({.spacing = 8, .padding = {24, 0, 24, 8}},
                   kit::Button(ui::Localized("dc_lose_calendar"), kit::White, {.size = kit::Large})
                       .Name("Calendar")
                       .Into(_parts.buttonCollect),
                   kit::Button(ui::Localized("dc_lose_restart"), kit::PlainWhite).Name("Restart").Into(_restartButton));
    // The flares come first in the box and so lie behind the title.
    ui::Element title = ui::Box(ui::Element("Flares").Size(120).Into(_flares), Title(_title)).Name("Title");
    return ComposeCommon(title, buttons);
}

int DailyChallengeLoseScreen::Percentage(float progress) {
    return DailyChallengeAnalytics::LosePercentage(progress);
}

void DailyChallengeLoseScreen::OnInit() {
    DailyChallengeGameResultScreen::OnInit();
    UpdateFlaresScale();
}

void DailyChallengeLoseScreen::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    DailyChallengeGameResultScreen::OnOrientationChanged(orientation);
    UpdateFlaresScale();
}

// Run at init and again on each change of orientation, so the scale is read afresh for the current
// device value.
void DailyChallengeLoseScreen::UpdateFlaresScale() {
    if (_flares) _flares->SetLocalScale(_flaresScale.Value());
}

void DailyChallengeLoseScreen::OnSubscribe() {
    DailyChallengeGameResultScreen::OnSubscribe();
    if (_restartButton) _restartButton->Clicked.Subscribe(this, &DailyChallengeLoseScreen::OnRestart);
}

void DailyChallengeLoseScreen::OnUnsubscribe() {
    DailyChallengeGameResultScreen::OnUnsubscribe();
    if (_restartButton) _restartButton->Clicked.UnsubscribeAll(this);
}

// A calendar flag left from an earlier showing would open the calendar after the next hide, even
// after a restart. Without lose settings, OnRestart has no callbacks to run.
void DailyChallengeLoseScreen::Open(DailyChallengeGameResultScreenSettings settings) {
    _backing = false;
    _navigatingToCalendar = false;
    _loseSettings.reset();
    DailyChallengeGameResultScreen::Open(std::move(settings));
}

void DailyChallengeLoseScreen::Open(DailyChallengeLoseScreenSettings settings) {
    // The cast picks the other overload; without it this one would call itself. It also copies the
    // base part, so the settings are still whole for the move below. That overload clears
    // _loseSettings, so they must be stored after it.
    Open(static_cast<DailyChallengeGameResultScreenSettings>(settings));
    _loseSettings = std::move(settings);
    // Needs the base to hold the settings already, since the progress is read back from them.
    DailyChallengeAnalytics::DailyChallengeLoseScreen(GetWidgetsForAnalytics(), Settings().Ui.Progress, LevelId(),
                                                      LevelDate());
}

void DailyChallengeLoseScreen::ShowLogic(Action onComplete) {
    DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
    // Without settings the title shows 0 percent.
    const int percentage = HasSettings() ? Percentage(Settings().Ui.Progress) : 0;
    if (_title) {
        _title->SetText(ShapedForLabel(FormatKey(constants::kLoseScreenProgressTitle, percentage)));
    }
}

void DailyChallengeLoseScreen::OnRestart() {
    // A tap during the widgets' animation is dropped before anything is reported or played.
    if (IsWidgetAnimationInProgress()) return;
    DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::restart);
    PlayClick();
    // An empty check counts as a refusal, and the screen stays open.
    if (_loseSettings && _loseSettings->OnCheckForRestart && _loseSettings->OnCheckForRestart()) {
        // Comes before the hide so that further taps on the buttons no longer reach this screen
        // while it goes away.
        Unsubscribe();
        Hide(false, true);
    }
    if (_loseSettings && _loseSettings->OnRestart) _loseSettings->OnRestart();
}

void DailyChallengeLoseScreen::NextLevel() {
    // A tap that the base refuses goes nowhere: marked, it would send a close that never was and open the calendar
    // over whatever the screen hides for later.
    if (IsCollectHeld()) return;
    // Set before the base call, in case the base hides the screen at once: OnHidden reads it.
    _navigatingToCalendar = true;
    DailyChallengeGameResultScreen::NextLevel();
    // Should the base's back action come through here, OnBack reports the close itself, and this
    // keeps it from being reported twice.
    if (!_backing) {
        DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::calendar);
    }
}

void DailyChallengeLoseScreen::OnBack() {
    // Must precede the base call, because NextLevel looks at it.
    _backing = true;
    DailyChallengeGameResultScreen::OnBack();
    DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::back);
}

void DailyChallengeLoseScreen::OnHidden() {
    DailyChallengeGameResultScreen::OnHidden();
    // A restart does not set the flag, so its hide opens no calendar.
    if (_navigatingToCalendar && HasSettings()) Settings().OpenDailyChallengeCalendar(GetStarRectTransformCorners());
}

}  // namespace veltrix::daily_challenge
