/*
 * Draws one month page of the daily challenge calendar: a cup above a card with the title, the
 * weekday names and a grid of day cells. SetData is the way in: it binds the page to a month's
 * data, fills the cells, which runs the layout, then rebuilds the weekday row and applies the cup
 * rule. The layout controller splits the page height between cup and card, and its button position
 * comes back to the page, which sizes the cup and passes the numbers on to the month's data. Page
 * objects are reused for other months, so cells are built once and subscriptions move with the
 * data.
 */
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarMonth.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarSpacing.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/controller/ILocalizationController.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"

namespace veltrix::daily_challenge {
namespace {

// The title takes the top 28 units and the progress line the 20 units that start 2 above the
// bottom, which leaves 2 between them.
constexpr float kMonthInfoHeight = 52;
constexpr float kShortDaysHeight = 20;
constexpr float kSelectionSize = 38;
constexpr float kCupSize = 150;
constexpr float kCupSizeTablet = 220;

// Without a localization controller the page lays itself out as for a language that is not Arabic.
bool IsArabic(const localization::ILocalizationController* localization) {
    return localization && localization->IsArabic();
}

/// Wide enough for the longer weekday names at the footnote size.
float ShortDayWidth(float cellSize) {
    // A 34 cell gives 42 and a 44 cell gives 52; the floor of 40 only counts for cells narrower
    // than 32.
    return std::max(cellSize + 8, 40.0f);
}

// Puts the month as two digits in place of the first "{0}", so March becomes "03". The pattern
// must contain "{0}": otherwise find returns npos and replace throws.
std::string MonthKey(std::string_view pattern, DateTime month) {
    const std::string number = fmt::format("{:02}", month.Month());
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, number);
    return key;
}

}  // namespace

// Layout.

void DailyChallengeMonthContentLayoutController::Initialize(localization::ILocalizationController* localization,
                                                            const DailyChallengeCalendarUiSettings* ui) {
    // Stored before the check of the settings, so the reading direction is known even when no
    // settings are given and the size fields keep the values they had.
    _localization = localization;
    if (!ui) return;
    _topContentSizeInPercents = ui->TopContentSizeInPercents;
    // Goes into the fixed height in UpdateLayout, so a taller bar leaves less of the card for the
    // rows.
    _tabBarHeight = core::ScreenUtils::IsTablet() ? ui->TabBarHeightTablet : ui->TabBarHeightPhone;
}

// Chosen anew on each call and not cached, so a layout pass uses the set that fits the device at
// that moment.
const DailyChallengeMonthContentLayoutSettings& DailyChallengeMonthContentLayoutController::GetSettings() const {
    return core::ScreenUtils::IsTablet() ? _settingsTablet : _settingsPhone;
}

// On a phone this rests on _widthPhone, which Compose sets to 0 and the page fills in from Start
// and SetData; a layout that runs earlier works with a width of 0.
float DailyChallengeMonthContentLayoutController::GetContentWidth() const {
    if (core::ScreenUtils::IsTablet()) {
        return core::ScreenUtils::IsLandscape() ? _widthTabletLandscape : _widthTabletPortrait;
    }
    // A phone's window made wider than tall by a resize: the card keeps a tablet's width rather than cross the page.
    if (core::ScreenUtils::IsLandscape()) return std::min(_widthPhone, _widthTabletLandscape);
    return _widthPhone;
}

// Decides how the card and cup are anchored: centred ones carry their own width, the others
// stretch with the page. Only a phone held upright stretches.
bool DailyChallengeMonthContentLayoutController::IsContentCentred() {
    return core::ScreenUtils::IsTablet() || core::ScreenUtils::IsLandscape();
}

// The last height is kept so that the layout runs again only when the height has changed. A height
// of zero or less is neither laid out nor remembered, so the first real height still counts as a
// change.
void DailyChallengeMonthContentLayoutController::OnRectSizeChanged() {
    if (!_rectCommon) return;
    const float height = _rectCommon->Height();
    if (height <= 0 || height == _height) return;
    _height = height;
    UpdateLayout();
}

// Works from the top down: first the split between cup and card, then the spacing of the rows from
// what the card has left, then the place of each part. It reads DaysRects and _rowsCount, so the
// cells must be registered before the call for them to be placed.
void DailyChallengeMonthContentLayoutController::UpdateLayout() {
    if (!_rectCommon) return;
    const float pageHeight = _rectCommon->Height();
    if (pageHeight <= 0) return;
    const DailyChallengeMonthContentLayoutSettings& settings = GetSettings();
    const float width = GetContentWidth();
    const bool centred = IsContentCentred();
    for (Node* rect : {_rectCalendar.Get(), _rectCup.Get()}) {
        // Only the horizontal anchors change; the vertical ones hold the cup at the top and the
        // card at the bottom.
        rect->SetAnchors({centred ? 0.5f : 0, rect->AnchorMin().y}, {centred ? 0.5f : 1, rect->AnchorMax().y});
        // With anchors at both sides the size delta is added to the page's width. A width left
        // over from a centred layout would make the card that much wider than the page.
        if (!centred) rect->SetSizeDelta({0, rect->SizeDelta().y});
    }
    // The card gets the share that the top content leaves, but at least _minRectHeight; the cup
    // takes the rest. With a page of 800 and a share of 0.4 the card is 480 and the cup 320; a
    // minimum of 500 would turn that into 500 and 300.
    const float cardHeight = std::max(pageHeight * (1 - _topContentSizeInPercents), _minRectHeight);
    const float cupHeight = pageHeight - cardHeight;
    // Widths that follow the page (anchored at both sides) keep a size delta of 0.
    const auto setWidth = [width](Node& rect) {
        if (rect.AnchorMin().x == rect.AnchorMax().x) rect.SetSizeDelta({width, rect.SizeDelta().y});
    };
    setWidth(*_rectCalendar);
    setWidth(*_rectCup);
    _rectCalendar->SetHeight(cardHeight);
    _rectCup->SetHeight(cupHeight);

    // The weekday row is shown only when the card exceeds its minimum by more than the height of
    // that row. Otherwise its height goes to the days.
    const bool showHeader = cardHeight > _minRectHeight + _monthsShortRect->Height();
    float titles = _monthInfoRect->Height();
    if (showHeader) titles += settings.SpaceAfterMonthInfo + _monthsShortRect->Height();
    // All the height that the rows cannot use. The space after the weekday row is counted with or
    // without that row, because the grid's position below adds it in both cases.
    const float fixed = _tabBarHeight + settings.ButtonHeight + titles + settings.SpaceAfterMonthShortPanel;
    // Across, the columns keep the full cell size so that they stay under the weekday names.
    const CalendarGridSpacing spacing = CalendarMonthSpacing(settings, cardHeight, fixed, _rowsCount, _dayCellSize);

    // From here on y is the depth below the card's top edge. Positions take it with a minus sign
    // because these parts are anchored to the top and y points up.
    _monthInfoRect->SetAnchoredPosition({0, -spacing.top});
    float y = spacing.top + _monthInfoRect->Height();
    if (showHeader) {
        _monthsShortCanvasGroup->SetAlpha(1);
        _monthsShortRect->SetAnchoredPosition({0, -(y + settings.SpaceAfterMonthInfo)});
        y += settings.SpaceAfterMonthInfo + _monthsShortRect->Height();
    } else {
        // Hidden by alpha and left active, so that the row's own layout, which skips inactive
        // nodes unless forced, keeps working when the width changes.
        _monthsShortCanvasGroup->SetAlpha(0);
    }
    const auto rows = static_cast<float>(_rowsCount);
    // There is one gap fewer than there are rows: six rows of 34 with gaps of 6 make 204 + 30 =
    // 234.
    const float gridHeight = spacing.cell * rows + spacing.rowSpace * (rows - 1);
    _monthContent->SetSizeDelta({0, gridHeight});
    _monthContent->SetAnchoredPosition({0, -(y + settings.SpaceAfterMonthShortPanel)});

    const bool arabic = IsArabic(_localization);
    const float padding = core::ScreenUtils::IsTablet() ? _paddingsTablet : _paddingsPhone;
    const int columns = _rectsPerRowCount;
    // The distance between the centres of neighbouring columns, taken from the full cell size and
    // not from the row's scaled one.
    const float step = CalendarColumnStep(width, padding, _dayCellSize, columns);
    // Cells keep the size of their template and are scaled to the grid's cell size.
    const float cellScale = spacing.cell / DailyChallengeCalendarDayAbstractBehaviour::kCellSize;
    for (const auto& [key, rect] : DaysRects) {
        if (!rect) continue;
        // In Arabic the negative x scale turns the cell back inside the mirrored window, so that
        // its digits can be read. The scale is set whole each time, so repeated layouts do not
        // pile up.
        rect->SetLocalScale({(arabic ? -1.0f : 1.0f) * cellScale, cellScale});
        // Placed by their centres, so that a cell turned back for a mirrored window keeps its place.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0.5f, 0.5f});
        // The key is the day's index plus the month's weekday offset. With 7 columns and an offset
        // of 3, the first day has key 3 and lands in row 0, column 3; the fifth has key 7 and
        // starts row 1. Across, the half cell is the full size; down, it is the scaled one.
        rect->SetAnchoredPosition(
            {padding + step * static_cast<float>(key % columns) + _dayCellSize / 2,
             -(spacing.rowSpace + spacing.cell) * static_cast<float>(key / columns) - spacing.cell / 2});
    }
    // The last argument is the depth below the card's top at which the grid ends, plus a margin
    // that grows with the row gap.
    OnUpdateButtonPosition(
        cupHeight, cardHeight,
        y + settings.SpaceAfterMonthShortPanel + gridHeight + spacing.rowSpace * settings.BottomPaddingsMultiplier);
}

// Weekday row.

void DailyChallengeCalendarRowLayoutController::OnRectSizeChanged() {
    // The width is stored even if the row is inactive and the layout is then skipped, so that a
    // later forced UpdateLayout finds it.
    const float width = GetNode()->Width();
    if (width <= 0 || width == _width) return;
    _width = width;
    UpdateLayout(_isRtl, false);
}

void DailyChallengeCalendarRowLayoutController::UpdateLayout(bool rightToLeft, bool forced) {
    // Kept before the early return, because a later change of size lays the row out again with
    // this direction.
    _isRtl = rightToLeft;
    if (Rects.empty() || (!GetNode()->IsActiveInHierarchy() && !forced)) return;
    const float padding = core::ScreenUtils::IsTablet() ? _paddingsTablet : _paddingsPhone;
    const float step = CalendarColumnStep(_width, padding, _rectWidth, _rectsCount);
    for (const auto& [column, rect] : Rects) {
        if (!rect) continue;
        // Adding pivot times width puts the label's left edge at padding plus step times column,
        // whatever its pivot is.
        rect->SetAnchoredPosition({rect->Pivot().x * rect->Width() + padding + step * static_cast<float>(column), 0});
        const Vec2 scale = rect->LocalScale();
        // Only the sign follows the direction; taking the absolute value first keeps a second call
        // from flipping the label back.
        rect->SetLocalScale({rightToLeft ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    }
}

// Title and progress.

ui::Element DailyChallengeCalendarMonthInfo::Template() {
    return ui::View<DailyChallengeCalendarMonthInfo>(&DailyChallengeCalendarMonthInfo::Compose);
}

// The progress holder starts with a width of 0, and its icons carry the offsets that Initialize
// reads. UpdateProgress then fits the holder to the text.
ui::Element DailyChallengeCalendarMonthInfo::Compose() {
    const ui::TextOptions progress{.size = 14,
                                   .weight = FontWeight::SemiBold,
                                   .color = ui::Themed(DailyThemeColorKey::text_calendar_month_info),
                                   .wrap = false};
    return ui::Box(ui::Text("", {.size = 22,
                                 .weight = FontWeight::Heavy,
                                 .color = ui::Themed(DailyThemeColorKey::text_calendar_title),
                                 .wrap = false})
                       .Into(_textMonth)
                       .Top(0)
                       .Left(16)
                       .Right(16)
                       .Height(28),
                   ui::Box(ui::Text("", progress).Into(_textProgress).Height(20),
                           ui::Picture("dc_calendar/dc_star", ui::Themed(DailyThemeColorKey::calendar_image_progress))
                               .Size(16)
                               .At(Align::Left, {-6, 0})
                               .Into(_starProgress),
                           ui::Picture("dc_calendar/dc_disc", ui::Themed(DailyThemeColorKey::calendar_image_progress))
                               .Size(14)
                               .At(Align::Left, {-6, 0})
                               .Into(_imageProgress))
                       .Into(_progressTextParent)
                       .Anchor({0.5f, 0})
                       .Pivot({0, 0})
                       .Offset(0, 2)
                       .Size(0, 20));
}

// Reads the icons' offsets once, as the template placed them, before UpdateProgress changes their
// anchors and pivots.
void DailyChallengeCalendarMonthInfo::Initialize() {
    if (IsInitialized) return;
    IsInitialized = true;
    StarAnchoredPosition = _starProgress->GetNode()->AnchoredPosition();
    ImageAnchoredPosition = _imageProgress->GetNode()->AnchoredPosition();
}

// Can be called again for any month: the icon offsets come from the stored values and the rest is
// set afresh.
void DailyChallengeCalendarMonthInfo::UpdateProgress(DateTime month,
                                                     const localization::ILocalizationController* localization,
                                                     int completedDays, bool usePictures) {
    Initialize();
    // An absent text formats as the empty text rather than failing.
    localization::ShowLocalized(_textMonth, MonthKey(constants::kMonthForCalendar, month), month.Year());
    const int days = DateTime::DaysInMonth(month.Year(), month.Month());
    // Holds the shown count between 0 and the length of the month, so 33 in a month of 31 shows as
    // 31.
    const int done = std::clamp(completedDays, 0, days);
    // The label keeps a run of digits and slashes as written, so in Arabic the days go first: read from the right,
    // "31/5" is five done of thirty-one, the count before the whole as in every other language.
    localization::ShowText(
        _textProgress, IsArabic(localization) ? fmt::format("{}/{}", days, done) : fmt::format("{}/{}", done, days));
    // Exactly one of the two icons is visible, according to the kind of day cell in use.
    _starProgress->GetNode()->SetActive(!usePictures);
    _imageProgress->GetNode()->SetActive(usePictures);
    // Must come before the width is measured, since the font decides how wide the text is.
    localization::ApplyRichFont(*_textProgress, _textProgressFont);
    const float w = _textProgress->PreferredWidth();
    Node* text = _textProgress->GetNode();
    text->SetAnchors({0, 0.5f}, {0, 0.5f});
    text->SetPivot({0, 0.5f});
    text->SetSizeDelta({w, 20});
    text->SetAnchoredPosition({0, 0});
    _progressTextParent->SetSizeDelta({w, 20});
    // The holder hangs from the middle of its parent by its left edge, so half the width to the
    // left centres the text: a width of 40 gives -20. The icon is left out of the centring.
    _progressTextParent->SetAnchoredPosition({-w / 2, 2});
    // A mirrored window already puts the icons on the text's right in Arabic.
    for (auto [icon, position] : {std::pair{_starProgress.Get(), StarAnchoredPosition},
                                  std::pair{_imageProgress.Get(), ImageAnchoredPosition}}) {
        Node* node = icon->GetNode();
        node->SetAnchors({0, 0.5f}, {0, 0.5f});
        // With the pivot at its right edge the icon ends at the offset, whatever its size: at -6
        // it stands 6 units before the text.
        node->SetPivot({1, 0.5f});
        node->SetAnchoredPosition(position);
    }
}

// Writes the new count at once and calls onComplete before returning, so the caller must be ready
// for the callback during the call. An action that can be called is required.
void DailyChallengeCalendarMonthInfo::UpdateProgressWithAnimation(
    DateTime month, const localization::ILocalizationController* localization, int completedDays, bool usePictures,
    Action onComplete) {
    UpdateProgress(month, localization, completedDays, usePictures);
    onComplete();
}

// The page.

ui::Element DailyChallengeCalendarMonthBehaviour::Template() {
    return ui::View<DailyChallengeCalendarMonthBehaviour>(&DailyChallengeCalendarMonthBehaviour::Compose)
        .Name("MonthPage");
}

// Builds the tree and fills both the page's references and those of the layout controller. Cup and
// card start with a height of 0, hung from the top and the bottom edge, and get their sizes in the
// layout controller's UpdateLayout.
ui::Element DailyChallengeCalendarMonthBehaviour::Compose() {
    const bool tablet = core::ScreenUtils::IsTablet();
    return ui::View<DailyChallengeMonthContentLayoutController>(
               [this, tablet](DailyChallengeMonthContentLayoutController& layout) {
                   layout._widthPhone = 0;
                   // Only the tablet set is given here; the phone set keeps the controller's own
                   // defaults.
                   layout._settingsTablet = {.TopPaddingMultiplier = 1,
                                             .BottomPaddingsMultiplier = 1.2f,
                                             .SpaceAfterMonthInfo = 14,
                                             .SpaceAfterMonthShortPanel = 10,
                                             .BetweenRowsMultiplier = 1,
                                             .ButtonHeight = 64};
                   // The phone's size equals the cell template's 34, so its full-size cells are
                   // drawn at scale 1, while a tablet's are scaled by 44 / 34, about 1.29.
                   layout._dayCellSize = tablet ? 44 : 34;
                   return ui::Box(
                       ui::Box(DailyChallengeCupImage::Template(awards::AwardResourceType::Thumbnail, kCupSize)
                                   .Offset(0, -8)
                                   .Into(_cupImage))
                           .Anchors({0, 1}, {1, 1})
                           .Pivot({0.5f, 1})
                           .Height(0)
                           .Into(layout._rectCup)
                           .Name("Cup"),
                       ui::Box(ui::Element("MonthInfo")
                                   .Add(DailyChallengeCalendarMonthInfo::Template().Into(_monthInfoInstance))
                                   .Anchors({0, 1}, {1, 1})
                                   .Pivot({0.5f, 1})
                                   .Height(kMonthInfoHeight)
                                   .Into(layout._monthInfoRect),
                               ui::Element("DaysShort")
                                   .Anchors({0, 1}, {1, 1})
                                   .Pivot({0.5f, 1})
                                   .Height(kShortDaysHeight)
                                   .With<DailyChallengeCalendarRowLayoutController>()
                                   .Set<DailyChallengeCalendarRowLayoutController>(
                                       [&layout](DailyChallengeCalendarRowLayoutController& row) {
                                           // Labels wider than a cell, centred over its column.
                                           const float width = ShortDayWidth(layout._dayCellSize);
                                           // Taking the overhang off the padding keeps each label
                                           // centred on its column. On a phone it is (42 - 34) / 2
                                           // = 4, and the first label's centre is at padding - 4 +
                                           // 21 = padding + 17, the same as that of a 34 cell.
                                           const float overhang = (width - layout._dayCellSize) / 2;
                                           row._rectWidth = width;
                                           row._paddingsPhone = layout._paddingsPhone - overhang;
                                           row._paddingsTablet = layout._paddingsTablet - overhang;
                                       })
                                   .Into(_daysLayoutController)
                                   .Into(layout._monthsShortRect)
                                   .Into(layout._monthsShortCanvasGroup)
                                   .Into(_daysShortContent),
                               ui::Element("Days")
                                   .Add(ui::Picture("dc_calendar/dc_disc",
                                                    ui::Themed(DailyThemeColorKey::calendar_day_selected))
                                            .Size(kSelectionSize)
                                            .IgnoreInput()
                                            .Hidden()
                                            .Into(_daySelectionImage))
                                   .Anchors({0, 1}, {1, 1})
                                   .Pivot({0.5f, 1})
                                   .Height(0)
                                   .Into(layout._monthContent)
                                   .Into(_daysContent))
                           .Background({.color = ui::Themed(DailyThemeColorKey::back_calendar_month),
                                        .radius = {24, 24, 0, 0},
                                        .shadow = ui::kSoftShadow})
                           .Anchors({0, 0}, {1, 0})
                           .Pivot({0.5f, 0})
                           .Height(0)
                           .Into(layout._rectCalendar)
                           .Name("Card"));
               })
        .Into(_layoutController)
        .Apply([](Node& node) { node.Stretch(); })
        .Finish([this](Node& node) { _layoutController->_rectCommon = &node; });
}

// Runs on the first SetData only; the guard keeps a reused page from subscribing twice. The
// controllers taken from the context may be null and are checked where they are used.
void DailyChallengeCalendarMonthBehaviour::Init(const DailyChallengeCalendarUiSettings& settings) {
    if (_isInitialized) return;
    _isInitialized = true;
    _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    _localization = DailyChallengeContext::GetInstance<localization::ILocalizationController>();
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    _settings = DailyChallengeContext::GetInstance<const DailyChallengeSettings>();
    _calendarData = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
    _cupsProvider = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>();
    if (_localization)
        _localization->OnLanguageChange.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnLanguageChange);
    _fonts = DailyChallengeContext::GetInstance<localization::RichFontsControllerBase>();
    // New fonts call for the same rebuild of the weekday labels as a new language.
    if (_fonts) _fonts->FontsUpdated.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnLanguageChange);
    _layoutController->UpdateButtonPosition.Subscribe(
        this, &DailyChallengeCalendarMonthBehaviour::LayoutControllerOnUpdateButtonPosition);
    // The layout controller copies what it needs out of the settings during this call and does not
    // keep the pointer.
    _layoutController->Initialize(_localization, &settings);
    _cupImage->ToastRequest.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnToastRequest);
    _cupImage->CupImageStateChanged.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged);
    // The disc goes with cells that use the default marker, the ring with those that do not;
    // SelectDay picks between them.
    _daySelectionImageSpriteDefault = Sprites::Get("dc_calendar/dc_disc");
    _daySelectionImageSpriteImage = Sprites::Get("dc_calendar/dc_ring");
}

// SetData writes the same width from the month's data, so the later of the two decides what the
// next layout uses.
void DailyChallengeCalendarMonthBehaviour::Start() {
    // The width of a phone's card follows the page; a tablet's is fixed by the layout.
    if (!core::ScreenUtils::IsTablet()) _layoutController->_widthPhone = GetNode()->Width();
}

// Language, fonts and month data can outlive the page and would otherwise call into a destroyed
// object. The checks cover a page that was destroyed before it got any data.
void DailyChallengeCalendarMonthBehaviour::OnDestroy() {
    if (_localization) _localization->OnLanguageChange.UnsubscribeAll(this);
    if (_fonts) _fonts->FontsUpdated.UnsubscribeAll(this);
    if (_data) _data->OnCupImageRequiredChanged.UnsubscribeAll(this);
    if (_cupImage) {
        _cupImage->ToastRequest.UnsubscribeAll(this);
        _cupImage->CupImageStateChanged.UnsubscribeAll(this);
    }
}

void DailyChallengeCalendarMonthBehaviour::SetData(const CellDataPtr& cell) {
    // A null cell and a cell of another kind both end up as null here and are treated as a page
    // being put away.
    MonthDataPtr data = std::dynamic_pointer_cast<DailyChallengeCalendarMonthData>(cell);
    if (!data) {
        WillRecycle();
        return;
    }
    // Must come first, because the steps below use the controllers that it fetches.
    Init(data->CalendarUiSettings);
    // Leaves the former month before the pointer changes, so that its cup changes no longer reach
    // this page. It also prevents a double subscription when the same data is set again.
    if (_data) _data->OnCupImageRequiredChanged.UnsubscribeAll(this);
    _data = std::move(data);
    _data->OnCupImageRequiredChanged.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged);
    // Set before UpdateMonth, which runs the layout and needs the width.
    if (!core::ScreenUtils::IsTablet()) _layoutController->_widthPhone = _data->ElementWidth;
    UpdateMonth();
    UpdateShortDays();
    // The subscription brings only later changes, so the present value is applied by hand.
    ApplyCupRule(_data->CupImageRequired());
}

// Lets go of the picture but keeps _data, so the page stays bound to its month until the next
// SetData.
void DailyChallengeCalendarMonthBehaviour::WillRecycle() {
    ClearCupSprite();
    if (_data) _data->CupImageState = false;
}

void DailyChallengeCalendarMonthBehaviour::UpdateMonth() {
    const int completed = UpdateDays(_data->CompletedLevelDate);
    // The won day is used up by one refresh. Later ones find MinValue and choose the selected day
    // by progress again.
    _data->CompletedLevelDate = DateTime::MinValue();
    _monthInfoInstance->UpdateProgress(_data->MonthDate, _localization, completed,
                                       _controller && _controller->UseCustomImageForDays());
}

// Fills the cells from the month's data, places the marker on at most one day per date and returns
// how many days count as done. The month's data must be set, with no more days than kDaysInMonth.
int DailyChallengeCalendarMonthBehaviour::UpdateDays(DateTime completedLevelDate) {
    // Cells are built once, enough for the longest month, and used again for others. Their kind is
    // fixed at that moment; without settings they are star cells.
    if (_days.empty()) {
        const bool pictures = _settings && _settings->UseCustomImagesForDays;
        for (int i = 0; i < kDaysInMonth; ++i) {
            if (pictures) {
                auto* cell = ui::Build<DailyChallengeCalendarDayImageBehaviour>(
                    _daysContent, DailyChallengeCalendarDayImageBehaviour::Template());
                _days.push_back(cell);
                _dayComponents.emplace_back(cell);
            } else {
                auto* cell = ui::Build<DailyChallengeCalendarDayStarBehaviour>(
                    _daysContent, DailyChallengeCalendarDayStarBehaviour::Template());
                _days.push_back(cell);
                _dayComponents.emplace_back(cell);
            }
        }
    }
    // The keys contain the month's weekday offset, so entries of the former month would put cells
    // in the wrong columns.
    _layoutController->DaysRects.clear();
    for (int i = 0; i < kDaysInMonth; ++i) _layoutController->DaysRects[i + _data->FirstDayOfWeek] = _days[i]->Rect();
    _layoutController->UpdateLayout();

    // True only if the level just won belongs to this month; MinValue stands for no win.
    const bool wonMonth = completedLevelDate.Year() == _data->MonthDate.Year() &&
                          completedLevelDate.Month() == _data->MonthDate.Month() &&
                          completedLevelDate != DateTime::MinValue();
    const DateTime today = DailyChallengeTimeManager::Today();
    const float epsilon = constants::kEpsilon;
    bool found = false;
    int completed = 0;
    const int count = static_cast<int>(_data->Days.size());
    // Runs from the last day back, so the first match is the latest one. If today is the 10th, the
    // 9th and 10th are done and the 8th is not, the marker goes to the 8th.
    for (int i = count - 1; i >= 0; --i) {
        DailyChallengeCalendarDayData& day = _data->Days[i];
        bool selected = false;
        const bool available = day.Date.Date() <= today;
        if (wonMonth) {
            selected = day.Date.Date() == completedLevelDate.Date();
        } else if (!found) {
            // With nothing left to play, the marker goes to the latest completed day.
            if (_data->IsCompletedMonth || _data->IsCompletedAllAvailableDays) {
                selected = std::abs(1 - day.Progress) < epsilon && available;
            } else {
                // Open means short of done by more than the tolerance: a day within it is drawn won, and its
                // progress never changes again, so it is no day to play next.
                selected = 1 - day.Progress >= epsilon && available;
            }
        }
        if (selected) found = true;
        // The handlers must be in the data before SetData, since the cell keeps its own copy of
        // it. They lead to the page that filled this month last.
        day.OnClick = {this, &DailyChallengeCalendarMonthBehaviour::OnDayClick};
        day.OnUpdateSelection = {this, &DailyChallengeCalendarMonthBehaviour::OnUpdateSelection};
        day.IsSubscribe = _data->IsSubscribe;
        IDailyChallengeCalendarDayBehaviour* cell = _days[i];
        // A shorter month shown earlier may have switched this cell off.
        cell->Rect()->SetActive(true);
        cell->SetData(day, today, selected);
        if (selected) SelectDay(*cell, false);
        // The same tolerance as in the selection, so a day is either counted as done or still
        // open, never both.
        if (1 - day.Progress < epsilon) ++completed;
    }
    // Switches off the cells beyond the month's end: with 28 days, those from index 28 on.
    for (int i = count; i < kDaysInMonth; ++i) _days[i]->Rect()->SetActive(false);
    return completed;
}

void DailyChallengeCalendarMonthBehaviour::UpdateShortDays() {
    // Emptied before the nodes are destroyed, so that the row layout never holds a node that is
    // gone.
    _daysLayoutController->Rects.clear();
    for (const Ref<DailyChallengeCalendarDayShortBehaviour>& label : _daysShort) {
        if (label) Destroy(label->GetNode());
    }
    _daysShort.clear();
    // The loop adds one before use and wraps after 7, so the text numbers run from 1 to 7: a start
    // of 0 gives 1 to 7, a start of 6 gives 7, 1, 2 and on to 6.
    int d = static_cast<int>(DailyChallengeCalendarDataController::GetFirstDayOfWeek(_localization));
    const localization::RichFont* font = _fonts ? _fonts->GetFont(_shortDayFontStyle) : nullptr;
    for (int i = 0; i < kDaysPerRow; ++i) {
        ++d;
        auto* label = ui::Build<DailyChallengeCalendarDayShortBehaviour>(
            _daysShortContent, DailyChallengeCalendarDayShortBehaviour::Template());
        localization::ShowLocalized(label->Text, fmt::format("{}{}", constants::kDayShort, d));
        // Without a colour configuration the label keeps the colour of its template.
        if (_data && _data->ColorConfig) label->Text->SetColor(_data->ColorConfig->TextCalendarDayShort);
        localization::ApplyRichFont(*label->Text, font);
        Node* rect = label->Rect();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({_daysLayoutController->_rectWidth, kShortDaysHeight});
        _daysShort.emplace_back(label);
        _daysLayoutController->Rects[i] = rect;
        if (d == 7) d = 0;
    }
    // Forced, because the page can be inactive while it is being filled and the new labels would
    // then stay unplaced.
    _daysLayoutController->UpdateLayout(IsArabic(_localization), true);
}

void DailyChallengeCalendarMonthBehaviour::OnLanguageChange() {
    // A full rebuild, since the first day of the week, the names, the font and the direction can
    // all depend on the language.
    UpdateShortDays();
}

IDailyChallengeCalendarDayBehaviour* DailyChallengeCalendarMonthBehaviour::SelectedDay() {
    // Falls back to the first cell and remembers it; the result is null only while no cells have
    // been built.
    if (!_selectedDay && !_days.empty()) _selectedDay = _days.front();
    return _selectedDay;
}

// There is a single marker for the whole page, which moves into the chosen cell as its child. The
// old cell's own flag is left alone here; OnDayClick clears it.
void DailyChallengeCalendarMonthBehaviour::SelectDay(IDailyChallengeCalendarDayBehaviour& cell, bool animated) {
    Node* marker = _daySelectionImage->GetNode();
    if (!marker->IsActiveSelf()) marker->SetActive(true);
    const bool useDefault = cell.UseDefaultSelection();
    _daySelectionImage->SetSprite(useDefault ? _daySelectionImageSpriteDefault : _daySelectionImageSpriteImage);
    // Made transparent first so that the fade to 1 below has something to show.
    if (animated) _daySelectionImage->SetColor(_daySelectionImage->GetColor().WithAlpha(0));
    marker->SetParent(cell.Rect());
    // Index 0 puts the default disc behind the cell's digits; the ring goes last, in front of the
    // cell's content.
    marker->SetSiblingIndex(useDefault ? 0 : cell.Rect()->ChildCount());
    marker->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    marker->SetAnchoredPosition({0, 0});
    // Set again each time because CupAnimation tweens the marker's size.
    marker->SetSizeDelta(Vec2(kSelectionSize));
    if (animated) {
        animation::WithEase(tween::Fade(_daySelectionImage, 1.0f, animation::kDaySelectedDayFade.Duration),
                            animation::kDaySelectedDayFade)
            .SetLink(GetNode());
    }
}

void DailyChallengeCalendarMonthBehaviour::OnDayClick(IDailyChallengeCalendarDayBehaviour& cell, bool needSound) {
    SelectDay(cell, true);
    // The old cell is compared before _selectedDay is overwritten. Only a different cell with a
    // different date is deselected, so tapping the same day twice keeps it selected.
    if (_selectedDay && _selectedDay != &cell && _selectedDay->Data() && cell.Data() &&
        _selectedDay->Data()->Date != cell.Data()->Date) {
        _selectedDay->DisableSelection();
    }
    _selectedDay = &cell;
    // The sound also depends on the month's IsSubscribe callback: if it is absent or returns
    // false, the tap is silent.
    if (needSound && _sound && _data && _data->IsSubscribe && _data->IsSubscribe()) _sound->PlayClick();
}

// The cup.

void DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged(bool required) {
    ApplyCupRule(required);
}

// Needs _data to be set. When the cup is required the page loads its picture and asks the provider
// to cache the month's cup; otherwise it drops the picture and marks it as not loaded.
void DailyChallengeCalendarMonthBehaviour::ApplyCupRule(bool required) {
    if (required) {
        UpdateImage();
        if (_cupsProvider) _cupsProvider->CacheHResCupForMonth(_data->MonthDate);
        return;
    }
    ClearCupSprite();
    _data->CupImageState = false;
}

void DailyChallengeCalendarMonthBehaviour::UpdateImage() {
    LoadCupSprite();
    // During the cup animation the cup's visibility belongs to DisableCupForCupAnimation and
    // EnableCupAfterCupAnimation, so a load must not bring it back early.
    if (!_isCupAnimation) _cupImage->SetCupObjectActive(true);
    UpdateImageColor();
}

void DailyChallengeCalendarMonthBehaviour::LoadCupSprite() {
    // Reset before the load, so that a state reported while the load call is still running is not
    // overwritten.
    _data->CupImageState = false;
    _cupImage->LoadCupSprite(_data->MonthDate);
    if (!_isCupAnimation) _cupImage->SetCupObjectActive(true);
}

void DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged(bool state, bool immediate) {
    if (!_data || !_data->CupImageStateChanged) return;
    // Stored before the listener is called, so that a listener reading the data finds the new
    // state. With no listener the state is not stored at all.
    _data->CupImageState = state;
    _data->CupImageStateChanged(_data->MonthDate, state, immediate);
}

void DailyChallengeCalendarMonthBehaviour::OnToastRequest(DailyChallengeToastType type) {
    if (!_data || !_data->ToastRequest) return;
    // The month's date goes along so that the listener can tell which page asked.
    _data->ToastRequest(_data->MonthDate, type);
}

void DailyChallengeCalendarMonthBehaviour::ClearCupSprite() {
    if (_cupImage) _cupImage->ClearCupSprite();
}

// Calls the cup image's Unload where ClearCupSprite calls its clear, and resets the stored state
// as well.
void DailyChallengeCalendarMonthBehaviour::UnloadCupSprite() {
    if (_cupImage) _cupImage->Unload();
    if (_data) _data->CupImageState = false;
}

void DailyChallengeCalendarMonthBehaviour::UpdateImageColor() {
    // The colour stays as it is while the cup animation runs; EnableCupAfterCupAnimation makes up
    // for it afterwards.
    if (_isCupAnimation || !_data) return;
    // A completed month alone is not enough: the cup keeps its locked colour until the award has
    // been received too.
    const DailyThemeColorKey key = _data->IsCompletedMonth && _data->IsAwardReceived ? DailyThemeColorKey::cup_unlocked
                                                                                     : DailyThemeColorKey::cup_locked;
    _cupImage->SetColor(themes::ColorOf(key));
}

void DailyChallengeCalendarMonthBehaviour::LayoutControllerOnUpdateButtonPosition(float top, float bottom,
                                                                                  float positionY) {
    // The layout can report while the page is being destroyed or before it has a month, and then
    // there is nothing to pass the numbers to.
    if (!GetNode() || GetNode()->IsBeingDestroyed() || !_data) return;
    // The cup keeps clear of the card on short screens.
    const float largest = core::ScreenUtils::IsTablet() ? kCupSizeTablet : kCupSize;
    // The cup area's height less 36, held between 60 and the device's largest size. On a phone an
    // area of 170 gives 134, one of 300 stops at 150 and one of 80 is raised from 44 to 60.
    _cupImage->GetNode()->SetSizeDelta(Vec2(std::clamp(top - 36, 60.0f, largest)));
    _data->UpdateLayout(top, bottom, positionY);
}

// Corners and animations.

std::array<Vec2, 2> DailyChallengeCalendarMonthBehaviour::GetRectTransformCornersForCameraCanvasRender(
    const Node& rect) {
    return DailyChallengeUiUtils::GetScreenCorners(rect);
}

std::array<Vec2, 2> DailyChallengeCalendarMonthBehaviour::GetDayCorners(DateTime date) const {
    for (IDailyChallengeCalendarDayBehaviour* cell : _days) {
        // Cells without data are passed over, and only the calendar date is compared, not the time
        // of day.
        if (cell->Data() && cell->Data()->Date.Date() == date.Date()) {
            // The corners as the cell is drawn, mirrored or not: the star's layer turns them into its own space.
            return GetRectTransformCornersForCameraCanvasRender(*cell->Rect());
        }
    }
    // Two equal corners mean that no cell has this date; a caller has to treat that as not found.
    return {Vec2(0, 0), Vec2(0, 0)};
}

void DailyChallengeCalendarMonthBehaviour::UpdateDayStateAfterStarAnimation(DateTime date) {
    if (!_data) return;
    for (DailyChallengeCalendarDayData& day : _data->Days) {
        if (day.Date.Date() == date.Date()) {
            // Cleared in the month's data before UpdateDays, because the cells take their copy
            // from there.
            day.IgnoreProgressForAnimation = false;
            break;
        }
    }
    // MinValue leaves the choice of the selected day to progress, so the marker can move on to the
    // next open day. The returned count is not used, and the title keeps its text.
    UpdateDays(DateTime::MinValue());
}

// Sends a wave through the cells, one delay apart, then reports back and opens the cup window. It
// takes the number of cells times the delay, plus one duration; switched-off cells count as well,
// so the time does not vary with the month.
Routine DailyChallengeCalendarMonthBehaviour::CupAnimation(Action onComplete,
                                                           Callback<MonthDataPtr, std::array<Vec2, 2>> openCupWindow) {
    // Stays set after the coroutine ends, until EnableCupAfterCupAnimation clears it, so loads in
    // between change neither the cup's colour nor its visibility.
    _isCupAnimation = true;
    const float duration = animation::kDayShowAnimation.Duration;
    for (IDailyChallengeCalendarDayBehaviour* cell : _days) {
        co_await WaitSeconds(animation::kDayShowAnimationDelay);
        cell->ShowWinAnimation(duration);
        if (cell->IsSelected()) {
            // Two yoyo loops of half the duration take the marker out and back in the same time as
            // the cell's own animation.
            animation::WithEase(
                tween::SizeDelta(_daySelectionImage->GetNode(), WinAnimationDaySelectSize, duration / 2),
                animation::kDayShowAnimation)
                .SetLoops(2, LoopType::Yoyo)
                .SetLink(GetNode());
        }
    }
    // The last cell has only just started, so its animation gets its full time.
    co_await WaitSeconds(duration);
    onComplete();
    // Gives whatever onComplete changed until the end of the frame before the cup's corners are
    // read.
    co_await EndOfFrame();
    openCupWindow(_data, GetRectTransformCornersForCameraCanvasRender(*_cupImage->GetNode()));
}

void DailyChallengeCalendarMonthBehaviour::DisableCupForCupAnimation() {
    _cupImage->SetCupObjectActive(false);
}

void DailyChallengeCalendarMonthBehaviour::EnableCupAfterCupAnimation() {
    // Cleared first, since UpdateImageColor returns at once while the flag is set.
    _isCupAnimation = false;
    UpdateImageColor();
    _cupImage->SetCupObjectActive(true);
}

}  // namespace veltrix::daily_challenge
