/*
 * Draws the arrows of an ArrowStage and samples single pixels, and where a pixel says too little
 * counts the vertices and indices of the meshes. Shoot renders a frame into picture and At reads
 * from that picture, so a changed arrow must be shot again before it is sampled. The expected
 * counts follow from the number of bands, caps, fans and corner segments, so a change in how
 * finely a shape is divided changes them too. The rest covers the life of the hint glow, the head
 * shapes, the room kept in the joined buffers and the camera's framing.
 */
#include <fstream>

#include <unistd.h>

#include "board_view/arrows/ArrowHintGlowEffect.h"
#include "board_view/arrows/mesh/ArrowHeadShapeFactory.h"
#include "board_view/arrows/mesh/HintGlowGeometry.h"
#include "board_view/arrows/mesh/JoinedGeometry.h"
#include "board_view/arrows/mesh/RoundedTriangleArrowHead.h"
#include "engine/base/Log.h"
#include "game_data/config/ConfigGroups.h"
#include "support/board_view/ArrowStage.h"
#include "support/core/TestContext.h"
#include "support/engine/RenderTest.h"

namespace veltrix::board_view {
namespace {

using test::IsColor;

constexpr Color kInk = Color::Hex(0x051242);

/// Shows the board from (-1, -9) to (9, 1), at 40 pixels a cell.
struct ArrowDrawingTest : test::RenderTest, test::ArrowStage {
    ArrowDrawingTest() {
        SetScreen(400, 400);
        camera->GetNode()->SetLocalPosition({4, -4});
    }

    void Shoot() { picture = RenderFrame(); }
    // Takes cell coordinates, where y grows downwards, so y is negated for the world. The colour
    // comes from the last Shoot, not from the present state.
    Color32 At(float cellX, float cellY) const { return picture.At(camera->WorldToScreenPoint({cellX, -cellY})); }

    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    test::Picture picture;
};

TEST_F(ArrowDrawingTest, DrawsRibbonRoundedCornerAndHeadAndForgetsWhatIsGone) {
    ArrowController& bent = Add({{0, 0}, {3, 0}, {3, 2}});
    ArrowController& other = Add({{0, 4}, {3, 4}});
    Shoot();
    EXPECT_THAT(At(1.5f, 0), IsColor(kInk));
    EXPECT_THAT(At(1.5f, 0.14f), IsColor(Color::White()));
    EXPECT_THAT(At(3, 0), IsColor(kInk));
    // This point lies about 0.127 from the turn. A rounded corner leaves it white; a square one on
    // a ribbon of half width 0.1 would cover it.
    EXPECT_THAT(At(3.09f, -0.09f), IsColor(Color::White()));
    // The point is 0.2 beside the line, where the ribbon is already white at 0.14, so only the
    // wider head can colour it.
    EXPECT_THAT(At(3.2f, 1.72f), IsColor(kInk));
    // The lowest part is the side of the head in row 4, 0.31 below its axis at -4; the bent arrow
    // ends far higher.
    EXPECT_NEAR(View().GetLowestPartOfMesh().y, -4.31f, 0.01f);

    // Hiding and removing are separate ways out of the mesh, so each arrow takes one of them.
    bent.SetHidden(true);
    View().RemoveArrow(other.Model());
    Shoot();
    EXPECT_THAT(At(1.5f, 0), IsColor(Color::White()));
    EXPECT_THAT(At(1.5f, 4), IsColor(Color::White()));
}

TEST_F(ArrowDrawingTest, AFlyingArrowIsRedrawnAloneAndTheOthersStay) {
    Add({{0, 0}, {2, 0}});
    ArrowModel& flying = Add({{0, 2}, {2, 2}}).Model();
    Add({{0, 4}, {2, 4}});
    Shoot();
    const size_t vertCount = View().GetRenderer()->GetMesh()->Vertices().size();
    // Also checks that the flying arrow has left its resting place in row 2, besides the two
    // neighbours being intact.
    const auto expectNeighbours = [&](const char* when) {
        EXPECT_THAT(At(1, 0), IsColor(kInk)) << when;
        EXPECT_THAT(At(1, 4), IsColor(kInk)) << when;
        EXPECT_THAT(At(1, 2), IsColor(Color::White())) << when;
    };

    // The arrow now spans x from 3 to 5, so its middle is at 4. It still has the same shape and
    // needs the same number of vertices.
    flying.SetDistance(3);
    Shoot();
    expectNeighbours("slid");
    EXPECT_THAT(At(4, 2), IsColor(kInk));
    EXPECT_EQ(View().GetRenderer()->GetMesh()->Vertices().size(), vertCount) << "rewritten in place";

    // A bend needs more room than a straight arrow was given.
    flying.SetLaunchFlightPath({{2, -2}, {3, -2}, {3, -8}});
    // The tail is at (2, -2). One cell of the body leads to the bend at (3, -2) and the other down
    // to (3, -3), so cell (3, 2.5) is covered and (5, 2), where the last picture had the head, is
    // free.
    flying.SetDistance(2);
    Shoot();
    expectNeighbours("bent");
    EXPECT_THAT(At(3, 2.5f), IsColor(kInk));
    EXPECT_THAT(At(5, 2), IsColor(Color::White()));

    flying.SetHidden(true);
    Shoot();
    expectNeighbours("hidden");
    EXPECT_THAT(At(3, 2.5f), IsColor(Color::White()));
}

// The colours change over at x = 2, the middle of the four cells. A flip swaps head and tail, yet
// the picture has to stay the same, so one set of samples serves both passes.
TEST_F(ArrowDrawingTest, TwoSidedHalvesKeepTheirPlacesThroughAFlip) {
    ArrowController& arrow = Add({{0, 0}, {4, 0}}, 3, true);
    for (int flips = 0; flips < 2; ++flips) {
        Shoot();
        // 0.2 beside the axis is wider than the ribbon, so this hits the head drawn at the tail
        // end of a two-sided arrow.
        EXPECT_THAT(At(0.28f, 0.2f), IsColor(Color::Hex(0xFF8A00)));
        EXPECT_THAT(At(1.8f, 0), IsColor(Color::Hex(0xFF8A00)));
        EXPECT_THAT(At(2.2f, 0), IsColor(Color::Hex(0x713BCE)));
        arrow.FlipDirection();
    }
    arrow.SetState(ArrowState::Hint);
    Shoot();
    EXPECT_THAT(At(1, 0), IsColor(Color::Hex(0x2E86ED)));
}

TEST_F(ArrowDrawingTest, NothingIsDrawnAcrossAJump) {
    ArrowController& arrow = AddRuns({{{0, 1}, {0, 0}, {2, 0}}, {{5, 0}, {8, 0}}}, 1, true);
    const auto expectGap = [&](const char* when) {
        Shoot();
        // Makes sure that there is an arrow in the picture at all; an empty one would pass the
        // search for white below.
        EXPECT_NE(At(1.05f, 0), Color32(Color::White())) << when;
        // Steps of a twentieth of a cell, two pixels, leave no room for a line drawn between the
        // runs. It starts a little beyond 2, clear of the edge of the ribbon's end.
        for (float x = 2.03f; x < 5; x += 0.05f) ASSERT_THAT(At(x, 0), IsColor(Color::White())) << when << " " << x;
    };
    arrow.FlipDirection();
    expectGap("flipped");
    arrow.FlipDirection();
    arrow.SetState(ArrowState::Mistake);
    expectGap("dashed");
    // A white spot inside the first run is the space between two dashes, so the arrow really was
    // drawn dashed.
    EXPECT_THAT(At(1.3f, 0), IsColor(Color::White()));

    arrow.SetState(ArrowState::Hint);
    ArrowHintGlowEffect::Create(arrow, View());
    RunFor(0.18);
    expectGap("glowing");
    // 0.15 off the axis lies outside the ribbon, so the colour is the glow's own, give or take 6.
    EXPECT_THAT(At(1, 0.15f), IsColor(ArrowHintGlowSettings().glowColor, 6));
}

TEST_F(ArrowDrawingTest, HeadIsCutFlatAtAPortalMouth) {
    ArrowModel& model = Add({{0, 0}, {2, 0}}).Model();
    // The break at index 2 says that (4, -5) is reached by a jump from (4, 0), the mouth of the
    // portal.
    model.SetLaunchFlightPath({{2, 0}, {4, 0}, {4, -5}, {204, -5}}, {2});
    model.SetDistance(1.9f);
    RunFrames();
    // After 1.9 cells the path's front is at x = 3.9, but nothing is drawn beyond 3.76, short of
    // the mouth at 4.
    EXPECT_NEAR(View().GetRenderer()->LocalBounds().Max().x, 3.76f, 1e-4);
}

TEST_F(ArrowDrawingTest, GlowRoundsOnlyTheOuterSideOfATurnInStepsOfAboutThirtyDegrees) {
    const auto turned = [](float degrees) { return Vec2(2, 0) + Rotated({2, 0}, degrees); };
    // Two bands a segment, a half disc of 8 steps at each end, and a fan at each real turn.
    const struct {
        float turn;
        size_t vertices;
        size_t indices;
    } cases[] = {{0, 28, 60}, {0.000001f, 36, 72}, {15, 39, 75}, {45, 40, 78}, {90, 41, 81}};
    const MeshPtr mesh = Mesh::Create("Glow");
    // One segment has 2 bands of 4 vertices and 2 caps of 1 + 9, which makes 28, and 2·6 + 2·8·3 =
    // 60 indices. A second segment adds 8 and 12. A fan of n steps adds n + 2 and 3n: at 45° two
    // steps give 36 + 4 = 40 and 72 + 6 = 78. The tiniest turn has a second segment but no fan.
    for (const auto& [turn, vertices, indices] : cases) {
        const Polyline path = turn == 0 ? Polyline{{{0, 0}, {2, 0}}} : Polyline{{{0, 0}, {2, 0}, turned(turn)}};
        BuildHintGlowMesh({.path = path, .halfWidth = 0.1f, .glowWidth = 0.2f}, *mesh);
        EXPECT_EQ(mesh->Vertices().size(), vertices) << turn;
        EXPECT_EQ(mesh->Indices().size(), indices) << turn;
    }

    // Searches the mesh as the loop left it, so the right angle has to remain the last case.
    const auto hasVertexNear = [&](Vec2 point) {
        return std::ranges::any_of(mesh->Vertices(),
                                   [point](Vec2 vertex) { return glm::distance(vertex, point) < 1e-3f; });
    };
    // The right angle's fan has spokes every 30°.
    const Vec2 spoke = 0.3f * Vec2(0.5f, std::sqrt(0.75f));
    EXPECT_TRUE(hasVertexNear({2 + spoke.x, -spoke.y})) << "outside a left turn";
    EXPECT_FALSE(hasVertexNear({2 - spoke.x, spoke.y})) << "inside it";
}

TEST_F(ArrowDrawingTest, GlowHugsTheHeadFromItsAxisOutAndRoundsEachOfItsCorners) {
    const Vec2 head[] = {{1, 0}, {0, 1}, {0, -1}};
    const MeshPtr mesh = Mesh::Create("Glow");
    BuildHintGlowMesh({.path = Polyline{{{-2, 0}, {0, 0}}}, .halfWidth = 0.1f, .glowWidth = 0.2f, .headOutline = head},
                      *mesh);
    // The body's bands and tail cap (18, 36); for each head edge a fill and a rim band (24, 36); fans of 3, 4 and 4
    // steps at the corners (17, 33); no cap at the head.
    EXPECT_EQ(mesh->Vertices().size(), 59u);
    // The outline turns by 90° at the tip, which gets 3 steps, and by 135° at each of the other
    // corners, which get 4 of about 34°.
    EXPECT_EQ(mesh->Indices().size(), 105u);

    // Every fan starts from the core's value at its corner, as the body's fans do.
    for (const Vec2& corner : {head[1], head[2]}) {
        bool hasHub = false;
        for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
            // A vertex at the corner is not enough: other parts of the mesh may meet there with
            // another coordinate. The hub has to carry 0, the value of the core.
            hasHub |= glm::distance(mesh->Vertices()[i], corner) < 1e-4f && mesh->Uvs()[i].x == 0;
        }
        EXPECT_TRUE(hasHub) << corner.y;
    }
}

TEST_F(ArrowDrawingTest, JoinedBuffersDoubleOrTakeWhatIsNeededAndSaySo) {
    std::vector<std::string> warnings;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    JoinedGeometry joined;
    joined.Begin(23'000, 57'000);
    // One vertex more than fits doubles the room, from 23000 to 46000. Vertices and colours grow
    // together; the indices still fit.
    joined.Begin(23'001, 57'000);
    // Doubling 46000 gives 92000, too little for 100000, and doubling 57000 gives 114000, one
    // short. In both cases the buffer takes exactly what is asked for.
    joined.Begin(100'000, 114'001);
    EXPECT_THAT(warnings, testing::ElementsAre("[ArrowRendererView] Mesh Verts growing to 46000",
                                               "[ArrowRendererView] Mesh Colors growing to 46000",
                                               "[ArrowRendererView] Mesh Verts growing to 100000",
                                               "[ArrowRendererView] Mesh Colors growing to 100000",
                                               "[ArrowRendererView] Mesh Indices growing to 114001"));
}

TEST_F(ArrowDrawingTest, JoinedBuffersTakeMemoryOnlyForWhatALevelNeeds) {
    // The first two numbers in statm are the total and the resident size, both in pages, hence the
    // factor of the page size.
    const auto residentBytes = [] {
        long pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * sysconf(_SC_PAGESIZE);
    };
    // A first level's arrows; the room kept for the default counts is 780 KB, which filled would all be resident.
    // Four of them, so that what the allocator and the sanitizer touch of their own stays well below the 3 MB
    // that filled room would take.
    constexpr int kCount = 4;
    const long before = residentBytes();
    std::vector<std::unique_ptr<JoinedGeometry>> joined;
    // The vector keeps all four alive until the measurement, so none can reuse memory given back
    // by another.
    for (int i = 0; i < kCount; ++i) joined.emplace_back(std::make_unique<JoinedGeometry>())->Begin(420, 1005);
    EXPECT_LT(residentBytes() - before, 1500 * 1024);
}

TEST_F(ArrowDrawingTest, GlowEndsWithItsBlinkTheHintOrALaunch) {
    ArrowController& arrow = Add({{0, 0}, {2, 0}});
    // The launch comes last, as it leaves the arrow in flight; after the other two it can simply
    // be put back into the hint state.
    const std::function<void()> endings[] = {
        [&] { RunFor(0.75); },
        [&] { arrow.SetState(ArrowState::Default); },
        [&] { arrow.LaunchArrow(true, {.stopDistance = 5}); },
    };
    for (const auto& end : endings) {
        arrow.SetState(ArrowState::Hint);
        const Ref glow = ArrowHintGlowEffect::Create(arrow, View());
        RunFor(0.1);
        // The glow has to be alive after a tenth of a second, or its end would prove nothing about
        // the ending under test.
        ASSERT_TRUE(glow);
        end();
        RunFrames();
        EXPECT_FALSE(glow);
    }
}

TEST_F(ArrowDrawingTest, AGlowThatOutlivesItsMeshTakesTheDefaultWidthAndRoundsBothEnds) {
    auto* elsewhere = AddView<ArrowRendererView>();
    // Built by hand, because Add would put the arrow into the stage's own view, and here the view
    // has to be destroyed while the arrow lives on.
    const ArrowControllerPtr arrow = elsewhere->AddArrow(std::make_shared<ArrowModel>(
        0, std::vector<ArrowPathChunk>{{{Dot({0, 0}), Dot({2, 0})}, {Dot({0, 0}), Dot({1, 0}), Dot({2, 0})}}}));
    arrow->SetState(ArrowState::Hint);
    auto* glow = Node::Create("Glow")->AddComponent<ArrowHintGlowEffect>();
    glow->Attach(*arrow, *elsewhere);
    DestroyImmediate(elsewhere->GetNode());
    RunFrames();
    const Mesh& mesh = *glow->GetNode()->Find("ArrowHintGlow_Renderer")->GetComponent<MeshRenderer>()->GetMesh();
    // The count of a single straight segment with a cap at each end, as worked out for the turns
    // above, so no head outline is left in it. The row lies at y = 0, so the 0.3 below is the
    // glow's full half width.
    EXPECT_EQ(mesh.Vertices().size(), 28u);
    EXPECT_NEAR(std::ranges::max(mesh.Vertices(), {}, [](Vec2 vertex) { return vertex.y; }).y, 0.3f, 1e-4);
}

TEST_F(ArrowDrawingTest, HeadFollowsTheConfiguration) {
    EXPECT_NEAR(View().HeadStandOut(), 0.222f, 1e-4);
    test::TestContext::Get().Bind(
        std::make_shared<game_data::ConfigGroups>(R"({"appearance": {"arrow_head_type": 2}})"));
    View().SetSettings({.roundSegments = 4});
    EXPECT_NEAR(View().HeadStandOut(), 0.3257f, 1e-4);

    std::vector<Vec2> outline;
    View().FillArrowHeadBoundary(Add({{0, 0}, {2, 0}}).Model(), outline);
    EXPECT_EQ(outline.size(), 16u);

    // A type that the factory does not know still has to give a usable head, not null.
    const auto unknown = ArrowHeadShapeFactory::Create(game_data::ArrowHeadType{9});
    unknown->RebuildTemplate(View().FieldPoints(), 1, 0);
    EXPECT_FLOAT_EQ(unknown->HalfWidth(), 0.35f);
    // Each of the three rounded corners takes one point more than its segments; none draw as one.
    const ArrowModel& model = Add({{0, 2}, {2, 2}}).Model();
    for (const auto& [segments, points] : {std::pair(0, 6u), {1, 6u}, {4, 15u}}) {
        unknown->RebuildTemplate(View().FieldPoints(), 1, segments);
        // The same vector serves all passes, so the exact size also shows that the boundary
        // replaces the old points instead of adding to them.
        unknown->FillBoundary(model, outline);
        EXPECT_EQ(outline.size(), points) << segments;
    }

    using Proportions = RoundedTriangleArrowHead::Proportions;
    const Proportions heads[] = {{14, 14, -7, 0.064f, 0.064f, 0}, {18, 14, -7, 0.07f, 0.07f, 0},
                                 {21, 13, -5, 0.06f, 0.12f, 4},   {18, 11, -1, 0.06f, 0.05f, 7},
                                 {12, 11, -3, 0.06f, 0.06f, 0},   {15, 17, -6, 0.07f, 0.07f, 0}};
    // Type 6 lies past the end of the table and wraps to entry 0, the proportions it shares with
    // type 0.
    for (int type = 0; type < 7; ++type) {
        const auto head = ArrowHeadShapeFactory::Create(game_data::ArrowHeadType{type});
        // The cast is unchecked, so every type the factory makes here must be a
        // RoundedTriangleArrowHead.
        EXPECT_EQ(static_cast<const RoundedTriangleArrowHead&>(*head).GetProportions(), heads[type % 6]) << type;
    }
}

TEST_F(ArrowDrawingTest, WinStateFramesTheLevelAsItStarted) {
    ArrowModel& model = Add({{5, 5}, {6, 5}}).Model();
    // From here on the arrow counts as lying from (0, 0) to (4, 0), whatever cells it stands on or
    // how far it has flown.
    model.InheritLevelStartGeometry({{0, 0}, {4, 0}});
    model.SetDistance(50);
    View().PrepareWinState(*camera, std::vector<Vec2>{{2, -20}});
    // With the extra point the frame covers x from 0 to 4 and y from -20 to 0. Half the height is
    // 10, plus a margin of 0.5, and the centre is (2, -10).
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.5f);
    EXPECT_EQ(camera->GetNode()->LocalPosition(), Vec2(2, -10));
    EXPECT_EQ(model.OriginalLength(), 4);
    EXPECT_EQ(model.Length(), 0);
}

TEST_F(ArrowDrawingTest, AForcedRebuildDrawsAtOnceAndHalfTheWayLeavesJumpsOut) {
    Add({{0, 0}, {2, 0}});
    EXPECT_TRUE(View().GetRenderer()->GetMesh()->Vertices().empty());
    View().ForceRebuildMesh();
    EXPECT_FALSE(View().GetRenderer()->GetMesh()->Vertices().empty()) << "drawn before any frame";
    // The two runs of 2 make 4 and half of that is 2; counting the jump of 5 would give 4.5.
    EXPECT_FLOAT_EQ(ArrowRendererView::HalfPathLength({{{0, 0}, {2, 0}, {2, 5}, {4, 5}}, {2}}), 2);
}

TEST_F(ArrowDrawingTest, CopiesOfAnArrowAreCentredOnIt) {
    const ArrowModel& model = Add({{0, 2}, {4, 2}}).Model();
    // Before the first frame the arrow has no geometry to copy, so the result is null.
    EXPECT_EQ(View().CreateArrowMeshRenderer(model), nullptr);
    RunFrames();
    // Each edge is a line of two indices, and 8 + 6 + 2 + 21 = 37 edges.
    EXPECT_NEAR(View().CreateArrowMeshRenderer(model)->GetNode()->LocalPosition().y, -2, 1e-4);
    // The ribbon's two quads have 8 edges, the cap 6 and its 2 radii, and the head 21.
    EXPECT_EQ(View().CreateArrowEdgeMeshRenderer(model)->GetMesh()->Indices().size(), 2u * 37);
}

}  // namespace
}  // namespace veltrix::board_view
