/*
 * Shows a tutorial as a row of swipeable slides with page dots and a button that moves on or, on
 * the last slide, closes the popup. Open stores the settings and prepares the button texts;
 * ShowLogic then builds the slides, sizes the viewer to the tallest and creates the mover that
 * drives the row. Swipes, dots, button and escape all act through that mover, whose page changes
 * come back to OnPageChange to update the dots and the button. OnSubscribe connects to the mover,
 * so it has to run after ShowLogic has created it.
 */
#include "liveops/daily_challenge/tutorial/DailyChallengeTutorialPopup.h"

#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/model/DailyChallengeServices.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/paging/DragListener.h"
#include "ui/kit/paging/QuilPaginator.h"
#include "ui/kit/paging/QuilSliderMover.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::daily_challenge {

namespace {

constexpr float kPictureHeight = 128;
constexpr float kPictureSpacing = 16;
// The least height of the slide area; ShowLogic raises it when a slide needs more.
constexpr float kViewerHeight = 248;
constexpr float kPopupHideDuration = 0.3f;

// Shapes the text in advance and is used for the title. Slide and button texts skip this helper
// because their labels do the shaping.
std::string Text(std::string_view key) {
    return ShapedForLabel(LocalizedText(key));
}

/// A week of the calendar, today's cell picked out. Sized to the page of the smallest phone (320 less the popup's
/// margins and insets leaves 240), which shows the pages beside it too when one overflows.
ui::Element CalendarPicture() {
    constexpr float kCell = 28;
    constexpr float kSpacing = 6;
    // The row needs 7 * 28 + 6 * 6 = 232, which fits into 240. A larger cell or gap stops the
    // build here instead of overflowing on a narrow screen.
    static_assert(7 * kCell + 6 * kSpacing <= 320 - 2 * (kit::kPopupScreenMargin + kit::kPopupSideInset));
    std::vector<ui::Element> days;
    for (int day = 0; day < 7; ++day) {
        // The picture is fixed and does not follow the real date: the fifth cell is today, the
        // four before it carry a star and the last two are empty.
        const bool today = day == 4;
        const bool done = day < 4;
        ui::Element cell = ui::Circle(kCell, ui::Themed(today ? "dc_tutorial_today" : "dc_tutorial_day"));
        if (done) cell.Add(DailyChallengeStar::Template(18).At(Align::Center));
        days.push_back(cell);
    }
    return ui::Column({.spacing = 12, .align = Align::Center},
                      ui::Icon("calendar_month", 56, ui::Themed("dc_tutorial_accent")),
                      ui::Row({.spacing = kSpacing, .align = Align::Center}, days));
}

ui::Element StarPicture() {
    return ui::Box(ui::Circle(116, ui::Themed("dc_tutorial_halo")).At(Align::Center),
                   DailyChallengeStar::Template(84).At(Align::Center));
}

ui::Element CupPicture() {
    return ui::Box(
        ui::Circle(116, ui::Themed("dc_tutorial_halo")).At(Align::Center),
        ui::Picture("dc_screens/cup_placeholder", ui::Themed("dc_tutorial_cup")).Size(80, 94).At(Align::Center));
}

}  // namespace

// ---- Slides ---------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeTutorialSliderPage::Template(std::string localizationKey, ui::Element picture,
                                                       float pictureHeight, bool updateLogoSize) {
    // Everything in the slide except the text: for a picture of 128 this is 128 + 16 = 144.
    // ShowAndGetHeight adds it to the label's height.
    const float additional = pictureHeight + kPictureSpacing;
    return ui::Column({.spacing = kPictureSpacing, .align = Align::Top},
                      ui::Box(std::move(picture)).Name("Logo").Height(pictureHeight),
                      ui::Text("", {.size = 17, .color = ui::Themed("dc_tutorial_text")}).Name("Description"))
        .Name("Slide")
        .With<DailyChallengeTutorialSliderPage>(std::move(localizationKey), additional, updateLogoSize)
        .Set<DailyChallengeTutorialSliderPage>([](DailyChallengeTutorialSliderPage& page) {
            // The children are looked up by the name given above and by type, so renaming "Logo"
            // or placing another label ahead of the description would break the page.
            page._logoRect = page.GetNode()->Find("Logo");
            page._description = page.GetNode()->GetComponentInChildren<Label>(true);
        });
}

void DailyChallengeTutorialSliderPage::SetText(const std::string& text) {
    // Shaped by the label, which keeps wrapped Arabic lines in reading order.
    localization::ShowText(_description.Get(), text);
}

// Measures the slide for a given width and returns the height it needs. The text must be set
// before, as ShowLogic does. A text 60 high gives 60 + 144 = 204, and without a label only the
// fixed part is returned.
float DailyChallengeTutorialSliderPage::ShowAndGetHeight(float width) const {
    if (!_description) return _additionalHeight;
    // The width goes first, because the preferred height depends on where the text wraps.
    _description->GetNode()->SetWidth(width);
    const float height = _description->PreferredHeight();
    // The negative size delta makes the picture give up as much height as the text takes. This
    // applies only to pages made with updateLogoSize.
    if (_updateLogoSize && _logoRect) _logoRect->SetSizeDelta({_logoRect->SizeDelta().x, -height});
    return height + _additionalHeight;
}

DailyChallengeTutorialPages DailyChallengeTutorialPages::Default() {
    // The entries are functions, not finished elements, so each showing of the popup can build its
    // slides anew.
    return {
        .Pages = {
            [] {
                return DailyChallengeTutorialSliderPage::Template("dc_tutorial_slide_1", CalendarPicture(),
                                                                  kPictureHeight);
            },
            [] {
                return DailyChallengeTutorialSliderPage::Template("dc_tutorial_slide_2", StarPicture(), kPictureHeight);
            },
            [] {
                return DailyChallengeTutorialSliderPage::Template("dc_tutorial_slide_3", CupPicture(), kPictureHeight);
            },
        }};
}

// ---- Popup ----------------------------------------------------------------------------------------------------------

DailyChallengeTutorialPopupVc::DailyChallengeTutorialPopupVc() = default;
DailyChallengeTutorialPopupVc::~DailyChallengeTutorialPopupVc() = default;

ui::Element DailyChallengeTutorialPopupVc::Template() {
    return ui::View<DailyChallengeTutorialPopupVc>(&DailyChallengeTutorialPopupVc::Compose);
}

ui::Element DailyChallengeTutorialPopupVc::Compose() {
    // The daily challenge's popups pop with the standard back ease and take as long to leave as the dimmer fades.
    // The kit's frame is their animation, dots and slide row; it fits the width to the screen and stacks title,
    // slides and button in a column, so no scaler adds up heights or caps a long title to two lines.
    return kit::PopupFrame(
        {.title = kit::PopupTitle().Into(_title),
         .animation = {.overshoot = Easing::kDefaultOvershoot, .hideDuration = kPopupHideDuration}},
        kit::PageArea(kit::PageStrip().Into(_strip)).Height(kViewerHeight).Into(_dragListener).Into(_viewer),
        kit::QuilPaginator::Template({.hidesForOnePage = true}).Into(_paginator),
        kit::Button("", kit::Primary).Name("Button").Into(_button).Into(_buttonLabel));
}

float DailyChallengeTutorialPopupVc::PageWidth() const {
    // The fallback is the widest page the frame allows, used while there is no viewer to measure.
    return _viewer ? _viewer->Width() : kit::kPopupMaxWidth - 2 * kit::kPopupSideInset;
}

// Must run before the popup is shown: ShowLogic reads the pages and the start index from these
// settings, and ShowSlide needs the two button texts.
void DailyChallengeTutorialPopupVc::Open(DailyChallengeTutorialSettings settings) {
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    _settings = std::move(settings);
    _buttonText = kit::MultiTranslateRich<CommonTutorialButtonStates>(_buttonLabel.Get());
    // The label shapes these itself.
    _buttonText.Configure({{CommonTutorialButtonStates::Next, LocalizedText("dc_tutorial_continue")},
                           {CommonTutorialButtonStates::Done, LocalizedText("dc_tutorial_ok")}});
}

std::string DailyChallengeTutorialPopupVc::GetTranslation(const std::string& key) const {
    // Unshaped: the page's label shapes it for Arabic.
    return LocalizedText(key);
}

void DailyChallengeTutorialPopupVc::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (_title) _title->SetText(Text("dc_tutorial_title"));
    // Slides of an earlier showing are removed before the row is replaced, as the old row object
    // is the one that knows them.
    _row.ClearPages();
    _row = kit::PageRow(_strip.Get());
    const int count = static_cast<int>(_settings.Pages.Pages.size());
    const float width = PageWidth();
    _row.PrepareViewer(count, width);
    float required = 0;
    for (const auto& build : _settings.Pages.Pages) {
        Node* node = build().Build(_strip.Get());
        _row.AddPage(*node);
        // An element without the page component still becomes a slide, but it gets no text and
        // does not count towards the height.
        if (auto* page = node->GetComponent<DailyChallengeTutorialSliderPage>()) {
            page->SetText(GetTranslation(page->LocalizationKey()));
            required = std::max(required, page->ShowAndGetHeight(width));
        }
    }
    // The tallest slide sets the popup's height, so that a long translation is never cut.
    if (auto* element = _viewer ? _viewer->GetComponent<LayoutElement>() : nullptr) {
        // With slides of 204 and 274 the viewer becomes 274 high; if none needs more than 248, it
        // stays at 248.
        element->SetPreferredHeight(std::max(kViewerHeight, required));
    }
    _slidesCount = count;
    if (_paginator) _paginator->Configure(_slidesCount);
    // A new mover is made for each showing, after the slides are in the strip, and prepared with
    // their width and number.
    _mover = std::make_unique<kit::QuilSliderMover>(_strip.Get(), _dragListener.Get(), 0.0f);
    _mover->Prepare(width, _slidesCount);
    _mover->OnPageChange.Subscribe(this, &DailyChallengeTutorialPopupVc::OnPageChange);
    // An index out of range goes to the nearest slide: with three slides, 7 becomes 2 and -1
    // becomes 0. The inner max keeps the upper bound at 0 when there are no slides, as clamp needs
    // bounds in order.
    const int first = std::clamp(_settings.StartIndex, 0, std::max(_slidesCount - 1, 0));
    _mover->Move(first, false, true);
    // Sets the dots and the button for the first slide directly, without relying on a page change
    // event.
    ShowSlide(first);
}

int DailyChallengeTutorialPopupVc::CurrentSlideIndex() const {
    return _mover ? _mover->CurrentPageIndex() : 0;
}

void DailyChallengeTutorialPopupVc::ShowSlide(int index) {
    if (_paginator) _paginator->Select(index);
    // With three slides, indices 0 and 1 show the Next text and index 2 the Done text. With one
    // slide or none, Done is shown from the start.
    _buttonText.Set(index + 1 >= _slidesCount ? CommonTutorialButtonStates::Done : CommonTutorialButtonStates::Next);
}

void DailyChallengeTutorialPopupVc::OnPageChange(int from, int to) {
    // The click is tied to a real change of page, so an event that stays on the same slide is
    // silent.
    if (from != to && _sound) _sound->PlayClick();
    ShowSlide(to);
}

void DailyChallengeTutorialPopupVc::MoveToNextSlide() {
    if (_mover) _mover->MoveToNextSlide();
}

void DailyChallengeTutorialPopupVc::MoveToPreviousSlide() {
    if (_mover) _mover->MoveToPreviousSlide();
}

void DailyChallengeTutorialPopupVc::OnPaginatorClick(bool forward) {
    forward ? MoveToNextSlide() : MoveToPreviousSlide();
}

void DailyChallengeTutorialPopupVc::OnActiveButtonPressed() {
    // Returns without a click of its own, since OnPageChange plays one when the slide changes. The
    // sound below is for closing.
    if (!_mover || !_mover->IsLastPage()) return MoveToNextSlide();
    if (_sound) _sound->PlayClick();
    if (_manager) _manager->Back();
}

void DailyChallengeTutorialPopupVc::OnSubscribe() {
    if (_button) _button->Clicked.Subscribe(this, &DailyChallengeTutorialPopupVc::OnActiveButtonPressed);
    if (_paginator) _paginator->OnClick.Subscribe(this, &DailyChallengeTutorialPopupVc::OnPaginatorClick);
    if (_mover) _mover->Subscribe();
    // Escape goes back one slide while the popup is subscribed; OnUnsubscribe clears the handler
    // again.
    if (_manager) _manager->SetOnEscape({this, &DailyChallengeTutorialPopupVc::MoveToPreviousSlide});
}

void DailyChallengeTutorialPopupVc::OnUnsubscribe() {
    if (_button) _button->Clicked.UnsubscribeAll(this);
    if (_paginator) _paginator->OnClick.UnsubscribeAll(this);
    if (_mover) _mover->Unsubscribe();
    if (_manager) _manager->SetOnEscape({});
}

void DailyChallengeTutorialPopupVc::HideLogic(Action onComplete) {
    // Marks that the popup itself is closing. AfterHide reads the mark to tell this from a hide
    // that did not come through HideLogic, after which the slides must stay.
    _isRealHide = true;
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeTutorialPopupVc::AfterHide() {
    if (_isRealHide) {
        // The slides are dropped only once the popup is hidden, so they stay visible while it
        // animates out.
        _row.ClearPages();
        if (_mover) _mover->Snap(_mover->CurrentPageIndex());
        // Cleared with the pages: shown again, the popup would otherwise lose its new slides under the next popup.
        _isRealHide = false;
    }
    AbstractWindowViewController::AfterHide();
}

}  // namespace veltrix::daily_challenge
