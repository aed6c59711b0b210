/*
 * Builds and lays out two message rows of the awards tab, one for a player without awards and one
 * for a missing catalog. SetupView sets the block's width, stacks icon, texts and button by
 * measured height, and stores the row's height in _height; in auto size a changed height is also
 * announced through HeightMeasured. The retry row listens to the catalog manager as well: a
 * starting update runs SetupView again, a failed one changes the state shown, and a successful one
 * calls the tab's rebuild. The width has to be set before the texts are measured.
 */
#include "liveops/awards/screen/AwardsInfoRows.h"

#include "engine/base/Math.h"
#include "engine/scene/Application.h"
#include "engine/ui/Ui.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/ui/Palette.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::awards {

namespace {

// Used both for the button itself and for the block's height, which ends this far below the
// button's top.
constexpr float kButtonHeight = 44;

// The label stretches over the block's width and has height 0 until PlaceText measures it.
ui::Element InfoText(ui::Wording text, float size, FontWeight weight, themes::ThemeKey color, Ref<Label>& into) {
    return ui::Text(std::move(text), {.size = size, .weight = weight, .color = ui::Themed(std::move(color))})
        .Top(0)
        .Left(0)
        .Right(0)
        .Height(0)
        .Into(into);
}

constexpr float kEmptyIconSize = 72;
constexpr float kRetryIconSize = 56;

/// Puts a label at `top` under the block's top and gives it its text's height; returns that height.
float PlaceText(Label& label, float top) {
    Node* node = label.GetNode();
    const float height = label.PreferredHeight();
    // Distances below the block's top are negative y values. The x values are kept, because the
    // label is stretched between the block's sides.
    node->SetAnchoredPosition({node->AnchoredPosition().x, -top});
    node->SetSizeDelta({node->SizeDelta().x, height});
    return height;
}

/// Centres the icon in the room between the title's bottom and the description's top.
void PlaceIcon(Node& icon, float size, float titleBottom, float descriptionTop) {
    // In the empty row the texts lie 109 + 8 = 117 apart, so its 72 high icon has (117 - 72) / 2 =
    // 22.5 above and below. The retry row has 83 + 8 = 91 and an icon of 56, which gives 17.5.
    icon.SetAnchoredPosition({0, -(titleBottom + (descriptionTop - titleBottom - size) / 2)});
}

ui::Element Block(Ref<Node>& into, auto... children) {
    return ui::Box(children...).Top(0).Left(16).Right(16).Height(0).Into(into).Name("CentralBlock");
}

}  // namespace

// The block is stretched between its parent's sides, so the delta is added to the parent's width.
// In manual size at 390 wide, 390 exceeds 295 + 2 * 16 = 327: the delta is -95 and the block 295
// wide. At 320 the delta is -32 and the block 288 wide.
float InfoRowLayout::BlockWidthDelta(bool isAutoSize, float parentWidth) const {
    if (!isAutoSize && parentWidth > manualSizeXPreferred + 2 * xOffset) return -(parentWidth - manualSizeXPreferred);
    return -2 * xOffset;
}

// A block 200 high gives, in auto size, a top of -72 and a row of 200 + 2 * 72 = 344. In manual
// size the row keeps `total`, and 42 percent of the free room goes above the block: with a total
// of 600 the top is -168, which leaves 232 below.
std::pair<float, float> InfoRowLayout::Place(bool isAutoSize, float total, float blockHeight) const {
    if (isAutoSize) return {-autoSizeYOffset, blockHeight + 2 * autoSizeYOffset};
    return {-((total - blockHeight) * manualSizePercent), total};
}

namespace {

/// Gives the block its width first, so that its texts are measured at the width they are shown at.
void FitBlockWidth(Node& block, const InfoRowLayout& layout, bool isAutoSize, float parentWidth) {
    block.SetAnchors({0, 1}, {1, 1});
    block.SetSizeDelta({layout.BlockWidthDelta(isAutoSize, parentWidth), block.SizeDelta().y});
}

/// Centres a stretched block with a size delta, and gives it its height and top.
void PlaceBlock(Node& block, const InfoRowLayout& layout, bool isAutoSize, float parentWidth, float total,
                float blockHeight, float& rowHeight) {
    const float delta = layout.BlockWidthDelta(isAutoSize, parentWidth);
    block.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top centre the width delta is split evenly between both sides, and y
    // is the block's top edge.
    block.SetPivot({0.5f, 1});
    block.SetSizeDelta({delta, blockHeight});
    const auto [top, height] = layout.Place(isAutoSize, total, blockHeight);
    block.SetAnchoredPosition({0, top});
    rowHeight = height;
}

}  // namespace

// Empty row.

ui::Element EmptyRowView::Template() {
    return ui::View<EmptyRowView>(&EmptyRowView::Compose);
}

ui::Element EmptyRowView::Compose() {
    return ui::Box(Block(_centralBlock,
                         ui::Icon("emoji_events", kEmptyIconSize,
                                  ui::Themed(AwardsThemeColorsKey::awards_events_empty_icon))
                             .At(Align::Top)
                             .Into(_icon),
                         InfoText(ui::Localized("awards_events_empty_title"), 20, FontWeight::Heavy, "Label", _title),
                         InfoText(ui::Localized("awards_events_empty_desc"), 15, FontWeight::Regular, "Label2",
                                  _description)))
        .Name("EmptyRow");
}

void EmptyRowView::SetupView(const EmptyRowData& data) {
    Node* row = GetNode();
    const float parentWidth = row->Parent() ? row->Parent()->Width() : row->Width();
    FitBlockWidth(*_centralBlock, _layout, data.IsAutoSize, parentWidth);
    // Built localised, the texts hold their language's words and font already: nothing to restart before measuring.
    const float title = PlaceText(*_title, 0);
    const float y = title + _layout.spaceBeforeText + _layout.spaceBetweenTexts;
    PlaceIcon(*_icon, kEmptyIconSize, title, y);
    const float description = PlaceText(*_description, y);
    // PlaceBlock overwrites _height through its reference parameter, so the old value has to be
    // copied first.
    const float previous = _height;
    PlaceBlock(*_centralBlock, _layout, data.IsAutoSize, parentWidth, data.Height, y + description, _height);
    // A manual height came from the caller and needs no report. An unchanged auto height is not
    // reported either, so a listener that sets the row up again does not start an endless round.
    if (data.IsAutoSize && previous != _height) HeightMeasured.Raise(_height);
}

// Retry row.

ui::Element RetryRowView::Template() {
    return ui::View<RetryRowView>(&RetryRowView::Compose);
}

// Two contents share the row and ShowState switches between them: the texts with the button, and
// the loader. The retry texts start empty because SetupView picks them by the network's state.
ui::Element RetryRowView::Compose() {
    return ui::Box(
               Block(_centralBlock,
                     ui::Box(ui::Icon("wifi_off", kRetryIconSize, ui::Themed(AwardsThemeColorsKey::awards_no_wifi))
                                 .At(Align::Top)
                                 .Into(_icon),
                             InfoText("", 20, FontWeight::Heavy, "Label", _title),
                             InfoText("", 15, FontWeight::Regular, "Label2", _description),
                             kit::Button("awards_retry",
                                         kit::Colored(themes::ColorOf(AwardsThemeColorsKey::awards_try_again),
                                                      themes::ColorOf(AwardsThemeColorsKey::awards_try_again_text)),
                                         {.size = kit::Small})
                                 .At(Align::Top)
                                 .Height(kButtonHeight)
                                 .Width(_buttonMinSize)
                                 .Into(_retryButton))
                         .Into(_retryContent)),
               ui::Column({.spacing = 16}, kit::Loader(40, ui::Themed(AwardsThemeColorsKey::awards_screen_loader_icon)),
                          ui::Text(ui::Localized("awards_loading"),
                                   {.size = 15, .color = ui::Themed(AwardsThemeColorsKey::awards_screen_loader_text)}))
                   .Hug()
                   .Into(_loaderContent)
                   .Hidden())
        .Name("RetryRow");
}

void RetryRowView::Awake() {
    _retryButton->Clicked.Subscribe(this, &RetryRowView::OnRetryClick);
    if (AwardsMetaManager* meta = MetaManager()) {
        meta->CatalogUpdateStart.Subscribe(this, &RetryRowView::OnCatalogUpdateStart);
        meta->OnUpdated.Subscribe(this, &RetryRowView::OnCatalogUpdated);
        meta->OnUpdatedAttempt.Subscribe(this, &RetryRowView::OnCatalogUpdated);
    }
}

// The catalog manager is reached through AwardsManager and is not owned by the row, so handlers
// left on it could be called after the row is gone.
void RetryRowView::OnDestroy() {
    if (auto* label = _retryButton ? _retryButton->parts.localizedText.Get() : nullptr)
        label->Changed.UnsubscribeAll(this);
    if (AwardsMetaManager* meta = MetaManager()) {
        meta->CatalogUpdateStart.UnsubscribeAll(this);
        meta->OnUpdated.UnsubscribeAll(this);
        meta->OnUpdatedAttempt.UnsubscribeAll(this);
    }
}

// Awake runs its subscriptions through this too, possibly before SetupView has stored a manager;
// the shared instance then stands in. Callers must check for null.
AwardsMetaManager* RetryRowView::MetaManager() const {
    AwardsManager* manager = _manager ? _manager.Get() : AwardsManager::Instance();
    return manager ? manager->MetaManager() : nullptr;
}

void RetryRowView::SetupView(const RetryRowData& data) {
    if (!_manager) _manager = AwardsManager::Instance();
    _retryRowData = data;
    if (!_isInternalSubscribed) {
        // A new language gives the label another width; the button follows it.
        if (auto* label = _retryButton->parts.localizedText.Get()) {
            label->Changed.Subscribe(this, &RetryRowView::OnLabelChanged);
            _isInternalSubscribed = true;
        }
    }
    AwardsMetaManager* meta = MetaManager();
    const bool isOffline = !Application::IsOnline();
    const bool isUpdating = meta && meta->IsUpdating();
    RetryRowState state = RetryRowState::Error;
    // Offline wins over a running update. Online, the loader needs both a running update and no
    // loaded catalog; otherwise the state is Error, which shows the texts and the button.
    if (isOffline) {
        state = RetryRowState::Offline;
    } else if (isUpdating) {
        state = _manager->IsCatalogWasLoaded() ? RetryRowState::Error : RetryRowState::Loading;
    }
    if (meta) meta->ForceLastAttemptUpdateAwardsCatalog();

    // The texts go in before Layout, which measures them.
    localization::ShowText(_title, _manager->GetLocalizedRetryTitle(isOffline));
    localization::ShowText(_description, _manager->GetLocalizedRetryDescription(isOffline));
    // The labels' own localised components give them the language's font: there is no font component to restart.
    Layout();
    ShowState(state);

    // The row asks for the catalog by itself once, when online and idle; later requests come from
    // the button. The flag is set before the call, because a CatalogUpdateStart raised by the
    // request leads back into SetupView.
    if (!isOffline && !_isCatalogWasRequested && meta && !meta->IsUpdating()) {
        _isCatalogWasRequested = true;
        meta->UpdateAwardsCatalog();
        meta->ForceLastAttemptUpdateAwardsCatalog();
        _manager->ShowChallengesAwardsRetry();
    }
}

void RetryRowView::ShowState(RetryRowState state) {
    // _state starts as None, so the first real state is applied in full.
    if (state == _state) return;
    _state = state;
    _retryContent->SetActive(state != RetryRowState::Loading);
    _loaderContent->SetActive(state == RetryRowState::Loading);
    _retryButton->UpdateStyle(kit::QuilButtonState::Normal);
}

void RetryRowView::Layout() {
    if (!_retryRowData) return;
    Node* row = GetNode();
    const float parentWidth = row->Parent() ? row->Parent()->Width() : row->Width();
    FitBlockWidth(*_centralBlock, _layout, _retryRowData->IsAutoSize, parentWidth);
    const float title = PlaceText(*_title, 0);
    float y = title + _layout.spaceBeforeText + _layout.spaceBetweenTexts;
    PlaceIcon(*_icon, kRetryIconSize, title, y);
    // From here y is the button's top. A title of 24 and a description of 40 give 24 + 91 + 40 +
    // 24 = 179, and a block 179 + 44 = 223 high.
    y += PlaceText(*_description, y) + _spaceBetweenDescAndButton;
    _retryButton->GetNode()->SetAnchoredPosition({0, -y});
    const float previous = _height;
    PlaceBlock(*_centralBlock, _layout, _retryRowData->IsAutoSize, parentWidth, _retryRowData->Height,
               y + kButtonHeight, _height);
    LayoutButton();
    if (_retryRowData->IsAutoSize && previous != _height) HeightMeasured.Raise(_height);
}

void RetryRowView::LayoutButton() {
    Label* label = _retryButton->Text();
    if (!label) return;
    // A label 100 wide makes the button 100 + 2 * 16 = 132 wide; one of 20 would make 52 and is
    // raised to the minimum of 72.
    const float width = std::max(label->PreferredWidth() + 2 * _buttonPaddings, _buttonMinSize);
    Node* button = _retryButton->GetNode();
    button->SetSizeDelta({width, button->SizeDelta().y});
}

void RetryRowView::OnLabelChanged() {
    if (_retryRowData) LayoutButton();
}

void RetryRowView::OnRectSizeChanged() {
    // A row that already has the height Layout worked out is left alone, so being given the
    // announced height does not start another layout.
    if (_retryRowData && !Approximately(GetNode()->Height(), _height)) Layout();
}

void RetryRowView::OnRetryClick() {
    if (!_manager) return;
    _manager->Sounds().PlaySoundClick();
    AwardsMetaManager* meta = MetaManager();
    // The running request ends in a rebuild of its own; a tap meanwhile would only count a second retry.
    if (meta && meta->IsUpdating()) return;
    // With a loaded catalog the tap requests nothing and is not counted as a retry; it goes
    // straight to the tab's rebuild.
    if (!_manager->IsCatalogWasLoaded() && meta) {
        meta->UpdateAwardsCatalog();
        meta->ForceLastAttemptUpdateAwardsCatalog();
        _manager->ShowChallengesAwardsRetry();
        AwardsAnalytics::Action(AwardsActions::retry);
    }
    if (_retryRowData && _retryRowData->UpdateScrollAction) _retryRowData->UpdateScrollAction();
}

void RetryRowView::OnCatalogUpdateStart() {
    if (_retryRowData) SetupView(*_retryRowData);
}

void RetryRowView::OnCatalogUpdated(bool success) {
    // A failed update puts the button back in place of the loader, so that the player can try
    // again.
    if (!success) return ShowState(Application::IsOnline() ? RetryRowState::Error : RetryRowState::Offline);
    if (_retryRowData && _retryRowData->UpdateScrollAction) _retryRowData->UpdateScrollAction();
}

}  // namespace veltrix::awards
