/*
 * Takes the link between the tails of two arrows through flight, snapping, bouncing and erasing. A
 * test tells BindedArrowsRendererView which arrow to follow or wipe, lets frames move the arrows,
 * and then reads the link's parts by their node paths. The arrow models are checked as well,
 * because the link also sets their tail extension and visual offset and has to put both back to
 * zero.
 */
#include "board_view/links/BindedArrowLinkView.h"
#include "board_view/links/BindedArrowsRendererView.h"
#include "board_view/particles/MechanicParticlesPool.h"
#include "engine/scene/Time.h"
#include "support/board_view/ArrowStage.h"
#include "support/engine/EngineTest.h"

namespace veltrix::board_view {
namespace {

/// Two arrows, tail to tail; the right one turns down after a cell.
struct BindedArrowLinksTest : test::EngineTest, test::ArrowStage {
    BindedArrowLinksTest() {
        MechanicParticlesPool::EnsureCreated();
        // The pair with a null arrow yields no link, which is why the tests count one.
        const BindedArrowsRendererView::ArrowPair pairs[] = {{&left, &right}, {&left, nullptr}};
        links.SetLinks(pairs, 1, 1);
        view = content->GetComponentInChildren<BindedArrowLinkView>();
        view->SetMaxStretch(6);
    }

    Node& Part(std::string_view path) const { return *view->GetNode()->Find(path); }

    ArrowController& left = Add({{0, 0}, {-3, 0}});
    ArrowController& right = Add({{1, 0}, {2, 0}, {2, 3}});
    BindedArrowsRendererView& links = *AddView<BindedArrowsRendererView>();
    // Turns false once the link's view is destroyed, so a test can hold it past the end of the
    // link.
    Ref<BindedArrowLinkView> view;
};

TEST_F(BindedArrowLinksTest, FollowsTheTailsRoundBendsThenSnapsAndGoes) {
    EXPECT_EQ(links.LinkCount(), 1);
    EXPECT_EQ(view->GetNode()->LocalPosition(), Vec2(0.5f, 0));
    // The tails are 1 apart, and each arrow grows by half of what the middle gap leaves: a gap of
    // 0.4 would give 0.3 each.
    EXPECT_FLOAT_EQ(left.Model().TailVisualExtension(), (1 - view->MiddleGap()) / 2);
    const float behindTail = 1 - Part("Magnets/MagnetB").Position().x;

    links.StartFollowing(left);
    left.LaunchArrow();
    right.LaunchArrow();
    std::optional<float> appeared;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        if (!appeared && Part("Arc").GetComponent<Renderer>()->IsEnabled()) appeared = Time::Now();
    }
    EXPECT_FALSE(view->HasBentArcPath());
    EXPECT_TRUE(Part("Arc").GetComponent<Renderer>()->IsEnabled());
    ASSERT_TRUE(appeared);
    EXPECT_FLOAT_EQ(view->ConnectedSince(), *appeared) << "the frame the arc appeared";

    RunFrames(6);
    EXPECT_TRUE(Part("ArcPath").GetComponent<Renderer>()->IsEnabled());
    // The magnet trails the tail by behindTail along the arrow's path, and the bend lies 1 beyond
    // the start. Past the bend it has therefore gone down by Distance - behindTail - 1: with 0.3
    // and a distance of 2, y is -0.7.
    EXPECT_NEAR(Part("Magnets/MagnetB").Position().y, 1 + behindTail - right.Model().Distance(), 1e-3);
    EXPECT_FALSE(view->IsBroken());

    RunFrames(3);
    EXPECT_TRUE(view->IsBroken());
    EXPECT_GE(Part("Particles").ChildCount(), 2);
    RunFor(3);
    EXPECT_FALSE(view);
    EXPECT_EQ(left.Model().TailVisualExtension(), 0);
}

TEST_F(BindedArrowLinksTest, BounceNeverSnapsAndEndsInAWobble) {
    links.StartMistakeFollowing(left);
    left.PlayArrowCollision(9).OnComplete({this, [this] { links.FinishMistakeFollowing(left); }});
    ASSERT_TRUE(RunUntil([&] { return view->IsAnimatingMistake(); }, 0.5));
    RunFrames(3);
    // The arrows are pushed towards each other, left to the right and right to the left, before
    // both settle.
    EXPECT_GT(left.Model().VisualOffset().x, 0.03f);
    EXPECT_LT(right.Model().VisualOffset().x, -0.03f);
    RunFor(0.2);
    EXPECT_EQ(left.Model().VisualOffset(), Vec2(0));
    EXPECT_FALSE(view->IsBroken());
    EXPECT_FALSE(Part("Arc").GetComponent<Renderer>()->IsEnabled());
}

TEST_F(BindedArrowLinksTest, ABounceFollowedForMoreThanASecondEndsWithoutAClash) {
    links.StartMistakeFollowing(left);
    RunFor(1.1);
    links.FinishMistakeFollowing(left);
    RunFrames();
    EXPECT_FALSE(view->IsAnimatingMistake());
    EXPECT_EQ(left.Model().VisualOffset(), Vec2(0));
    EXPECT_EQ(links.LinkCount(), 1);
}

TEST_F(BindedArrowLinksTest, FadesBehindTheEraserAndGoesWithTheArrow) {
    // The state decides what the end of the wipe does. A solved arrow takes its link along, while
    // the link of an unsolved one gets its alpha back, as the next test shows.
    left.SetState(ArrowState::Solved);
    links.StartEraseWipe(left, {-0.5f, 0}, {1.5f, 0}, 0.4f);
    // Half of the 0.4 s brings the eraser halfway from -0.5 to 1.5, to x = 0.5, which lies between
    // the two magnets.
    RunFrame(0.2f);
    EXPECT_LT(Part("Magnets/MagnetA").GetComponent<SpriteRenderer>()->GetColor().a, 0.1f);
    EXPECT_GT(Part("Magnets/MagnetB").GetComponent<SpriteRenderer>()->GetColor().a, 0.9f);
    RunFor(0.25);
    EXPECT_EQ(links.LinkCount(), 0);
    EXPECT_EQ(right.Model().TailVisualExtension(), 0);
}

TEST_F(BindedArrowLinksTest, AWipeThatEndsAtOnceRestoresTheLinkAndStopsTheOneBeforeIt) {
    SpriteRenderer& magnet = *Part("Magnets/MagnetA").GetComponent<SpriteRenderer>();
    const float alpha = magnet.GetColor().a;
    links.StartEraseWipe(left, {-0.5f, 0}, {1.5f, 0}, 0.4f);
    RunFrame(0.2f);
    ASSERT_LT(magnet.GetColor().a, 0.1f);
    links.StartEraseWipe(left, {-0.5f, 0}, {1.5f, 0}, 0);
    EXPECT_EQ(magnet.GetColor().a, alpha);
    RunFrame(0.1f);
    EXPECT_EQ(magnet.GetColor().a, alpha) << "the first wipe goes on no more";
    EXPECT_EQ(links.LinkCount(), 1);
}

TEST_F(BindedArrowLinksTest, GivesEachArrowsMagnetInTheWorldAndLayersEverythingBeneathIt) {
    // The checks below hold for this order alone: true asks for the first arrow's end, which is
    // magnet A as long as A counts as first.
    ASSERT_TRUE(view->IsFirstEndA()) << "end A lies left of end B";
    EXPECT_EQ(view->GetEndWorldPosition(true), Part("Magnets/MagnetA").Position());
    EXPECT_EQ(view->GetEndWorldPosition(false), Part("Magnets/MagnetB").Position());
    BindedArrowLinkView::SetLayerRecursively(*view->GetNode(), 3);
    EXPECT_EQ(view->GetNode()->Layer(), 3);
    EXPECT_EQ(Part("Magnets/MagnetB").Layer(), 3);
}

TEST(ArcPathTest, KeepsOnlyBendsAndJumpsAndSpansNoJump) {
    ArcPath path;
    path.Set({{{0, 0}, {1, 0}, {1, 0}, {3, 0}}});
    EXPECT_FALSE(path.IsBent());
    // The 3 marks a jump into point 3, from (2, 0) to (5, 0). Both ends of the jump stay although
    // they lie on a straight line, (1, 0) is dropped, and the jump's index moves to 2.
    path.Set({{{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 0}, {6, 2}}, {3}});
    EXPECT_EQ(path.Line(), (Polyline{{{0, 0}, {2, 0}, {5, 0}, {6, 0}, {6, 2}}, {2}}));

    Mesh strip;
    path.BuildStrip(0.4f, Color::White(), strip);
    // Five points make four segments; the jump gets no quad, and the other three take 6 indices
    // each.
    EXPECT_EQ(strip.Indices().size(), 18u);
    // With two vertices per point, the bend at (6, 0) starts at vertex 6. Its outer corner moves
    // by half the width along the normals of both segments, to 6 + 0.2 and 0 - 0.2.
    EXPECT_LT(glm::distance(strip.Vertices()[6], Vec2(6.2f, -0.2f)), 1e-4);
}

}  // namespace
}  // namespace veltrix::board_view
