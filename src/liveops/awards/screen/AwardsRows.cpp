/*
 * Builds the awards tab's header, spacer, cup and event rows, and fills their cells. A row's
 * SetData works out the cell width, creates missing cells, places them and passes an award to
 * each; the cell sets its texts, takes an icon layout from the manager and hands it to its icon
 * view. Texts, bar and completion mark stay hidden until the icon view raises OnSpriteSet, so they
 * appear together with the picture. Cells are reused: a refill hides the old details first, and
 * cells beyond the row's awards are deactivated but kept.
 */
#include "liveops/awards/screen/AwardsRows.h"

#include "engine/ui/Ui.h"
#include "liveops/awards/IAwardsAdapterChallenges.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "liveops/awards/ui/Palette.h"
#include "localization/Localized.h"
#include "themes/Themed.h"

namespace veltrix::awards {

namespace {

constexpr float kTitleHeight = 22;
constexpr float kTextsGap = 8;
constexpr float kEventIconHeight = 100;
constexpr float kProgressWidth = 72;

// Starts empty and hidden; the cell's OnSpriteSet shows it.
ui::Element CellText(float size, FontWeight weight, Ref<Label>& into) {
    return ui::Text("", {.size = size, .weight = weight, .color = ui::Themed("Label")}).Into(into).Hidden();
}

}  // namespace

ui::Element AwardsTabHeaderRow::Template() {
    return ui::View<AwardsTabHeaderRow>(&AwardsTabHeaderRow::Compose);
}

ui::Element AwardsTabHeaderRow::Compose() {
    // Gives the row a height before SetText has measured a real text.
    _height = kHeight;
    return ui::Box(ui::Text("", {.size = 22,
                                 .weight = FontWeight::Heavy,
                                 .color = ui::Themed("Label"),
                                 .align = TextAlignment::Left,
                                 .wrap = false})
                       .Left(16)
                       .Right(16)
                       .Top(0)
                       .Bottom(0)
                       .Into(_text))
        .Name("Header");
}

// The new height is stored before the event is raised, so a listener that reads the row sees the
// same value as the event carries. An unchanged height raises nothing.
void AwardsTabHeaderRow::SetText(const std::string& text, float sideMargin) {
    Node* node = _text->GetNode();
    node->SetOffsets({sideMargin, 0}, {-sideMargin, 0});
    localization::ShowText(_text, text);
    const float previous = std::exchange(_height, _text->PreferredHeight());
    if (previous != _height) HeightMeasured.Raise(_height);
}

ui::Element AwardsTabSpaceRow::Template() {
    return ui::View<AwardsTabSpaceRow>([](AwardsTabSpaceRow&) { return ui::Box().Name("Space"); });
}

ui::Element ProgressBar::Template(float width) {
    return ui::View<ProgressBar>([width](ProgressBar& bar) { return bar.Compose(width); });
}

// The line is held at the left, top and bottom, so its width alone shows the progress. Both panels
// are white until UpdateColors gives them the theme's colours. _background and _parent are two
// views of the same outer panel.
ui::Element ProgressBar::Compose(float width) {
    return ui::Panel({.color = Color::White(), .radius = ui::kRound},
                     ui::Panel({.color = Color::White(), .radius = ui::kRound})
                         .Left(0)
                         .Top(0)
                         .Bottom(0)
                         .Width(0)
                         .Into(_progressLine))
        .Size(width, 6)
        .Into(_background)
        .Into(_parent)
        .Name("ProgressBar");
}

// On a bar 72 wide, 0.5 gives a line of 36, and 1.4 is cut to 1 and gives 72. A tiny or zero
// progress is widened to _minimalSize, so the line stays visible. Zero hides the line unless
// `showOnZero` is set.
void ProgressBar::SetProgress(float progress, bool showOnZero) {
    Node* line = _progressLine->GetNode();
    if (progress == 0 && !showOnZero) return line->SetActive(false);
    const float width = std::max(_minimalSize, std::min(progress, 1.0f) * _parent->SizeDelta().x);
    line->SetSizeDelta({width, 0});
    line->SetActive(true);
}

void ProgressBar::UpdateColors() {
    _background->SetColor(Palette::Colors().awards_dc_progress_background);
    _progressLine->SetColor(Palette::Colors().awards_dc_progress_bar);
}

float ProgressBar::LineWidth() const {
    const Node* line = _progressLine->GetNode();
    // A hidden line keeps the width of an earlier award, so it has to be reported as 0.
    return line->IsActiveSelf() ? line->SizeDelta().x : 0;
}

// Gives the layout in use back before asking for the next, so that a refilled cell does not hold
// two. The caller must pass the result to the icon view's SetData, which until then still has the
// released one. Returns null without a manager.
AwardIconLayout* AwardsCellAbstract::TakeLayout(const AwardParams* params) {
    if (!_manager) return nullptr;
    if (AwardIconLayout* previous = _iconView->ActiveView()) _manager->ReleaseIconLayoutInstance(previous);
    return _manager->GetIconLayoutInstance(params, /*fromPool=*/true);
}

// Challenge cell.

ui::Element ChallengeCellView::Template() {
    return ui::View<ChallengeCellView>(&ChallengeCellView::Compose);
}

// The bar and the progress text share one box under the cup. With a title 22 high and the bar's
// offset of 32, 10 remain between them. The check mark keeps its direction in right-to-left
// languages.
ui::Element ChallengeCellView::Compose() {
    const ui::Element completed =
        ui::Circle(30, ui::Themed("MainColor"))
            .Into(_completedIcon)
            .At(Align::BottomRight, {-4, 2})
            .Add(ui::Icon("check", 20, ui::Themed(AwardsThemeColorsKey::awards_dc_complete_mark))
                     .NeverMirrored()
                     .Into(_completedIconMark))
            .Hidden();
    return ui::Box(ui::Box(AwardIconView::Template({100, 100}).Into(_iconView), completed)
                       .Top(0)
                       .Height(kIconHeight)
                       .Left(0)
                       .Right(0),
                   ui::Box(CellText(16, FontWeight::Bold, _textTitle).Top(0).Left(0).Right(0).Height(kTitleHeight),
                           ProgressBar::Template(kProgressWidth)
                               .Into(_progressBar)
                               .At(Align::Top, {0, -32})
                               .Hidden()
                               .Into(_progressGO),
                           CellText(13, FontWeight::Regular, _textProgress)
                               .At(Align::Top, _anchoredPosInProgress)
                               .Height(18)
                               .Width(200))
                       .Top(kIconHeight + kTextsGap)
                       .Bottom(0)
                       .Left(0)
                       .Right(0))
        .Tappable(ControlTransition::None)
        .Into(_button)
        .Name("ChallengeCell");
}

void ChallengeCellView::OnDestroy() {
    if (_iconView) _iconView->OnSpriteSet.UnsubscribeAll(this);
}

const AwardChallengeModel* ChallengeCellView::AwardChallenge() const {
    // Null for an empty cell or for an award of another kind; the callers then treat the cup as
    // not complete.
    return dynamic_cast<const AwardChallengeModel*>(_award.get());
}

void ChallengeCellView::SetData(const AwardPtr& award) {
    if (!_manager) _manager = AwardsManager::Instance();
    _award = award;
    GetNode()->SetActive(true);
    // A cell refilled while shown would keep the last award's texts, mark and bar beside a picture that is not
    // there yet, or never comes.
    HideDetails();
    // Dropping the old handler first leaves a refilled cell with one, so a tap opens the calendar
    // once.
    _button->Clicked.UnsubscribeAll(this);
    _button->SetInteractable(true);

    const AwardChallengeModel* challenge = AwardChallenge();
    const int current = challenge ? challenge->currentValue : 0;
    const int required = challenge ? challenge->requiredValue : 0;
    if (challenge && challenge->IsComplete()) {
        localization::ShowText(_textProgress, _manager->GetDcCompleted());
    } else {
        // The casts avoid an integer division, which would turn 12 of 30 into 0 instead of 0.4. A
        // required value of 0, as with an award that is no challenge, gives an empty bar instead
        // of a division by zero.
        const float progress = required == 0 ? 0 : static_cast<float>(current) / static_cast<float>(required);
        _progressBar->SetProgress(progress, _manager->ShowProgressOnZero());
        localization::ShowText(_textProgress, _manager->GetProgressTextLocalized(current, required));
    }
    localization::ShowText(_textTitle,
                           _manager->GetMonthLocalized(_manager->GetMonthParam(award->awardId), /*fullName=*/true,
                                                       /*withFix=*/true));
    _button->Clicked.Subscribe(this, &ChallengeCellView::OnClick);

    // The row writes the cell's size before it calls SetData, so this is already the new width.
    const float width = GetNode()->SizeDelta().x;
    AwardIconLayout* layout = TakeLayout(nullptr);
    // A loaded picture comes at once, maybe before this wakes in a row that is not shown yet.
    _iconView->OnSpriteSet.UnsubscribeAll(this);
    _iconView->OnSpriteSet.Subscribe(this, &ChallengeCellView::OnSpriteSet);
    // A narrow phone's cell is slimmer than the cup's usual size: at 130 the cup would spill over its neighbours.
    const float height = width > 0 ? std::min(kIconHeight, width) : kIconHeight;
    // This comes last because OnSpriteSet may run inside the call, and it reveals the texts and
    // the bar filled above.
    _iconView->SetData({.awardId = award->awardId, .awardType = award->type, .layout = layout, .height = height});
}

// Colours are read from the palette here, so a refilled cell takes those of the current theme. The
// bar is shown for unfinished cups and the check mark for finished ones.
void ChallengeCellView::OnSpriteSet() {
    const Palette& colors = Palette::Colors();
    _textTitle->SetColor(colors.Label);
    _textTitle->GetNode()->SetActive(true);

    const AwardChallengeModel* challenge = AwardChallenge();
    auto* picture = dynamic_cast<AwardIconPictureLayout*>(_iconView->ActiveView());
    Node* progressText = _textProgress->GetNode();
    if (challenge && challenge->IsComplete()) {
        // Layouts come from a pool and may carry a locked cup's tint, so a finished cup sets white
        // to show the picture in its own colours.
        if (picture && picture->GetImage()) picture->GetImage()->SetColor(Color::White());
        _completedIcon->SetColor(colors.MainColor);
        _completedIcon->GetNode()->SetActive(true);
        _completedIconMark->SetColor(colors.awards_dc_complete_mark);
        _completedIconMark->GetNode()->SetActive(true);
        progressText->SetAnchoredPosition(_anchoredPosDone);
    } else {
        if (picture && picture->GetImage()) picture->GetImage()->SetColor(colors.awards_dc_locked_cup);
        progressText->SetAnchoredPosition(_anchoredPosInProgress);
        _progressBar->UpdateColors();
        _progressGO->SetActive(true);
    }
    _textProgress->SetColor(colors.Label2);
    progressText->SetActive(true);
}

// A tap does nothing until the picture is there. The sound and the analytics event follow only
// when the adapter reports that it opened the calendar.
void ChallengeCellView::OnClick() {
    if (!_award || !_iconView->HasSprite() || !_manager) return;
    IAwardsAdapterChallenges* adapter = _manager->AdapterChallenges();
    if (!adapter) return;
    const int month = _manager->GetMonthParam(_award->awardId);
    const int year = _manager->GetYearParam(_award->awardId);
    if (!adapter->OpenCalendar(year, month)) return;
    _manager->Sounds().PlaySoundClick();
    AwardsAnalytics::Action(AwardsActions::dc_calendar);
}

void ChallengeCellView::Deactivate() {
    _button->Clicked.UnsubscribeAll(this);
    _iconView->Deactivate();
    GetNode()->SetActive(false);
    HideDetails();
}

// Undoes what OnSpriteSet shows, for both a refill and a release. A detail added there has to be
// hidden here too, or it would stay beside the next award's missing picture.
void ChallengeCellView::HideDetails() {
    _progressGO->SetActive(false);
    _textTitle->GetNode()->SetActive(false);
    _textProgress->GetNode()->SetActive(false);
    _completedIcon->GetNode()->SetActive(false);
    _completedIconMark->GetNode()->SetActive(false);
}

// Looks at the labels' own active flags, so it can be true while the cell or its row is hidden.
bool ChallengeCellView::IsTextShown() const {
    return _textTitle->GetNode()->IsActiveSelf() && _textProgress->GetNode()->IsActiveSelf();
}

bool ChallengeCellView::IsCompletedMarkShown() const {
    return _completedIcon->GetNode()->IsActiveSelf() && _completedIconMark->GetNode()->IsActiveSelf();
}

bool ChallengeCellView::IsProgressShown() const {
    return _progressGO->IsActiveSelf();
}

std::string ChallengeCellView::ProgressText() const {
    return _textProgress->Text();
}

// Event cell.

ui::Element EventCellView::Template() {
    return ui::View<EventCellView>(&EventCellView::Compose);
}

// The title starts at 100 + 8 = 108 and is 38 high, the date starts at 108 + 42 = 150; this leaves
// 4 between them.
ui::Element EventCellView::Compose() {
    return ui::Box(
               ui::Box(AwardIconView::Template({kEventIconHeight, kEventIconHeight}).Into(_iconView))
                   .Top(0)
                   .Height(kEventIconHeight)
                   .Left(0)
                   .Right(0),
               CellText(14, FontWeight::Bold, _textTitle).Top(kEventIconHeight + kTextsGap).Left(0).Right(0).Height(38),
               CellText(12, FontWeight::Regular, _textTime)
                   .Top(kEventIconHeight + kTextsGap + 42)
                   .Left(0)
                   .Right(0)
                   .Height(16))
        .Name("EventCell");
}

void EventCellView::OnDestroy() {
    if (_iconView) _iconView->OnSpriteSet.UnsubscribeAll(this);
}

void EventCellView::SetData(const AwardPtr& award) {
    if (!_manager) _manager = AwardsManager::Instance();
    _award = award;
    GetNode()->SetActive(true);
    // As for the cups: the texts wait for this award's picture.
    _textTitle->GetNode()->SetActive(false);
    _textTime->GetNode()->SetActive(false);
    localization::ShowText(_textTitle, _manager->GetAwardLocalized(*award));
    _rtlLinesWasFixed = false;
    localization::ShowText(_textTime, _manager->GetCollectedDateTextLocalized(award->receivedTimestamp));

    const auto* event = dynamic_cast<const AwardEventModel*>(award.get());
    // Without parameters the manager gets null and not an empty map. The pointer leads into the
    // award, which _award keeps alive.
    AwardIconLayout* layout =
        TakeLayout(event && !event->additionalParams.empty() ? &event->additionalParams : nullptr);
    _iconView->OnSpriteSet.UnsubscribeAll(this);
    _iconView->OnSpriteSet.Subscribe(this, &EventCellView::OnSpriteSet);
    _iconView->SetData({.awardId = award->awardId, .awardType = award->type, .layout = layout, .height = 0});
}

void EventCellView::OnSpriteSet() {
    const Palette& colors = Palette::Colors();
    _textTitle->SetColor(colors.Label);
    _textTitle->GetNode()->SetActive(true);
    _textTime->SetColor(colors.Label2);
    _textTime->GetNode()->SetActive(true);
    // The shaped labels take the language's font and break right-to-left lines by themselves (the font updater and
    // the line fix are theirs); what is left is the title's height.
    _rtlLinesWasFixed = true;
    Node* title = _textTitle->GetNode();
    // Replaces the composed height of 38 by what the text needs; the width delta stays, as the
    // label is stretched between the cell's sides.
    title->SetSizeDelta({title->SizeDelta().x, _textTitle->PreferredHeight()});
}

void EventCellView::Deactivate() {
    GetNode()->SetActive(false);
    _iconView->Deactivate();
    _award = nullptr;
    _textTitle->GetNode()->SetActive(false);
    _textTime->GetNode()->SetActive(false);
}

bool EventCellView::IsTextShown() const {
    return _textTitle->GetNode()->IsActiveSelf() && _textTime->GetNode()->IsActiveSelf();
}

std::string EventCellView::TimeText() const {
    return _textTime->Text();
}

// Rows.

template <class Cell>
void AwardsRowAbstract<Cell>::SetData(const AwardsRowDataAbstract& row, float maxWidth, Vec2 sideOffsets, float space) {
    // A count of 0 would divide the width by zero and give every cell an infinite width.
    _countInRow = std::max(row.CountInRow, 1);
    _paddingLeft = sideOffsets.x;
    _paddingRight = sideOffsets.y;
    _space = space;
    // The width follows from CountInRow and not from the number of awards, so a last row with one
    // award out of three keeps its cell in line with the rows above.
    const float width = GetItemWidth(maxWidth - _paddingLeft - _paddingRight, _countInRow, _space);
    for (size_t i = 0; i < row.Awards.size(); ++i) {
        // The list of cells grows to the longest row shown so far and does not shrink, so
        // scrolling reuses cells instead of building new ones.
        if (i >= _cells.size()) _cells.push_back(ui::Build<Cell>(_contentParent, CellTemplate()));
        Node* cell = _cells[i]->GetNode();
        // Anchors and pivot go first, since position and size are relative to them. The pivot at
        // the left edge makes x the cell's left side: with a padding of 16, a space of 8 and a
        // width of 110, the cells start at 16, 134 and 252.
        cell->SetAnchors(_anchorMin, _anchorMax);
        cell->SetPivot({0, 0.5f});
        cell->SetAnchoredPosition({_paddingLeft + (_space + width) * static_cast<float>(i), 0});
        cell->SetSizeDelta({width, 0});
        // Has to follow the size, which a cup cell reads to limit its picture.
        _cells[i]->SetData(row.Awards[i]);
    }
    // If the row held three awards before and has two now, the third cell is hidden here.
    for (size_t i = row.Awards.size(); i < _cells.size(); ++i) _cells[i]->Deactivate();
}

// Hides the cells and lets their icon views go inactive, but keeps them in _cells for the next
// SetData.
template <class Cell>
void AwardsRowAbstract<Cell>::ReleaseCells() {
    for (const Ref<Cell>& cell : _cells) cell->Deactivate();
}

// The template's bodies are in this source file, so other files can link only to the versions
// instantiated here. A row with a new cell type needs its own line.
template class AwardsRowAbstract<ChallengeCellView>;
template class AwardsRowAbstract<EventCellView>;

ui::Element ChallengeRowView::Template() {
    return ui::View<ChallengeRowView>(&ChallengeRowView::Compose);
}

ui::Element ChallengeRowView::Compose() {
    _height = kHeight;
    return ui::Box(ui::Fill(Color::White()).With<ui::UIGradient>().Into(_gradient),
                   ui::Box().Name("Cells").Into(_contentParent))
        .Name("ChallengeRow");
}

// Both colours are set before ManualUpdate, and are read anew at each refill so that a reused row
// follows the theme.
void ChallengeRowView::SetData(const AwardsRowDataAbstract& row, float maxWidth, Vec2 sideOffsets, float space) {
    _gradient->color1 = Palette::Colors().awards_dc_background_row_top;
    _gradient->color2 = Palette::Colors().awards_dc_background_row_down;
    _gradient->ManualUpdate();
    AwardsRowAbstract::SetData(row, maxWidth, sideOffsets, space);
}

ui::Element EventRowView::Template() {
    return ui::View<EventRowView>(&EventRowView::Compose);
}

ui::Element EventRowView::Compose() {
    _height = kHeight;
    return ui::Box(ui::Box().Name("Cells").Into(_contentParent)).Name("EventRow");
}

}  // namespace veltrix::awards
