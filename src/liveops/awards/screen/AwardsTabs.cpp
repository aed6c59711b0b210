#include "liveops/awards/screen/AwardsTabs.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/screen/ScreenUtils.h"
#include "engine/ui/Ui.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/backend/AwardsMetaManager.h"

namespace veltrix::awards {

namespace {

template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

std::optional<int> ParseInt(const OrderedMap<std::string, std::string>& params, std::string_view key) {
    const auto found = params.find(std::string(key));
    if (found == params.end()) return std::nullopt;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A flick glides on until it is slower than this, in units a second.
constexpr float kListRestSpeed = 1;
/// How fast, per second, the speed of a drag follows the finger.
constexpr float kListVelocityResponse = 10;

}  // namespace

ui::Element AwardsTabAbstract::ComposeTab() {
    // The game's long lists share the kit's recycling list: it keeps the views of the rows within 100 of the window,
    // pools them by kind, and hands sideways drags on to the pages. It stands for the awards' own scroller, row
    // factory and pools, whose moves it makes (clamped ends, 0.135 deceleration, a rest below 1 unit a second): a
    // second scroller beside it would be a few hundred lines across the kit and this module for the same rows. The
    // padders are the list's padding; a tab reports its rebuilds itself, with its index. The list spans the page; the
    // bars that stretch beyond an end would show the page's gaps.
    return ui::Box(kit::RecyclingList({.elastic = false}).Into(_scroller)).Name("AwardsTab");
}

void AwardsTabAbstract::Init() {
    _manager = AwardsManager::Instance();
    _awardsMetaManager = _manager ? _manager->MetaManager() : nullptr;
    _isTablet = core::ScreenUtils::IsTablet();
    _offsets = _isTablet ? _offsetsTablet : _offsetsPhone;
    _scroller->SetDataSource(this);
    _scroller->Scroll().SetRestSpeed(kListRestSpeed);
    _scroller->Scroll().SetVelocityResponse(kListVelocityResponse);
    if (!_scroller->cellViewWillRecycle) _scroller->cellViewWillRecycle = {this, &AwardsTabAbstract::OnRowRecycled};
}

bool AwardsTabAbstract::OnShow() {
    Init();
    if (_isShowed) return false;
    _isShowed = true;
    SetupScroller();
    return true;
}

void AwardsTabAbstract::OnHide() {
    _isShowed = false;
    _scroller->Scroll().StopMovement();
    _measuredReload.Stop();
    // The row views go back to their pools; the rows stay until the next build, which shows the list where it was.
    _keptPosition = _scroller->ScrollPosition();
    _isReleasing = true;
    _scroller->ReloadData(0);
    _isReleasing = false;
}

void AwardsTabAbstract::SetupScroller() {
    if (!_manager) return;
    if (_manager->IsCatalogWasLoaded()) {
        if (HasCollectedAwards()) {
            SetScrollerEnabled(true);
            return SetupScrollerContent();
        }
        return SetEmptyScrollerContent();
    }
    SetRetryScrollContent();
}

void AwardsTabAbstract::ResetScroller() {
    _keptPosition.reset();
    _scroller->ReloadData(0);
}

void AwardsTabAbstract::SetSafeAreaData(bool use, const ui::SafeAreaContent* safeArea) {
    _safeArea = safeArea;
    _useSafeArea = use && safeArea;
}

void AwardsTabAbstract::SetScrollerEnabled(bool enabled) {
    // The scroll view itself is turned off: the list reads its axis from the scroll direction, so clearing that
    // would lay the rows out sideways. Off, drags and the wheel pass it by to the pages.
    _scroller->Scroll().SetEnabled(enabled);
}

void AwardsTabAbstract::SetEmptyScrollerContent() {
    _items.clear();
    _items.emplace_back(_isInnerMode ? EmptyRowData() : EmptyRowData(GetNode()->Height()));
    SetScrollerEnabled(false);
    UpdateScroll();
}

void AwardsTabAbstract::SetRetryScrollContent() {
    _items.clear();
    const Action rebuild(this, &AwardsTabAbstract::OnUpdateScroll);
    _items.emplace_back(_isInnerMode ? RetryRowData(rebuild) : RetryRowData(rebuild, GetNode()->Height()));
    SetScrollerEnabled(false);
    UpdateScroll();
}

void AwardsTabAbstract::UpdateScroll() {
    // The list's own padding is none.
    _scroller->SetPadding(OverridePadders ? static_cast<float>(TopPadderHeight) : 0,
                          OverridePadders ? static_cast<float>(BottomPadderHeight) : 0);
    // A rebuild keeps the list where it was, by its distance from the top: kept as a share of the length, the view
    // moved whenever rows came or went, as when the catalog brought more awards while the player looked further down.
    const float position = std::exchange(_keptPosition, std::nullopt).value_or(_scroller->ScrollPosition());
    _scroller->ReloadData(0);
    _scroller->SetScrollPosition(std::clamp(position, 0.0f, _scroller->ScrollSize()));
    ScrollUpdated.Raise(TabIndex);
}

void AwardsTabAbstract::SetScrollViewportOffset(float offset) {
    Node* viewport = _scroller->Scroll().Viewport();
    if (!viewport) return;
    viewport->SetPivot({0.5f, 1});
    viewport->SetSizeDelta({0, offset});
}

void AwardsTabAbstract::ApplyCountInRow() {
    const bool landscape = _isTablet && core::ScreenUtils::IsLandscape();
    if (_isInnerMode) {
        _countInRow = landscape ? _countInRowInnerLandscape : _countInRowInnerPortrait;
    } else {
        _countInRow = landscape ? _countInRowLandscape : _countInRowPortrait;
    }
}

void AwardsTabAbstract::ApplyHeaderOffsets() {
    if (_isTablet) {
        _headerOffsets = _isInnerMode ? _headerLeftRightSizeTabletInner : _headerLeftRightSizeTablet;
    } else {
        _headerOffsets = _headerLeftRightSize;
    }
}

void AwardsTabAbstract::AddSection(const std::string& title, const std::vector<AwardPtr>& awards) {
    if (awards.empty()) return;
    if (_items.empty()) {
        BeforeFirstSection();
    } else {
        FinishSectionBeforeNew();
    }
    if (!title.empty()) {
        _items.emplace_back(title);
        AfterHeader();
    }
    std::vector<AwardPtr> row;
    for (size_t i = 0; i < awards.size(); ++i) {
        row.push_back(awards[i]);
        if (static_cast<int>(row.size()) < _countInRow) continue;
        _items.push_back(CreateRowData(std::exchange(row, {})));
        if (i + 1 < awards.size()) BetweenRows();
    }
    if (!row.empty()) _items.push_back(CreateRowData(std::move(row)));
}

void AwardsTabAbstract::AddBottomSafeArea() {
    if (_useSafeArea && _safeArea) AddSpace(static_cast<int>(_safeArea->BottomSafeAreaSize()));
}

int AwardsTabAbstract::GetNumberOfCells(const kit::RecyclingScrollView&) {
    return _isReleasing ? 0 : static_cast<int>(_items.size());
}

float AwardsTabAbstract::GetCellViewSize(const kit::RecyclingScrollView&, int dataIndex) {
    return std::visit(
        Overloaded{[this](const std::string&) { return _headerRowHeight; },
                   [](int height) { return static_cast<float>(height); },
                   [this](const EmptyRowData& data) { return data.IsAutoSize ? _autoRowHeight : data.Height; },
                   [this](const RetryRowData& data) { return data.IsAutoSize ? _autoRowHeight : data.Height; },
                   [](const ChallengeRowData&) { return ChallengeRowView::kHeight; },
                   [](const EventRowData&) { return EventRowView::kHeight; }},
        _items.at(dataIndex));
}

kit::RecyclingCell* AwardsTabAbstract::GetCellView(kit::RecyclingScrollView& list, int dataIndex) {
    const auto take = [&list]<class Row>(AwardsRowKind kind, ui::Element layout) {
        return static_cast<Row*>(list.GetCellView({static_cast<int>(kind), std::move(layout)}));
    };
    const Vec2 offsets{_offsets.left, _offsets.right};
    // An auto-sized row tells its height once it has its texts.
    const auto infoRow = [this](auto* row, const auto& data) -> kit::RecyclingCell* {
        if (!row->HeightMeasured.HasSubscribers()) {
            row->HeightMeasured.Subscribe(this, &AwardsTabAbstract::OnAutoRowMeasured);
        }
        row->SetupView(data);
        return row;
    };
    return std::visit(
        Overloaded{
            [&](const std::string& text) -> kit::RecyclingCell* {
                auto* row = take.operator()<AwardsTabHeaderRow>(AwardsRowKind::Header, AwardsTabHeaderRow::Template());
                if (!row->HeightMeasured.HasSubscribers()) {
                    row->HeightMeasured.Subscribe(this, &AwardsTabAbstract::OnHeaderMeasured);
                }
                row->SetText(text, _headerOffsets);
                return row;
            },
            [&](int) -> kit::RecyclingCell* {
                return take.operator()<AwardsTabSpaceRow>(AwardsRowKind::Space, AwardsTabSpaceRow::Template());
            },
            [&](const EmptyRowData& data) -> kit::RecyclingCell* {
                return infoRow(take.operator()<EmptyRowView>(AwardsRowKind::Empty, EmptyRowView::Template()), data);
            },
            [&](const RetryRowData& data) -> kit::RecyclingCell* {
                return infoRow(take.operator()<RetryRowView>(AwardsRowKind::Retry, RetryRowView::Template()), data);
            },
            [&](const ChallengeRowData& data) -> kit::RecyclingCell* {
                auto* row = take.operator()<ChallengeRowView>(AwardsRowKind::Challenge, ChallengeRowView::Template());
                row->SetData(data, Width(), offsets, _space);
                return row;
            },
            [&](const EventRowData& data) -> kit::RecyclingCell* {
                auto* row = take.operator()<EventRowView>(AwardsRowKind::Event, EventRowView::Template());
                row->SetData(data, Width(), offsets, _space);
                return row;
            }},
        _items.at(dataIndex));
}

void AwardsTabAbstract::OnRowRecycled(kit::RecyclingCell& cell) {
    if (auto* row = dynamic_cast<ChallengeRowView*>(&cell)) return row->ReleaseCells();
    if (auto* row = dynamic_cast<EventRowView*>(&cell)) row->ReleaseCells();
}

void AwardsTabAbstract::OnHeaderMeasured(float height) {
    if (std::abs(height - _headerRowHeight) < 0.5f) return;
    _headerRowHeight = height;
    ReloadForMeasuredRows();
}

void AwardsTabAbstract::OnAutoRowMeasured(float height) {
    if (std::abs(height - _autoRowHeight) < 0.5f) return;
    _autoRowHeight = height;
    ReloadForMeasuredRows();
}

void AwardsTabAbstract::ReloadForMeasuredRows() {
    // Measured while the list lays out its rows: a reload then would leave the row being filled outside the list,
    // shown for good over what comes next. The list takes the new size once it is done.
    if (!_measuredReload.IsRunning()) _measuredReload = StartRoutine(ReloadAfterLayout());
}

Routine AwardsTabAbstract::ReloadAfterLayout() {
    co_await NextFrame();
    UpdateScroll();
}

// Challenges.

ui::Element AwardsTabChallenges::Template() {
    return ui::View<AwardsTabChallenges>(&AwardsTabChallenges::ComposeTab);
}

bool AwardsTabChallenges::HasCollectedAwards() const {
    return _manager && _manager->HasCollectedDailyChallengesAwards();
}

void AwardsTabChallenges::SetupScroller() {
    if (!_manager) return;
    // An empty month list is a content problem that a retry may mend, so there is no empty row here.
    if (HasCollectedAwards() && _manager->IsCatalogWasLoaded()) {
        SetScrollerEnabled(true);
        return SetupScrollerContent();
    }
    SetRetryScrollContent();
}

std::vector<AwardTabChallengeSection> AwardsTabChallenges::BuildSections() const {
    std::map<std::string, AwardTabChallengeMonth> byMonth;
    std::vector<std::string> order;
    std::vector<int> years;
    for (const AwardChallengePtr& award : _manager->GetChallengesAwards()) {
        const AwardsCatalogAwardMetaModel* meta =
            _awardsMetaManager ? _awardsMetaManager->ProvideMeta(award->awardId) : nullptr;
        if (!meta || meta->uiParams.empty()) continue;
        const std::optional<int> month = ParseInt(meta->uiParams, constants::kDcMonth);
        const std::optional<int> year = ParseInt(meta->uiParams, constants::kDcYear);
        if (!month || !year) continue;
        const std::string key =
            meta->uiParams.at(std::string(constants::kDcMonth)) + meta->uiParams.at(std::string(constants::kDcYear));
        if (const auto taken = byMonth.find(key); taken != byMonth.end()) {
            const AwardChallengeModel& held = *taken->second.AwardChallenge;
            if (award->state == AwardState::Accepted || held.currentValue < award->currentValue) {
                byMonth.erase(taken);
                std::erase(order, key);
            }
        }
        if (byMonth.contains(key)) continue;
        byMonth.emplace(key,
                        AwardTabChallengeMonth{.Month = *month, .Year = *year, .AwardChallenge = award, .Meta = meta});
        order.push_back(key);
        if (std::ranges::find(years, *year) == years.end()) years.push_back(*year);
    }
    std::ranges::sort(years, std::greater());
    std::vector<AwardTabChallengeSection> sections;
    for (int year : years) {
        AwardTabChallengeSection& section = sections.emplace_back(AwardTabChallengeSection{.Year = year});
        for (const std::string& key : order) {
            const AwardTabChallengeMonth& entry = byMonth.at(key);
            if (entry.Year == year) section.AwardTabChallengeMonths.push_back(entry);
        }
        std::ranges::sort(section.AwardTabChallengeMonths, std::greater());
    }
    return sections;
}

void AwardsTabChallenges::SetupScrollerContent() {
    _items.clear();
    ApplyCountInRow();
    ApplyHeaderOffsets();
    for (const AwardTabChallengeSection& section : BuildSections()) {
        std::vector<AwardPtr> awards;
        for (const AwardTabChallengeMonth& month : section.AwardTabChallengeMonths)
            awards.push_back(month.AwardChallenge);
        AddSection(_manager->GetYearLocalized(std::to_string(section.Year)), awards);
    }
    AddSpace(IsInnerMode() ? 8 : 24);
    AddBottomSafeArea();
    UpdateScroll();
}

AwardsTabItem AwardsTabChallenges::CreateRowData(std::vector<AwardPtr> awards) const {
    ChallengeRowData row;
    row.Awards = std::move(awards);
    row.CountInRow = CountInRow();
    return row;
}

// Events.

ui::Element AwardsTabEvents::Template() {
    return ui::View<AwardsTabEvents>(&AwardsTabEvents::ComposeTab);
}

bool AwardsTabEvents::HasCollectedAwards() const {
    return _manager && _manager->HasCollectedEventAwards();
}

void AwardsTabEvents::SetupScrollerContent() {
    _items.clear();
    ApplyCountInRow();
    ApplyHeaderOffsets();
    for (const auto& [year, yearAwards] : _manager->GetCollectedEventAwardsByYears()) {
        AddSection(_manager->GetYearLocalized(std::to_string(year)),
                   std::vector<AwardPtr>(yearAwards.begin(), yearAwards.end()));
    }
    AddSpace(24);
    AddBottomSafeArea();
    UpdateScroll();
}

AwardsTabItem AwardsTabEvents::CreateRowData(std::vector<AwardPtr> awards) const {
    EventRowData row;
    row.Awards = std::move(awards);
    row.CountInRow = CountInRow();
    return row;
}

}  // namespace veltrix::awards
