/*
 * Checks how the field turns grid cells into local positions and how the dot and line views turn
 * their items into mesh vertices. Configuration comes from the shared TestContext, so a test binds
 * its own values there before it adds the view that is to read them. The mesh's Version shows
 * whether a rebuild took place: tests store it, change an item, run frames and compare.
 */
#include "board_view/field/LineRendererView.h"
#include "game_data/config/ConfigGroups.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board_view {
namespace {

using testing::ElementsAre;
using FieldTest = test::FieldFixture;

template <class T>
std::vector<T> Copy(std::span<const T> items) {
    return {items.begin(), items.end()};
}

// A cell lies at x = column - (width - 1) / 2 and y = (height - 1) / 2 - row, so cell (1, 2) of a
// grid 2 wide and 3 high lands at (0.5, -1).
TEST_F(FieldTest, CellsAreCentredWithRowZeroOnTopAndTheConfiguredDensityIsReadOnce) {
    EXPECT_EQ(Field().GridToLocal({0, 0}, 1, 1), Vec2(0, 0));
    EXPECT_EQ(Field().GridToLocal({0, 0}, 2, 3), Vec2(-0.5f, 1));
    EXPECT_EQ(Field().GridToLocal(0.5f, 1, 2, 3), Vec2(0, 0));

    test::TestContext::Get().BindNew<game_data::ConfigGroups>(R"({"appearance": {"field_density": 80}})");
    // Field() has answered before the new binding and keeps its scale of 1. The view added after
    // it reads 80 and scales by 100 / 80 = 1.25, which turns 0.5 into 0.625.
    EXPECT_EQ(Field().GridToLocal({1, 2}, 2, 3), Vec2(0.5f, -1));
    EXPECT_EQ(AddView<FieldPointsParameters>().GridToLocal({1, 2}, 2, 3), Vec2(0.625f, -1.25f));
}

TEST_F(FieldTest, AnUnreadableConfigurationFallsBackAndIsReportedOnceByEachComponent) {
    test::TestContext::Get().BindLazy<game_data::ConfigGroups>(
        []() -> std::shared_ptr<game_data::ConfigGroups> { throw std::runtime_error("not ready"); });
    ClearEvents();
    // Two views with two reads each ask for a value four times but report it twice: after its
    // first failure a view keeps the fallback and stays quiet.
    for (int i = 0; i < 2; ++i) {
        const auto& field = AddView<FieldPointsParameters>();
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(field.DensityScale(), 1);
            EXPECT_EQ(field.LineWidthRelative(), 0.2f);
        }
    }
    auto& arrows = AddView<ArrowRendererView>();
    arrows.SetSettings({});
    EXPECT_NEAR(arrows.HeadStandOut(), 0.222f, 1e-4) << "the default head";

    std::vector<std::string> messages;
    for (const desktop::AnalyticsEvent& failure : HandledFailures()) {
        EXPECT_EQ(failure.Param("reason"), "invalid_usage");
        messages.push_back(failure.Param("message"));
    }
    EXPECT_THAT(messages, ElementsAre(testing::StartsWith("density read failed: "),
                                      testing::StartsWith("arrow_line_thickness read failed: "),
                                      testing::StartsWith("density read failed: "),
                                      testing::StartsWith("arrow_line_thickness read failed: "),
                                      testing::StartsWith("arrow_head_type read failed: ")));
}

TEST_F(FieldTest, OnlyVisibleDotsAreDrawnAndOnlyRealChangesRebuildThem) {
    auto& view = AddView<DotsRenderView>();
    DotController* hidden = view.AddDot({{0, 0}, {0, 0}, 1, Color::Black(), false});
    view.AddDot({{1, 0}, {5, 0}, 0, Color::Black(), true});
    DotController* shown = view.AddDot({{2, 0}, {10, 0}, 1, Color::Black(), true});
    RunFrames();
    // A dot that does not show keeps its place as a quad of no size.
    EXPECT_THAT(Copy(view.GetMesh().Vertices()),
                ElementsAre(Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(5, 0), Vec2(5, 0), Vec2(5, 0), Vec2(5, 0),
                            Vec2(9, -1), Vec2(11, -1), Vec2(9, 1), Vec2(11, 1)));
    // Each dot owns four vertices, shown or not, so the third dot's quad starts at vertex 8.
    EXPECT_THAT(Copy(view.GetMesh().Indices().last(6)), ElementsAre(8, 9, 10, 10, 9, 11));

    const uint32_t version = view.GetMesh().Version();
    shown->SetPosition({10, 0});
    shown->SetRadius(1);
    shown->SetColor(Color::Black());
    RunFrames();
    EXPECT_EQ(view.GetMesh().Version(), version);
    shown->SetEnabled(true);
    RunFrames();
    EXPECT_NE(view.GetMesh().Version(), version) << "switching a dot on counts as a change even when it is on";

    const uint32_t enabledVersion = view.GetMesh().Version();
    hidden->SetEnabled(true);
    // The setter itself leaves the mesh alone; the rebuild comes with the next frame.
    EXPECT_EQ(view.GetMesh().Version(), enabledVersion);
    RunFrames();
    EXPECT_THAT(Copy(view.GetMesh().Vertices().first(4)), ElementsAre(Vec2(-1), Vec2(1, -1), Vec2(-1, 1), Vec2(1)));
    EXPECT_EQ(view.GetMesh().Vertices().size(), 12u);
}

TEST_F(FieldTest, LinesKeepTheirOrderAndFallBackToTheDefaultWidth) {
    // The provider's 2.0 multiplies line widths, both a line's own and the global one.
    test::TestContext::Get().BindNew<LineParamsProvider>(2.0f);
    auto& view = AddView<LineRendererView>();
    const auto add = [&](Vec2 from, Vec2 to) {
        return view.AddLine(std::make_shared<LineModel>(from, to, 1, Color::Black()));
    };
    // A negative width selects the global one set below: 0.5 * 2 = 1, which puts this line's edges
    // at -0.5 and 0.5. The controller is a temporary, yet the change lasts because it acts on the
    // shared model.
    add({0, 0}, {4, 0}).SetWidth(-1);
    const LineController middle = add({0, 5}, {4, 5});
    const LineController point = add({9, 9}, {9, 9});
    view.SetGlobalParameters(0.5f);
    view.RemoveLine(middle.Model());
    EXPECT_THAT(Copy(view.GetMesh().Vertices()),
                ElementsAre(Vec2(0, -0.5f), Vec2(0, 0.5f), Vec2(4, -0.5f), Vec2(4, 0.5f)));

    // Without length the line added no vertices. Now it follows the first line's four, so vertex 4
    // is its own, and its width of 1 * 2 puts that edge 1 unit to the side of x = 9.
    point.SetTo({9, 10});
    RunFrames();
    EXPECT_EQ(view.GetMesh().Vertices()[4], Vec2(10, 9));
    const uint32_t version = view.GetMesh().Version();
    point.SetEnabled(true);
    point.AnimateAppear();
    RunFrames();
    EXPECT_EQ(view.GetMesh().Version(), version) << "unlike a dot, a line that is on already is left alone";
    EXPECT_EQ(point.GetColor(), Color::Black());

    view.Clear();
    EXPECT_FALSE(view.GetMesh().IsDrawable());
    EXPECT_THROW(view.AddLine(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace veltrix::board_view
