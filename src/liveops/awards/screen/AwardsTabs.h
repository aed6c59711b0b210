#pragma once

#include <variant>
#include <vector>

#include "liveops/awards/screen/AwardsInfoRows.h"
#include "liveops/awards/screen/AwardsRows.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"

namespace veltrix::awards {

class AwardsMetaManager;

/// One entry of a tab's list; its kind picks the row.
using AwardsTabItem = std::variant<std::string, int, EmptyRowData, RetryRowData, ChallengeRowData, EventRowData>;

/// A month's cup as the Challenges tab lists it.
struct AwardTabChallengeMonth {
    int Month = 0;
    int Year = 0;
    AwardChallengePtr AwardChallenge;
    const AwardsCatalogAwardMetaModel* Meta = nullptr;

    auto operator<=>(const AwardTabChallengeMonth& other) const {
        return std::pair(Year, Month) <=> std::pair(other.Year, other.Month);
    }
    bool operator==(const AwardTabChallengeMonth& other) const { return Year == other.Year && Month == other.Month; }
};

struct AwardTabChallengeSection {
    int Year = 0;
    std::vector<AwardTabChallengeMonth> AwardTabChallengeMonths;
};

/// Left and right insets of the cell rows.
struct AwardsRowOffsets {
    float left = 16;
    float right = 16;
};

/// A tab of the awards screen: its awards as a list of year headers, spaces and rows of cells, or a single empty or
/// retry row when there is nothing to list.
///
/// The list is the kit's recycling list on the engine's scroll view, shared with the game's other long lists: the
/// scroll view is the vertical scroller (clamped ends, inertia, the wheel, a sideways drag handed to the page strip
/// above it), the recycling list lays the rows out between the padding before and after them and keeps views only
/// within its 100-unit margin of the window, the tab is the row source and factory (`GetCellView`), and the list's
/// pools, one per row template, recycle the row views by kind.
class AwardsTabAbstract : public Component, public kit::IRecyclingDataSource {
public:
    int GetNumberOfCells(const kit::RecyclingScrollView& list) override;
    float GetCellViewSize(const kit::RecyclingScrollView& list, int dataIndex) override;
    kit::RecyclingCell* GetCellView(kit::RecyclingScrollView& list, int dataIndex) override;

    void Init();
    /// True when newly shown: a tab already shown is not built again.
    virtual bool OnShow();
    void OnHide();
    virtual void SetupScroller();
    void ResetScroller();
    virtual bool HasCollectedAwards() const = 0;
    /// The list ends with room for the area's bottom inset, read at each build.
    void SetSafeAreaData(bool use, const ui::SafeAreaContent* safeArea);
    void SetInnerMode(bool isInnerMode) { _isInnerMode = isInnerMode; }
    /// The retry row's action.
    void OnUpdateScroll() { SetupScroller(); }

    const std::vector<AwardsTabItem>& Items() const { return _items; }
    Node* Rect() const { return GetNode(); }
    kit::RecyclingScrollView& Scroller() const { return *_scroller; }
    float Width() const { return GetNode()->Width(); }
    float GetContentHeight() const { return _scroller->ContentSize(); }
    bool IsShowed() const { return _isShowed; }
    bool IsInnerMode() const { return _isInnerMode; }
    int CountInRow() const { return _countInRow; }
    const AwardsRowOffsets& Offsets() const { return _offsets; }
    float HeaderOffsets() const { return _headerOffsets; }
    /// The list's viewport reaches this much below the tab, from its top edge down.
    void SetScrollViewportOffset(float offset);
    /// Also the index of its list: the kit's list knows no tab, so the tab's events carry this instead.
    int TabIndex = 0;
    /// After each build of the list, with `TabIndex`: a list shorter than its view changes size without moving.
    Event<int> ScrollUpdated;
    /// The padding before the first row and after the last, instead of the list's own.
    bool OverridePadders = false;
    int TopPadderHeight = 0;
    int BottomPadderHeight = 0;

protected:
    ui::Element ComposeTab();
    virtual void SetupScrollerContent() = 0;
    virtual void FinishSectionBeforeNew() { AddSpace(24); }
    virtual void BetweenRows() {}
    void AfterHeader() { AddSpace(16); }
    void BeforeFirstSection() { AddSpace(16); }
    virtual AwardsTabItem CreateRowData(std::vector<AwardPtr> awards) const = 0;

    void ApplyCountInRow();
    void ApplyHeaderOffsets();
    void AddSection(const std::string& title, const std::vector<AwardPtr>& awards);
    void AddSpace(int height) { _items.emplace_back(height); }
    void AddBottomSafeArea();
    void SetEmptyScrollerContent();
    void SetRetryScrollContent();
    void UpdateScroll();
    void SetScrollerEnabled(bool enabled);

    Ref<AwardsManager> _manager;
    AwardsMetaManager* _awardsMetaManager = nullptr;
    std::vector<AwardsTabItem> _items;

private:
    void OnRowRecycled(kit::RecyclingCell& cell);
    void OnAutoRowMeasured(float height);
    void OnHeaderMeasured(float height);
    void ReloadForMeasuredRows();
    Routine ReloadAfterLayout();

    Ref<kit::RecyclingScrollView> _scroller;
    float _headerLeftRightSize = 16;
    float _headerLeftRightSizeTablet = 20;
    float _headerLeftRightSizeTabletInner = 16;
    AwardsRowOffsets _offsetsPhone{16, 16};
    AwardsRowOffsets _offsetsTablet{20, 20};
    float _space = 12;
    int _countInRowPortrait = 3;
    int _countInRowLandscape = 3;
    int _countInRowInnerPortrait = 3;
    int _countInRowInnerLandscape = 4;
    bool _useSafeArea = false;
    Ref<const ui::SafeAreaContent> _safeArea;
    bool _isInnerMode = false;
    int _countInRow = 3;
    bool _isTablet = false;
    bool _isShowed = false;
    AwardsRowOffsets _offsets;
    float _headerOffsets = 16;
    float _autoRowHeight = 360;
    /// The year's text decides it; until a header has been laid out, the header's own.
    float _headerRowHeight = AwardsTabHeaderRow::kHeight;
    RoutineHandle _measuredReload;
    /// The place in the list at the last hide, for the next build.
    std::optional<float> _keptPosition;
    /// The list is being emptied of its views while the rows stay.
    bool _isReleasing = false;
};

/// One cup a month, by year and month, newest first.
class AwardsTabChallenges final : public AwardsTabAbstract {
public:
    static ui::Element Template();

    bool HasCollectedAwards() const override;
    void SetupScroller() override;
    std::vector<AwardTabChallengeSection> BuildSections() const;

private:
    void SetupScrollerContent() override;
    void FinishSectionBeforeNew() override { AddSpace(16); }
    void BetweenRows() override { AddSpace(30); }
    AwardsTabItem CreateRowData(std::vector<AwardPtr> awards) const override;
};

/// The trophies of events and tournaments, by year, newest first.
class AwardsTabEvents final : public AwardsTabAbstract {
public:
    static ui::Element Template();

    bool HasCollectedAwards() const override;

private:
    void SetupScrollerContent() override;
    void BetweenRows() override { AddSpace(24); }
    AwardsTabItem CreateRowData(std::vector<AwardPtr> awards) const override;
};

}  // namespace veltrix::awards
