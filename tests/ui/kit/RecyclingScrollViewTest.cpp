#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "support/engine/UiTest.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

namespace veltrix::kit {
namespace {

using test::FrameOf;
using test::IsRect;

class RowView : public RecyclingCell {
public:
    void RefreshCellView() override { refreshedAt.push_back(GetNode()->Width()); }

    ui::Element Compose() {
        return ui::Box(ui::Text("").Into(label), ui::Pill(Color::Hex(0x3366FF)).Width(80).Right(8).Into(button));
    }

    Ref<Label> label;
    Ref<Button> button;
    std::vector<float> refreshedAt;
};

/// Rows alternate between two templates and two heights, 60 and 90, so that views must come back to their own pool.
class Rows : public Component, public IRecyclingDataSource {
public:
    int GetNumberOfCells(const RecyclingScrollView&) override { return count; }
    float GetCellViewSize(const RecyclingScrollView&, int dataIndex) override { return dataIndex % 2 ? 90 : 60; }

    RecyclingCell* GetCellView(RecyclingScrollView& list, int dataIndex) override {
        const int id = dataIndex % 2 + 1;
        auto* view = static_cast<RowView*>(list.GetCellView({id, ui::View<RowView>(&RowView::Compose)}));
        if (!view->button->Clicked.HasSubscribers()) {
            view->button->Clicked.Subscribe(this, [this, view] { taps.push_back(view->DataIndex()); });
        }
        view->label->SetText(fmt::format("Row {}", dataIndex));
        filledAt.push_back(view->GetNode()->Width());
        if (whileFilling) std::exchange(whileFilling, {})(list, dataIndex);
        return view;
    }

    int count = 10'000;
    std::vector<int> taps;
    /// The width of each view as it was filled.
    std::vector<float> filledAt;
    /// Runs once, in the middle of the next fill.
    std::function<void(RecyclingScrollView&, int)> whileFilling;
};

class RecyclingScrollViewTest : public test::EngineTest {
protected:
    RecyclingScrollView& ShowList(const RecyclingListOptions& options = {}) {
        node = test::Show(*this, RecyclingList(options).Into(list));
        rows = node->AddComponent<Rows>();
        list->SetDataSource(rows);
        list->cellViewWillRecycle = {this, [this](RecyclingCell& view) { recycled.push_back(view.DataIndex()); }};
        list->Scrolled.Subscribe(this, [this](float position) { scrolled.push_back(position); });
        list->ReloadData();
        RunFrames();
        return *list;
    }

    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (const RecyclingCell* view : list->ActiveCellViews()) indices.push_back(view->DataIndex());
        return indices;
    }

    Button* ButtonOf(int dataIndex) const {
        return static_cast<RowView*>(list->GetCellViewAtDataIndex(dataIndex))->button;
    }

    /// Every shown view is in its cell's place, from its cell's template, with its cell's text.
    void ExpectViewsMatchTheirCells() const {
        for (RecyclingCell* cell : list->ActiveCellViews()) {
            const auto* view = static_cast<RowView*>(cell);
            const int i = view->DataIndex();
            EXPECT_EQ(view->TemplateId(), i % 2 + 1);
            EXPECT_EQ(view->label->Text(), fmt::format("Row {}", i));
            EXPECT_THAT(FrameOf(view->GetNode()),
                        IsRect(0, list->CellStart(i) - list->ScrollPosition(), 390, list->CellSize(i), 0.05f));
        }
    }

    Node* node = nullptr;
    Ref<RecyclingScrollView> list;
    Ref<Rows> rows;
    std::vector<int> recycled;
    std::vector<float> scrolled;
};

TEST_F(RecyclingScrollViewTest, KeepsViewsOnlyNearTheViewportAndReusesThemByTemplate) {
    ShowList();
    // 844 high with a margin of 100: the rows that begin above 944.
    EXPECT_EQ(ShownIndices(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FLOAT_EQ(list->ContentSize(), 5000 * 60 + 5000 * 90);
    ExpectViewsMatchTheirCells();

    const int created = list->CreatedViewCount();
    for (const float position : {90'000.0f, 1'200.0f, 749'156.0f, 0.0f, 300'000.5f}) {
        list->SetScrollPosition(position);
        RunFrames();
        const std::vector<int> shown = ShownIndices();
        ASSERT_FALSE(shown.empty());
        EXPECT_LE(list->CellStart(shown.front()), position);
        EXPECT_GE(list->CellStart(shown.back()) + list->CellSize(shown.back()), position + 844);
        EXPECT_LE(shown.size(), 16u);
        ExpectViewsMatchTheirCells();
    }
    EXPECT_EQ(list->GetCellViewAtDataIndex(0), nullptr);
    ASSERT_NE(list->GetCellViewAtDataIndex(4000), nullptr);
    EXPECT_EQ(list->GetCellViewAtDataIndex(4000)->DataIndex(), 4000);
    // Each jump recycles the whole screen, and new views are made only when a template's pool runs dry.
    EXPECT_LE(list->CreatedViewCount(), created + 4);
    EXPECT_EQ(node->GetComponentsInChildren<RecyclingCell>(true).size(), size_t(list->CreatedViewCount()));
    EXPECT_THAT(recycled, testing::Contains(12));
    EXPECT_THAT(recycled, testing::Not(testing::Contains(-1)));
}

TEST_F(RecyclingScrollViewTest, EveryViewLaysOutAtTheWidthTheListHasNowAfterItWidensAndNarrows) {
    ShowList();
    list->SetScrollPosition(3000);
    RunFrames();
    const float height = Screen::Size().y;
    for (const float width : {700.0f, 390.0f}) {
        const std::vector<RecyclingCell*> shown = list->ActiveCellViews();
        Screen::SetMetrics({.size = Vec2Int(Vec2(width, height)), .scale = Screen::Scale()});
        RunFrames(2);
        // The views on show stay in their cells and lay out again, once, at the new width.
        EXPECT_EQ(list->ActiveCellViews(), shown);
        for (RecyclingCell* cell : shown) {
            EXPECT_EQ(static_cast<RowView*>(cell)->refreshedAt, std::vector{width});
            static_cast<RowView*>(cell)->refreshedAt.clear();
        }
        // Those that come in later, from the pools or new, are filled at it.
        rows->filledAt.clear();
        for (const float position : {3900.0f, 90'000.0f}) {
            list->SetScrollPosition(position);
            RunFrames();
        }
        ASSERT_FALSE(rows->filledAt.empty());
        for (const float filled : rows->filledAt) EXPECT_FLOAT_EQ(filled, width);
        for (const RecyclingCell* view : list->ActiveCellViews()) EXPECT_FLOAT_EQ(view->GetNode()->Width(), width);
    }
}

TEST_F(RecyclingScrollViewTest, DragsScrollAndCoastWhileTapsReachButtonsInCells) {
    ShowList();
    test::Tap(*this, ButtonOf(3));
    EXPECT_EQ(rows->taps, std::vector{3});

    // From a button in row 1, up by 300: the list moves, the button does not click.
    test::Drag(*this, {350, 844 - 100}, {350, 844 - 100 + 300});
    EXPECT_EQ(rows->taps, std::vector{3});
    const float dragged = list->ScrollPosition();
    EXPECT_NEAR(dragged, 300, 40);
    EXPECT_GT(list->ScrollVelocity(), 0);
    ASSERT_FALSE(scrolled.empty());
    RunFor(3);
    EXPECT_GT(list->ScrollPosition(), dragged + 100);
    EXPECT_FLOAT_EQ(scrolled.back(), list->ScrollPosition());
    EXPECT_EQ(list->GetCellViewAtDataIndex(0), nullptr);
    ExpectViewsMatchTheirCells();

    // A set velocity keeps going, towards the start too, and the start holds.
    list->SetScrollVelocity(-20'000);
    RunFor(3);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.1f);
    EXPECT_EQ(ShownIndices().front(), 0);
    test::Tap(*this, ButtonOf(1));
    EXPECT_EQ(rows->taps, (std::vector{3, 1}));
}

TEST_F(RecyclingScrollViewTest, ReloadsAtANormalizedPositionAndGlidesToACell) {
    ShowList();
    rows->count = 101;
    list->ReloadData(0.5f);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 51 * 60 + 50 * 90 - 844);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize() / 2);
    ExpectViewsMatchTheirCells();

    std::vector<int> done;
    const Callback<int> record{this, [&](int index) { done.push_back(index); }};
    list->JumpToDataIndex(20, 0.2f, record);
    RunFor(0.1);
    EXPECT_TRUE(list->IsGliding());
    EXPECT_TRUE(done.empty());
    RunFor(0.15);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->CellStart(20));
    EXPECT_EQ(done, std::vector{20});
    ExpectViewsMatchTheirCells();

    // Centred, clamped at the end, and cut short by a drag: each completes once.
    list->JumpToDataIndex(60, 0, record, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->CellStart(60) + list->CellSize(60) / 2 - 422);
    list->JumpToDataIndex(100, 0.2f, record);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    list->JumpToDataIndex(0, 5, record);
    RunFor(0.5);
    test::Drag(*this, {100, 300}, {100, 200});
    EXPECT_EQ(done, (std::vector{20, 60, 100, 0}));
    EXPECT_FALSE(list->IsGliding());
    EXPECT_GT(list->ScrollPosition(), 100);

    list->ClearAll();
    RunFrames();
    EXPECT_EQ(list->CreatedViewCount(), 0);
    EXPECT_TRUE(node->GetComponentsInChildren<RecyclingCell>(true).empty());
    list->ReloadData(1);
    EXPECT_EQ(ShownIndices().back(), 100);
    ExpectViewsMatchTheirCells();
}

TEST_F(RecyclingScrollViewTest, ADataSourceThatReloadsWhileFillingAViewLeavesOnlyTheNewCellsShown) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "reloaded");
        ShowList();
        rows->whileFilling = [this, clear](RecyclingScrollView& list, int) {
            rows->count = 3;
            if (clear) list.ClearAll();
            list.ReloadData();
        };
        list->SetScrollPosition(6000);
        RunFrames();
        EXPECT_EQ(ShownIndices(), (std::vector{0, 1, 2}));
        ExpectViewsMatchTheirCells();
        // No view is left drawn outside the list.
        int drawn = 0;
        for (const RecyclingCell* view : node->GetComponentsInChildren<RecyclingCell>(true)) {
            drawn += view->GetNode()->IsActiveSelf();
        }
        EXPECT_EQ(drawn, 3);
        // A clear destroys the view it handed out too, so that the count stays that of the views there are.
        EXPECT_EQ(node->GetComponentsInChildren<RecyclingCell>(true).size(), size_t(list->CreatedViewCount()));
    }
}

TEST_F(RecyclingScrollViewTest, ADataSourceThatReloadsAtEveryViewStillEndsTheFill) {
    ShowList();
    std::function<void(RecyclingScrollView&, int)> reload;
    reload = [&](RecyclingScrollView& list, int) {
        rows->whileFilling = reload;
        list.ReloadData();
    };
    rows->whileFilling = reload;
    list->SetScrollPosition(6000);
    rows->whileFilling = nullptr;
    RunFrames();
    // It ends with some cells still without views, which the next fill gives them.
    ExpectViewsMatchTheirCells();
    list->SetScrollPosition(0);
    EXPECT_EQ(ShownIndices(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ExpectViewsMatchTheirCells();
}

TEST_F(RecyclingScrollViewTest, MirroredHorizontalListBeginsAtTheRightAndFollowsTheFinger) {
    ShowList({.axis = Axis::Horizontal, .spacing = 10});
    node->SetLocalScale({-1, 1});
    RunFrames();
    // 60 wide, at the right edge, with 10 between cells.
    EXPECT_THAT(FrameOf(list->GetCellViewAtDataIndex(0)->GetNode()), IsRect(330, 0, 60, 844));
    EXPECT_THAT(FrameOf(list->GetCellViewAtDataIndex(1)->GetNode()), IsRect(230, 0, 90, 844));

    test::Drag(*this, {50, 400}, {250, 400});
    list->Scroll().StopMovement();
    const float position = list->ScrollPosition();
    EXPECT_NEAR(position, 200, 30);
    const RecyclingCell& first = *list->ActiveCellViews().front();
    EXPECT_THAT(FrameOf(first.GetNode()),
                IsRect(390 - list->CellStart(first.DataIndex()) - list->CellSize(first.DataIndex()) + position, 0,
                       list->CellSize(first.DataIndex()), 844, 0.05f));
    EXPECT_EQ(list->GetCellViewAtDataIndex(0), nullptr);
}

}  // namespace
}  // namespace veltrix::kit
