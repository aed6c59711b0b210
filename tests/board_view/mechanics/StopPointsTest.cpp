/*
 * Checks how stop point markers follow an arrow: hidden under its body, without a centre under its
 * head, and back once its cells are free. The controller works from the points and a test of which
 * cells are taken, and acts on the marker views. Launch effects come as callbacks at distances,
 * one of which the second test runs by hand.
 */
#include "board_view/stop_points/ArrowStopPointAnimationController.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board_view {
namespace {

/// One point lies under an arrow's body, one under its head and one ahead of it.
class StopPointsTest : public test::FieldFixture {
protected:
    StopPointsTest() {
        _view.SetStopPoints(_points, kSide, kSide);
        _controller.HideOccupied(std::vector{_arrow});
    }

    StopPointView& Marker(int x) const { return *_view.GetView({x, 0}); }
    float CenterScale(int x) const { return Marker(x).GetNode()->Find("Marker/Center")->LocalScale().x; }

    std::vector<levels::StopPointData> _points{{1, 0}, {2, 0}, {8, 0}};
    StopPointsRendererView& _view = AddView<StopPointsRendererView>();
    ArrowControllerPtr _arrow = AddArrow({{0, 0}, {2, 0}});
    std::vector<int> _taken{0, 1, 2};
    // Reads `_taken` at each call, so a test frees the cells by clearing it. It is declared after
    // the members it uses, since members are built in order.
    ArrowStopPointAnimationController _controller{
        &_view, _points, [this](Vec2Int cell) { return std::ranges::count(_taken, cell.x) > 0; }};
};

TEST_F(StopPointsTest, ABodyHidesTheMarkerAndAHeadOnlyItsCentreUntilTheArrowLeaves) {
    EXPECT_TRUE(_controller.StandsOnStopPoint({2, 0}));
    EXPECT_FALSE(_controller.StandsOnStopPoint({3, 0}));
    EXPECT_FALSE(ArrowStopPointAnimationController(nullptr, _points, {}).StandsOnStopPoint({2, 0}))
        << "without markers";

    _controller.NotifyArrowAppeared(*_arrow);
    RunFor(0.5);
    EXPECT_FALSE(Marker(1).IsShown());
    EXPECT_TRUE(Marker(2).IsShown());
    EXPECT_EQ(CenterScale(2), 0);

    _taken.clear();
    _controller.RestoreCrashed();
    RunFor(0.3);
    EXPECT_EQ(CenterScale(2), 1);
    _controller.RestoreCrashed();
    RunFor(0.4);
    // At 0.7 s after the first call the marker under the body is still hidden, while the centre
    // under the head was back within 0.3 s.
    EXPECT_FALSE(Marker(1).IsShown());
    RunFor(0.15);
    EXPECT_TRUE(Marker(1).IsShown());
}

TEST_F(StopPointsTest, AnArrivalBurstsAndShrinksTheCentreAndRestoringUndoesAll) {
    DistanceCallbacks callbacks;
    _controller.AppendLaunchCallbacks(callbacks, *_arrow, Vec2Int(8, 0), 6);
    EXPECT_FLOAT_EQ(callbacks.at(0).distance, 2);
    // The head has 6 cells to go, from 2 to 8, and the burst comes 0.405 before the end.
    EXPECT_FLOAT_EQ(callbacks.at(1).distance, 5.595f);
    callbacks[1].action();
    RunFor(0.1);
    EXPECT_GT(LiveEffects(*Marker(8).GetNode()), 0);

    BoardFinishAnimation finish(Sequence::Create(this), {0, 0});
    _view.AnimateFinish(finish);
    RunFor(1);
    EXPECT_EQ(CenterScale(8), 0);
    EXPECT_EQ(Marker(8).GetNode()->LocalScale(), Vec2(0));

    // Takes effect without a frame, and shows marker 1 although the arrow's body still lies on it.
    _view.RestoreScale();
    EXPECT_EQ(CenterScale(8), 1);
    EXPECT_EQ(Marker(8).GetNode()->LocalScale(), Vec2(1));
    EXPECT_TRUE(Marker(1).IsShown());
}

}  // namespace
}  // namespace veltrix::board_view
