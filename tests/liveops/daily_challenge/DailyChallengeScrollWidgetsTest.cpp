#include <any>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollRow.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"

namespace veltrix::daily_challenge {
namespace {

using namespace testing;

// Carries the two answers the controller asks of its data: how long the cell is along the scroll
// axis and which template draws it.
struct Cell final : ICellData {
    Cell(float size, int templateId) : size(size), templateId(templateId) {}
    float GetCellSize() const override { return size; }
    int GetTemplateId() const override { return templateId; }
    float size;
    int templateId;
};

/// Notes what the controller gives it.
class Page final : public DailyChallengeAbstractScrollElement {
public:
    void SetData(const CellDataPtr& data) override { shown = data; }
    void WillRecycle() override { ++recycles; }

    CellDataPtr shown;
    int recycles = 0;
};

// Widens the first cell alone, so a test can tell the helper's extra size from the 300 that the
// data gives.
class WideHelper final : public DailyChallengeScrollHelper {
public:
    float GetAdditionalCellSize(int dataIndex) const override { return dataIndex == 0 ? 20.0f : 0.0f; }
};

kit::CellTemplate PageTemplate(int id) {
    return {id, ui::Element("Page").With<Page>()};
}

// Each cell is 300 long, exactly the width of the list built by Show, so one cell fills the view
// and cell n starts at n * 300.
std::vector<CellDataPtr> Cells(int count, int templateId = 1) {
    std::vector<CellDataPtr> cells;
    for (int i = 0; i < count; ++i) cells.push_back(std::make_shared<Cell>(300, templateId));
    return cells;
}

class ScrollControllerTest : public test::EngineTest {
protected:
    // The templates are assigned after the component exists and must be in place before SetData,
    // which looks up each cell's template by id. Calling Show again points controller at the newly
    // built list.
    DailyChallengeScrollController& Show(std::vector<kit::CellTemplate> templates) {
        test::Show(*this, kit::RecyclingList({.axis = Axis::Horizontal, .margin = 0})
                              .Size(300, 400)
                              .With<DailyChallengeScrollController>()
                              .Into(controller));
        controller->_templates = std::move(templates);
        return *controller;
    }

    // Null when the list holds no view for that index, or when the view is not a Page, so callers
    // assert on it before reading its fields.
    Page* PageAt(int index) const { return dynamic_cast<Page*>(controller->Scroller().GetCellViewAtDataIndex(index)); }

    Ref<DailyChallengeScrollController> controller;
};

TEST_F(ScrollControllerTest, CellsTakeTheirSizeAndTemplateFromTheirDataAndRecycleThroughTheirView) {
    Show({PageTemplate(1), PageTemplate(2)});
    std::vector<CellDataPtr> cells = Cells(6);
    cells[1] = std::make_shared<Cell>(300, 2);
    controller->SetData(cells, 0, false);
    RunFrames();

    kit::RecyclingScrollView& list = controller->Scroller();
    EXPECT_EQ(list.NumberOfCells(), 6);
    // Without a helper a cell is as wide as its data says.
    EXPECT_EQ(list.CellSize(0), 300);
    ASSERT_NE(PageAt(0), nullptr);
    EXPECT_EQ(PageAt(0)->shown, cells[0]);
    EXPECT_EQ(PageAt(0)->TemplateId, 1);

    // The pointer is taken before the jump because cell 0 leaves the view afterwards, and its
    // recycle count could no longer be reached through PageAt(0).
    Page* first = PageAt(0);
    list.JumpToDataIndex(1);
    RunFrames();
    EXPECT_EQ(first->recycles, 1);
    ASSERT_NE(PageAt(1), nullptr);
    EXPECT_EQ(PageAt(1)->TemplateId, 2);
    EXPECT_EQ(PageAt(1)->shown, cells[1]);

    // The helper's extra is added to the data's size once SetData runs again: 300 + 20 = 320 for
    // cell 0 and 300 + 0 = 300 for cell 1.
    Ref<WideHelper> helper = controller->GetNode()->AddComponent<WideHelper>();
    controller->ScrollHelper = helper.Get();
    controller->SetData(cells, 0, true);
    EXPECT_EQ(list.CellSize(0), 320);
    EXPECT_EQ(list.CellSize(1), 300);
}

// Both mistakes surface in SetData rather than when the templates are assigned. Id 7 has no
// template and gives out_of_range, while two templates sharing id 1 give a logic_error.
TEST_F(ScrollControllerTest, ACellWithoutItsTemplateOrTwoTemplatesOfOneIdFail) {
    Show({PageTemplate(1)});
    std::vector<CellDataPtr> cells = Cells(3);
    cells[0] = std::make_shared<Cell>(300, 7);
    EXPECT_THROW(controller->SetData(cells, 0, false), std::out_of_range);

    Show({PageTemplate(1), PageTemplate(1)});
    EXPECT_THROW(controller->SetData(Cells(2), 0, false), std::logic_error);
}

// Cell 2 starts at 2 * 300 = 600, so a linear glide of 0.2 s covers 3000 units a second and stands
// near 300 after 0.1 s. The tolerance of 15 is 5 ms of travel. The callback must stay silent until
// the glide ends, then report the target index once.
TEST_F(ScrollControllerTest, TheHelperGlidesLinearlyToACellInAFifthOfASecond) {
    Show({PageTemplate(1)});
    Ref<DailyChallengeScrollHelper> helper = controller->GetNode()->AddComponent<DailyChallengeScrollHelper>();
    helper->ScrollController = controller.Get();
    controller->SetData(Cells(4), 0, false);
    RunFrames();
    EXPECT_EQ(helper->GetRectSize(), Vec2(300, 400));
    EXPECT_EQ(helper->GetAdditionalCellSize(2), 0);

    std::vector<int> done;
    helper->JumpToDataIndex(2, {this, [&done](int index) { done.push_back(index); }});
    RunFor(0.1);
    EXPECT_NEAR(controller->Scroller().ScrollPosition(), 300, 15);
    EXPECT_TRUE(done.empty());
    RunFor(0.12);
    EXPECT_THAT(done, ElementsAre(2));
    EXPECT_FLOAT_EQ(controller->Scroller().ScrollPosition(), 600);
}

/// A row element that shows a number.
class Chip final : public DailyChallengeAbstractScrollRowElement {
public:
    // The row hands over a std::any, and any_cast throws std::bad_any_cast unless it holds exactly
    // an int, so Numbers must store plain ints.
    void SetData(const std::any& data) override { value = std::any_cast<int>(data); }
    void Init() override { ++inits; }

    int value = 0;
    int inits = 0;
};

struct Numbers final : DailyChallengeAbstractRowData {
    explicit Numbers(std::vector<int> values) {
        for (int value : values) Data.emplace_back(value);
    }
    float GetCellSize() const override { return 60; }
    int GetTemplateId() const override { return 3; }
};

class ScrollRowTest : public test::EngineTest {
protected:
    // The row serves as its own cell parent, and its layout group is the one ui::Row put on the
    // same node. These fields have to be set before the first SetData, which creates and sizes the
    // chips from them.
    ScrollRowTest() {
        test::Show(*this, ui::Row(ui::LineOptions{}).With<DailyChallengeScrollRow>().Into(row).Into(rowLayout));
        row->_cellViewTemplate = ui::Element("Chip").With<Chip>();
        row->_cellParent = row->GetNode();
        row->_layoutGroup = row->GetNode()->GetComponent<HorizontalLayoutGroup>();
        row->_layoutElement = rowLayout.Get();
        row->_itemSize = 40;
        row->_layoutGroupSettings = kit::LayoutGroupSettings{.spacing = 6};
    }

    // Elements() also holds chips waiting for reuse, which are inactive, so they are skipped here.
    // The static_cast relies on the row's template producing nothing but Chip.
    std::vector<int> ActiveValues() const {
        std::vector<int> values;
        for (const auto& element : row->Elements()) {
            if (element->GetNode()->IsActiveSelf()) values.push_back(static_cast<Chip&>(*element).value);
        }
        return values;
    }

    Ref<DailyChallengeScrollRow> row;
    Ref<LayoutElement> rowLayout;
};

TEST_F(ScrollRowTest, ARowLaysOutItsElementsAndKeepsThemForTheNextFill) {
    row->SetData(std::make_shared<Numbers>(std::vector{1, 2, 3}));
    RunFrames();
    EXPECT_THAT(ActiveValues(), ElementsAre(1, 2, 3));
    EXPECT_EQ(rowLayout->PreferredHeight(), 40);
    EXPECT_EQ(rowLayout->MinHeight(), 40);
    EXPECT_EQ(row->_layoutGroup->Spacing(), 6);
    const Chip& chip = static_cast<const Chip&>(*row->Elements()[0]);
    EXPECT_EQ(chip.LayoutElement->PreferredWidth(), 40);
    EXPECT_EQ(chip.LayoutElement->MinHeight(), 40);

    // A redraw in place places the same elements again, and a shorter list leaves the rest waiting.
    row->RefreshCellView();
    EXPECT_THAT(ActiveValues(), ElementsAre(1, 2, 3));
    row->WillRecycle();
    EXPECT_THAT(ActiveValues(), IsEmpty());
    row->SetData(std::make_shared<Numbers>(std::vector{7}));
    EXPECT_THAT(ActiveValues(), ElementsAre(7));
    // One value uses one chip and leaves two inactive, but the row still owns three. The next fill
    // of four values reuses those three and creates one more.
    EXPECT_EQ(row->Elements().size(), 3u);
    row->WillRecycle();
    row->SetData(std::make_shared<Numbers>(std::vector{4, 5, 6, 8}));
    EXPECT_THAT(ActiveValues(), ElementsAre(4, 5, 6, 8));
    int inits = 0;
    for (const auto& element : row->Elements()) inits += static_cast<Chip&>(*element).inits;
    // Four chips were made over the whole test and Init ran once for each, so reusing a chip must
    // not initialise it again.
    EXPECT_EQ(inits, 4);

    // Data of another kind empties the row.
    row->SetData(std::make_shared<Cell>(300, 1));
    EXPECT_THAT(ActiveValues(), IsEmpty());
}

class DecorationsTest : public test::EngineTest {
protected:
    test::BuiltInTheme theme;
};

TEST_F(DecorationsTest, TheMoverSlidesDownIntoPlaceOnRealTimeAfterItsDelay) {
    Ref<Node> panel;
    float rest = -1;
    test::Show(*this, ui::Box(ui::Element("Panel")
                                  .Size(100, 100)
                                  .With<DailyChallengeMovingObject>()
                                  .Set<Node>([&rest](Node& node) { rest = node.AnchoredPosition().y; })
                                  .Into(panel)));
    Time::SetScale(0.25f);
    RunFrames();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest + 300);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest + 300);
    RunFor(0.6);
    EXPECT_LT(panel->AnchoredPosition().y, rest + 300);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest);
    // The scale is global state, so it is put back for the tests that run later in this process.
    Time::SetScale(1);
}

TEST_F(DecorationsTest, TheRotatorTurnsPastAFullTurnAndGoesOnFromWhereItWasStopped) {
    // Brings an angle into the range 0 to 360, negative ones included: -480 becomes -120, then
    // 240. A ring turning the wrong way therefore reads 240 instead of 120.
    const auto turn = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
    Ref<DailyChallengeRotatingScript> rotator;
    test::Show(*this, ui::Element("Ring")
                          .Size(50)
                          .With<DailyChallengeRotatingScript>()
                          .Set<DailyChallengeRotatingScript>([](auto& ring) { ring._degreePerSecond = 240; })
                          .Into(rotator));
    RunFor(2);
    const float turned = rotator->GetNode()->LocalRotation();
    // 240 degrees a second for 2 s is 480, which is 120 past a full turn. The tolerance of 8
    // degrees allows for about 33 ms of frame timing.
    EXPECT_NEAR(turn(turned), 120, 8);

    rotator->SetEnabled(false);
    RunFor(1);
    EXPECT_FLOAT_EQ(rotator->GetNode()->LocalRotation(), turned);
    rotator->SetEnabled(true);
    RunFor(0.5);
    // Half a second adds 240 * 0.5 = 120 to the angle held while disabled. Measuring from turned
    // shows that the stopped second is not caught up.
    EXPECT_NEAR(turn(rotator->GetNode()->LocalRotation() - turned), 120, 8);
}

TEST_F(DecorationsTest, ThemedColoursTakeBothKeysOrNone) {
    Ref<DailyThemedGradient> gradient;
    Ref<DailyThemedMeshEffectColor> glow;
    Ref<DailyChallengeCircleMeshEffect> circle;
    test::Show(*this, ui::Box(ui::Element("Back").Add(ui::Fill(Color::White()).With<ui::UIGradient>()),
                              ui::Fill(Color::White()).With<DailyChallengeCircleMeshEffect>().Into(circle)));
    Node* back = circle->GetNode()->Parent()->Find("Back");
    gradient = back->AddComponent<DailyThemedGradient>();
    gradient->_key1 = "QuilBlue";
    gradient->_key2 = "QuilRed";
    gradient->Apply();
    ASSERT_NE(gradient->UIGradient(), nullptr);
    const Color blue = *themes::ThemeManager::GetColorStatic(std::string("QuilBlue"));
    const Color red = *themes::ThemeManager::GetColorStatic(std::string("QuilRed"));
    EXPECT_EQ(gradient->UIGradient()->color1, blue);
    EXPECT_EQ(gradient->UIGradient()->color2, red);
    gradient->_key2 = "no_such_colour";
    // White marks the first colour before the theme change. _key1 is still valid, so white
    // surviving shows that one unknown key holds back both colours.
    gradient->UIGradient()->color1 = Color::White();
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(gradient->UIGradient()->color1, Color::White());

    glow = circle->GetNode()->AddComponent<DailyThemedMeshEffectColor>();
    glow->ColorKeyTop = "QuilRed";
    glow->ColorKeyBottom = "QuilBlue";
    glow->Initialize();
    glow->Reapply();
    EXPECT_EQ(circle->TopColor, red);
    EXPECT_EQ(circle->BottomColor, blue);

    const std::vector<std::string> options = DailyThemedGradient::GetOptions();
    EXPECT_EQ(options.front(), "None");
    EXPECT_THAT(options, Contains("QuilBlue"));
    EXPECT_EQ(options.back(), "dc_win_elevated_button_text");
}

TEST_F(DecorationsTest, CornersCrossToAnotherCanvasMirroredInArabicWithAPositiveSize) {
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    Node* rect = Node::Create("Rect");
    // The rectangle is placed by world points taken from the camera, so its corners are known in
    // viewport terms: (0, 0.5) and (0.2, 0.75).
    rect->SetOffsets(camera->ViewportToWorldPoint({0, 0.5f}), camera->ViewportToWorldPoint({0.2f, 0.75f}));

    const auto plain = DailyChallengeUiUtils::GetRectCorners(*rect, camera, false);
    const auto arabic = DailyChallengeUiUtils::GetRectCorners(*rect, camera, true);
    EXPECT_NEAR(plain[0].x, 0, 1e-4f);
    EXPECT_NEAR(arabic[0].x, 1, 1e-4f);
    // Mirroring replaces x by 1 - x and keeps the corner order, so 0 and 0.2 become 1 and 0.8, and
    // the first corner ends up on the right.
    EXPECT_NEAR(arabic[1].x, 0.8f, 1e-4f);
    EXPECT_THAT(DailyChallengeUiUtils::GetRectCorners(*rect, nullptr, true), ElementsAre(Vec2(1, 0), Vec2(1, 0)));

    const struct {
        std::array<Vec2, 2> corners;
        Vec2 position;
    } cases[] = {{plain, {-40, 25}}, {arabic, {40, 25}}};
    // On a 100 by 200 canvas the size is 0.2 * 100 = 20 by 0.25 * 200 = 50. The position is the
    // centre measured from the canvas middle: (0.1 - 0.5) * 100 = -40 and (0.625 - 0.5) * 200 =
    // 25. The mirrored centre is 0.9, giving +40, and the size must stay positive although its
    // corners run right to left.
    for (const auto& [corners, position] : cases) {
        Vec2 at, size;
        DailyChallengeUiUtils::SetRectByCorners(corners[0], corners[1], at, size, {100, 200});
        EXPECT_NEAR(at.x, position.x, 1e-3f);
        EXPECT_NEAR(at.y, position.y, 1e-3f);
        EXPECT_NEAR(size.x, 20, 1e-3f);
        EXPECT_NEAR(size.y, 50, 1e-3f);
    }
}

}  // namespace
}  // namespace veltrix::daily_challenge
