/*
 * Checks the option tables and the grouping of the profile window's rows, from single cells up to
 * notices that arrive from the game. The table cases share one window: its wrap holds a content,
 * the content holds two tables, and the tables hold the cells. Clicks travel up from a cell to the
 * content, while values, visibility and region looks travel down. Layout changes only mark things
 * dirty and are carried out when a frame runs, so most cases change something, run frames and then
 * measure. The last cases use no table and work on group models and on a sender that merges layout
 * requests.
 */
#include <gmock/gmock.h>

#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "screens/menu/me/MeWindowAppStateSender.h"
#include "screens/menu/me/MeWindowControls.h"
#include "screens/menu/options/TableWindowContent.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/switches/QuilSwitch.h"

namespace veltrix::test {
namespace {

using namespace screens;
using testing::ElementsAre;

// The numbers matter: clicks are recorded as raw values, so 1 and 3 in the expectations below mean
// A and C.
enum class Row : int32_t { A = 1, B, C, D };
using enum Row;

// Keeps the type of each click that reaches the content's own hook, in order, so that it can be
// compared with what the ItemClick event raises.
class RecordingContent final : public TableWindowContentBase {
public:
    std::vector<int32_t> reactions;

private:
    void OnItemClickInternal(TableItem type) override { reactions.push_back(type.value); }
};

// Built on the first call and then shared by every template. C alone has a second look, used for
// the EU region.
const TableCellsSettingsLibraryPtr& Library() {
    static const TableCellsSettingsLibraryPtr library = MakeCellLibrary({
        {A, {"help", themes::CommonThemeColor::QuilGreen, "options_help"}},
        {B, {"volume_up", themes::CommonThemeColor::QuilBlue, "settings_sound"}},
        {C,
         {"lock", themes::CommonThemeColor::QuilGray, "options_privacy_preferences"},
         {{platform::QuilRegion::EU, {"lock", themes::CommonThemeColor::QuilGray, "options_do_not_sell"}}}},
        {D, {"info", themes::CommonThemeColor::QuilBlue, "options_about"}},
    });
    return library;
}

/// A (button), B (switch) and C (button) in one table with paddings of 8, and D alone in a second.
class TablesWindow final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() {
        return ui::View<TablesWindow>([](TablesWindow& window) {
            auto content = TableWindowContentBase::Template<RecordingContent>(
                {TableBase::Template(
                     {TableCellButtonBase::Template(A, Library()), TableCellToggleBase::Template(B, Library()),
                      TableCellButtonBase::Template(C, Library())},
                     8, 8),
                 TableBase::Template({TableCellButtonBase::Template(D, Library())})});
            return ui::Box(TableContentWrap::Template(content).Into(window.wrap));
        });
    }

    std::string ScreenId() const override { return "tables"; }

    Ref<TableContentWrap> wrap;
};

class OptionTablesTest : public WindowTest {
protected:
    // The order matters: the window must be open before its wrap exists, and the wrap is
    // initialised and shown before the content and tables are fetched. The cast to a reference
    // throws if the content is of another type, so a wrong template fails here and not in a later
    // check.
    void SetUp() override {
        WindowTest::SetUp();
        wrap = Open<TablesWindow>().wrap.Get();
        wrap->OnInit({});
        wrap->ShowLogic();
        content = &dynamic_cast<RecordingContent&>(wrap->Content());
        first = content->Tables()[0].Get();
        second = content->Tables()[1].Get();
    }

    static float TopOf(const Node& rect) { return kit::GetInsetFromParentEdge(rect, kit::Edge::Top, kit::Edge::Top); }
    // Looks only in the first table and dereferences the result unchecked, so it is meant for A, B
    // and C. D lives in the second table and is reached through the content.
    TableCellBase& Cell(Row row) const { return *first->TryGetItem(row); }
    bool SeparatorOn(Row row) const { return Cell(row)._separator->IsActiveSelf(); }

    TableContentWrap* wrap = nullptr;
    RecordingContent* content = nullptr;
    TableBase* first = nullptr;
    TableBase* second = nullptr;
};

TEST_F(OptionTablesTest, ShownRowsStackInsideThePaddingsAndTheListClosesGapsInTheLateStep) {
    // The row height is measured, not assumed, and the other positions follow from it. With rows
    // of 52, C starts at 8 + 104 = 112 and moves up to 60 once B is hidden.
    const float row = Cell(A).Transform()->Height();
    ASSERT_GE(row, 52);
    EXPECT_FLOAT_EQ(TopOf(*Cell(C).Transform()), 8 + 2 * row);

    EXPECT_TRUE(content->SetItemActive(B, false));
    // Hiding a row only marks the layout dirty. The gap closes in the frame below, which also
    // clears the mark.
    EXPECT_TRUE(content->IsLayoutDirty());
    RunFrames();
    EXPECT_FALSE(content->IsLayoutDirty());
    EXPECT_FLOAT_EQ(TopOf(*Cell(A).Transform()), 8);
    EXPECT_FLOAT_EQ(TopOf(*Cell(C).Transform()), 8 + row);
    EXPECT_TRUE(SeparatorOn(A));
    // C is now the last shown row, so it has no separator, while A still has a row beneath it.
    EXPECT_FALSE(SeparatorOn(C));
    EXPECT_FLOAT_EQ(first->Transform()->Height(), 8 + 2 * row + 8);
    // Tables are 24 apart. With rows of 52 the first table is 120 high, so the second starts at
    // 144.
    EXPECT_FLOAT_EQ(TopOf(*second->Transform()), first->Transform()->Height() + 24);

    // A row already in the asked state changes nothing; a type that no table has is refused.
    EXPECT_TRUE(content->SetItemActive(B, false));
    EXPECT_FALSE(content->IsLayoutDirty());
    EXPECT_FALSE(content->SetItemActive(static_cast<Row>(9), true));

    content->SetItemActive(D, false);
    RunFrames();
    EXPECT_FALSE(second->IsShown());
    // A table without shown rows takes its gap with it: the content is exactly as high as the
    // first table, with no trailing 24.
    EXPECT_FLOAT_EQ(content->ContentRect()->Height(), first->Transform()->Height());
    for (Row each : {A, C}) content->SetItemActive(each, false);
    RunFrames();
    EXPECT_FALSE(first->HasActiveItems());
    EXPECT_FLOAT_EQ(content->ContentRect()->Height(), 0);
}

TEST_F(OptionTablesTest, OnlyShownRowsOfASubscribedListReachTheContentAndTheView) {
    std::vector<int32_t> raised;
    content->ItemClick.Subscribe(this, [&](TableItem type) { raised.push_back(type.value); });
    content->OnSubscribe();
    // Subscribing twice must not double the clicks. A is clicked once after this and is recorded
    // once.
    content->OnSubscribe();
    Cell(A).InvokeOnClick();

    content->SetItemActive(C, false);
    // A hidden cell can still be clicked from code, but the click is dropped. Once C is shown
    // again the same call is recorded as 3.
    Cell(C).InvokeOnClick();
    content->SetItemActive(C, true);
    Cell(C).InvokeOnClick();

    // A second handler is not taken while the first holds.
    first->Subscribe({this, [&](TableItem) { raised.push_back(-1); }});
    Cell(A).InvokeOnClick();
    content->OnUnsubscribe();
    Cell(A).InvokeOnClick();

    // Traced through: A gives 1, hidden C nothing, shown C gives 3, A gives 1 again, and A after
    // unsubscribing nothing. The refused handler would have left a -1 in raised.
    EXPECT_THAT(content->reactions, ElementsAre(1, 3, 1));
    EXPECT_THAT(raised, ElementsAre(1, 3, 1));
}

TEST_F(OptionTablesTest, ValuesGoOnlyToRowsThatShowThem) {
    auto& toggle = dynamic_cast<TableCellToggleBase&>(Cell(B));
    // B is hidden first to show that a row takes a value even while it is not visible.
    content->SetItemActive(B, false);
    EXPECT_TRUE(content->SetItemValue(B, true, /*animated=*/true));
    EXPECT_TRUE(toggle._switch->Value());

    bool value = true;
    EXPECT_TRUE(content->GetItemValue(B, value));
    EXPECT_TRUE(value);
    // A is a button and has no value to give. The call returns false and also overwrites the out
    // parameter, which still held true from B.
    EXPECT_FALSE(content->GetItemValue(A, value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(content->SetItemValue(A, true, false));
    // The row exists and holds a value, but a bool one, so a string is refused.
    EXPECT_FALSE(content->SetItemValue(B, std::string("on"), false));
}

TEST_F(OptionTablesTest, ARegionLookHoldsOnlyInItsRegion) {
    // Reads the label afresh on every call, since the text is replaced while the test runs.
    const auto label = [&] { return Cell(C).GetNode()->GetComponentInChildren<Label>()->Text(); };
    const std::string standard = label();
    content->ApplyRegionCustomizedView(platform::QuilRegion::EU, /*updateImmediately=*/true);
    EXPECT_EQ(label(), "Do not sell my data");
    content->ApplyRegionCustomizedView(platform::QuilRegion::Other, true);
    EXPECT_EQ(label(), standard);
}

/// With the game's notifier, not yet initialised, bound before the window starts.
class NotifiedOptionTablesTest : public OptionTablesTest {
protected:
    void SetUp() override {
        // The binding has to come before the base set-up, which opens the window and shows the
        // list.
        notifier = TestContext::Get().BindNew<game_services::GlobalUIUpdateNotifier>();
        OptionTablesTest::SetUp();
    }

    game_services::GlobalUIUpdateNotifier* notifier = nullptr;
};

TEST_F(NotifiedOptionTablesTest, AShownListFollowsRegionAndLayoutNoticesAndAHiddenOneDoesNot) {
    const auto label = [&] { return Cell(C).GetNode()->GetComponentInChildren<Label>()->Text(); };
    const std::string standard = label();
    notifier->InvokeHasChanged(platform::QuilRegion::EU);
    // The new text is there at once, without a frame, whereas the layout only becomes dirty in
    // both the wrap and the content until the next frame.
    EXPECT_EQ(label(), "Do not sell my data");
    EXPECT_TRUE(wrap->IsLayoutDirty);
    EXPECT_TRUE(content->IsLayoutDirty());
    RunFrames();
    EXPECT_FALSE(wrap->IsLayoutDirty);
    EXPECT_FALSE(content->IsLayoutDirty());
    notifier->InvokeHasChanged(platform::QuilRegion::Other);
    EXPECT_EQ(label(), standard);
    RunFrames();

    // The frame just run has cleared the dirty flags, and the region is back to Other. A flag or
    // an EU text seen after this could only come from a notice reaching the hidden list.
    wrap->HideLogic();
    notifier->InvokeLayoutUpdateRequest();
    notifier->InvokeHasChanged(platform::QuilRegion::EU);
    EXPECT_FALSE(wrap->IsLayoutDirty);
    EXPECT_EQ(label(), standard);
}

TEST_F(OptionTablesTest, TheFirstInteractableCallLeavesTheTemplatesState) {
    auto& button = *dynamic_cast<TableCellButtonBase&>(Cell(A))._button;
    // The first call has no effect even though it asks for false. The next call sets true, and
    // from then on a false is obeyed, which is why three calls are needed to see the button go
    // off.
    content->SetItemInteractable(A, false);
    EXPECT_TRUE(button.IsInteractable());
    content->SetItemInteractable(A, true);
    content->SetItemInteractable(A, false);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(OptionTablesTest, ARowGoneBeforeTheTableStartsIsDroppedAndTheRestKeepTheirOrder) {
    Node* root =
        Show(*this, TableBase::Template(
                        {TableCellButtonBase::Template(A, Library()), TableCellButtonBase::Template(B, Library()),
                         TableCellButtonBase::Template(C, Library()), TableCellButtonBase::Template(D, Library())}));
    TableBase& table = *root->GetComponentInChildren<TableBase>();
    // The destroyed cell is B, at index 1. A frame runs before the table is initialised, so the
    // table starts with a reference that is already dead and has to skip it without disturbing A,
    // C and D.
    Destroy(table.Cells()[1]->GetNode());
    RunFrames();
    table.SafeInitialize();
    std::vector<int32_t> rows;
    for (const Ref<TableCellBase>& cell : table.Cells()) rows.push_back(cell->Type().value);
    EXPECT_THAT(rows, ElementsAre(1, 3, 4));
    EXPECT_FALSE(table.IsShown());
    EXPECT_EQ(table.TryGetItem(B), nullptr);
}

// Every call makes a new model with its own settings, so two members with equal numbers are still
// different objects. Comparing the pointers can therefore tell one from alsoOne.
MeWindowElementModelPtr Member(int group, int order) {
    auto settings = std::make_shared<MeWindowElementSettingsBase>();
    settings->GroupId = group;
    settings->GroupOrder = order;
    return std::make_shared<MeWindowElementModel>(settings, nullptr, nullptr);
}

TEST(MeWindowGroupsTest, MembersKeepTheirOrderAndEqualOrdersComeLater) {
    MeWindowGroupsController groups;
    const auto zero = Member(1, 0), two = Member(1, 2), one = Member(1, 1), alsoOne = Member(1, 1);
    // Added in the orders 0, 2, 1, 1. Each goes before the first higher order and after equal
    // ones, so one lands ahead of two, and alsoOne lands between them.
    for (const auto& model : {zero, two, one, alsoOne, Member(0, 0)}) groups.Add(model);

    EXPECT_THAT(*groups.HasGroup(*zero), ElementsAre(zero, one, alsoOne, two));
    // Group 0 means no group: a member with that number was added above, yet no list is found for
    // it. The lookup goes by group number, as this model is a fresh one.
    EXPECT_EQ(groups.HasGroup(*Member(0, 0)), nullptr);
    // A member outside any group counts as standing alone.
    EXPECT_TRUE(groups.IsOneVisibleElementInGroup(*Member(-1, 0)));
    groups.Remove(one);
    EXPECT_THAT(*groups.HasGroup(*zero), ElementsAre(zero, alsoOne, two));
}

class MeWindowBlocksTest : public WindowTest {};

// Replaces the button's initialisation with nothing, so it can sit on a bare node without the
// parts a real row has.
struct PlainRowButton : MeWindowControlButton {
    void OnInitialize() override {}
};

TEST_F(MeWindowBlocksTest, ABlockOfOneCountsEveryShownRowAndNotOnlyItsButtons) {
    MeWindowGroupsController groups;
    const auto button = Member(1, 0), line = Member(1, 1), hidden = Member(1, 2);
    button->SpawnedControl = Node::Create("Button")->AddComponent<PlainRowButton>();
    line->SpawnedControl = Node::Create("Line")->AddComponent<MeWindowControlEmptySpace>();
    hidden->SpawnedControl = Node::Create("Hidden")->AddComponent<PlainRowButton>();
    for (const auto& model : {button, line, hidden}) groups.Add(model);

    // A row counts once ShowLogic has been called on it. With the button alone the block has one
    // visible element, and the empty space makes it two although it is no button.
    button->SpawnedControl->ShowLogic();
    EXPECT_TRUE(groups.IsOneVisibleElementInGroup(*button));
    line->SpawnedControl->ShowLogic();
    EXPECT_FALSE(groups.IsOneVisibleElementInGroup(*button));
    EXPECT_TRUE(groups.IsFirstVisibleElement(*button));
    // The hidden row has the highest order, 2, but was never shown, so the line with order 1 is
    // the last visible one.
    EXPECT_TRUE(groups.IsLastVisibleElement(*line));
}

class MeAppStateSenderTest : public WindowTest {};

TEST_F(MeAppStateSenderTest, LayoutRequestsOfOneFrameComeOnceAndNotAfterUnloading) {
    // Declared before the sender that holds its address, so it is destroyed after it.
    game_services::GlobalUIUpdateNotifier notifier;
    MeWindowAppStateSender sender(nullptr, nullptr, &notifier, {}, {});
    int updates = 0;
    sender.RequestUpdate.Subscribe(this, [&] { ++updates; });
    for (int i = 0; i < 3; ++i) notifier.InvokeLayoutUpdateRequest();
    // Three requests are waiting and none has been passed on yet. The frames below turn them into
    // a single update.
    EXPECT_EQ(updates, 0);
    RunFrames(2);
    EXPECT_EQ(updates, 1);

    // Unloading cuts the sender off from the notifier, so the next request leaves the count at 1
    // even after two more frames.
    sender.Unload();
    notifier.InvokeLayoutUpdateRequest();
    RunFrames(2);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace veltrix::test
