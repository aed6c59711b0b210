/*
 * Drives the camera controller with finger moves or with gesture events raised directly, and
 * checks where the camera ends up and how far it is zoomed. The controller listens to the gestures
 * and moves the camera node, so a test reads the results from the node's position and the
 * orthographic size. Glides, pauses and animations move on only as frames run. The order of
 * raising an event, running time and checking therefore matters in each test.
 */
#include "GestureFixture.h"
#include "board/camera/CameraMoveController.h"

namespace veltrix::board {
namespace {

class CameraMoveControllerTest : public GestureFixture {
protected:
    CameraMoveControllerTest() {
        // Aspect and size are set before the controller is added, so it starts from a known view.
        // The distances expected below depend on them.
        _camera.SetAspect(0.5f);
        _camera.SetOrthographicSize(9.3f);
        _controller = _rect.AddComponent<CameraMoveController>(_camera, _rect, _gestures);
        _controller->SetFieldLimits({10, 13});
    }

    Vec2 Position() const { return _camera.GetNode()->LocalPosition(); }

    Camera& _camera = *Node::Create("Camera")->AddComponent<Camera>();
    CameraMoveController* _controller = nullptr;
    int _arrivals = 0;
    Action _arrive{this, [this] { ++_arrivals; }};
};

TEST_F(CameraMoveControllerTest, TheBoardFollowsTheFingerGlidesOnAndStopsAtTheLimits) {
    test::Press(*this, kCenter);
    test::MoveFinger(*this, kCenter + Vec2(-100, 100));
    // The camera moves against the finger, which makes the board follow it. At this size 100
    // points are 3.1 units, or 0.031 a point.
    EXPECT_NEAR(Position().x, 3.1, 1e-4);
    test::Lift(*this, kCenter + Vec2(-100, 100));
    RunFor(1);
    // The glide after the release would carry on, but the limits of the field stop it, on each
    // axis separately.
    EXPECT_NEAR(Position().x, 8.35, 1e-4);
    EXPECT_NEAR(Position().y, -5.2, 1e-4);

    _controller->SetEnabled(false);
    test::Drag(*this, kCenter, kCenter + Vec2(100, 0));
    EXPECT_NEAR(Position().x, 8.35, 1e-4);
}

TEST_F(CameraMoveControllerTest, AFlingSlowsDownAndAHoldPinsIt) {
    _gestures.OnDragDelta.Raise({-2, 0});
    _gestures.OnInteractionEnd.Raise();
    RunFrames(2);
    // Two points of drag are 0.062 units. The drag gives one such step, the first frame of the
    // glide a full one and the second 0.95 of one, so the sum is 2.95 steps.
    EXPECT_NEAR(Position().x, 0.062 * (2 + 0.95), 1e-4);
    _gestures.OnHold.Raise({0, 0});
    RunFrames(2);
    EXPECT_NEAR(Position().x, 0.062 * (2 + 0.95), 1e-4);
}

// A mouse rests quite still, so no move comes after the last fast one to say that it has stopped.
TEST_F(CameraMoveControllerTest, ADragThatRestsBeforeItsReleaseDoesNotGlide) {
    test::Press(*this, kCenter);
    test::MoveFinger(*this, kCenter + Vec2(-30, 0));
    const Vec2 held = Position();
    // One second at rest is long enough for the earlier speed to be forgotten, so the release
    // leaves the camera where it was held.
    RunFor(1);
    test::Lift(*this, kCenter + Vec2(-30, 0));
    RunFor(1);
    EXPECT_EQ(Position(), held);

    test::Press(*this, kCenter);
    test::MoveFinger(*this, kCenter + Vec2(-30, 0));
    RunFrames(3);
    test::Lift(*this, kCenter + Vec2(-30, 0));
    RunFor(1);
    // The drag alone moves the camera 30 * 0.031 = 0.93, so more than 1 is possible only with a
    // glide. A rest of three frames is thus still part of a fling.
    EXPECT_GT(Position().x, held.x + 1);
}

TEST_F(CameraMoveControllerTest, ZoomCreepsToItsLimitsWhichGrowToShowTheWholeField) {
    _camera.SetOrthographicSize(9.5f);
    // A factor above 1 zooms in. This one asks for a size of 8, but a single event moves the size
    // only from 9.5 to 9.44.
    _gestures.OnZoom.Raise(9.5f / 8);
    EXPECT_NEAR(_controller->CurrentOrthoSize(), 9.44, 1e-4);

    _gestures.OnDragDelta.Raise({0, 100});
    for (int i = 0; i < 60; ++i) _gestures.OnZoom.Raise(0.5f);
    EXPECT_NEAR(_controller->CurrentOrthoSize(), 17.17, 1e-3);
    EXPECT_NEAR(_controller->ZoomRadiusFactor(), 1, 1e-3);
    // The drag before had moved the camera up or down; zooming out to the limit brings it back to
    // the middle.
    EXPECT_EQ(Position().y, 0);

    _rect.SetSize({450, 900});
    _controller->ApplyDensityScale(2);
    _controller->SetFieldLimits({40, 20});
    EXPECT_FLOAT_EQ(_controller->ZoomInMax(), 18.6f);
    EXPECT_FLOAT_EQ(_controller->ZoomOutMax(), 42);
}

/// The set closest zoom stands where a cell is large enough; where it would leave a cell smaller than a finger (16
/// points apart on the smallest phone's board), the player can zoom in until it is 44 points.
TEST_F(CameraMoveControllerTest, TheClosestZoomShowsACellAtLeastAsLargeAsATouchTarget) {
    const struct {
        float height;
        float closestCell;
    } cases[] = {{298, 44}, {539, 44}, {900, 900 / 18.6f}};
    // With cells of 2 units and a size of 18.6, a height of 900 gives 900 * 2 / 37.2 = 48.4
    // points, so the set zoom stands. A height of 298 would give only 16, so the player may go in
    // until a cell has 44.
    for (const auto& [height, closestCell] : cases) {
        SCOPED_TRACE(height);
        _rect.SetSize({height / 2, height});
        _controller->ApplyDensityScale(2);
        _controller->SetFieldLimits({20, 26});
        for (int i = 0; i < 80; ++i) _gestures.OnZoom.Raise(2);
        const float cellPoints = height * _controller->CellSize() / (2 * _controller->CurrentOrthoSize());
        EXPECT_NEAR(cellPoints, closestCell, 0.05f);
    }
}

TEST_F(CameraMoveControllerTest, GlidesOnlyToWhatIsOutOfViewAndCallsBackAfterAPause) {
    const Rect visible{1, 1, 1, 1};
    // The target is already in view, so there is no glide and the result is false. With these
    // flags the callback comes at once; the next call, without them, makes it wait for the pause.
    EXPECT_FALSE(_controller->MoveTo({2, 2}, visible, _arrive, false, true));
    EXPECT_EQ(_arrivals, 1);
    _controller->MoveTo({2, 2}, visible, _arrive);
    EXPECT_EQ(_arrivals, 1);
    RunFor(0.15);
    EXPECT_EQ(_arrivals, 2);
    EXPECT_EQ(Position(), Vec2(0));

    EXPECT_FLOAT_EQ(_controller->MoveTo({6, 0}, {4, 0, 2, 0}, _arrive).Duration(), 0.6f);
    RunFor(0.7);
    EXPECT_EQ(Position(), Vec2(6, 0));
    // The glide of 0.6 seconds is over but the pause is not: it lasts more than 0.1 seconds here
    // and less than the 0.15 allowed above.
    EXPECT_EQ(_arrivals, 2);
    RunFor(0.1);
    EXPECT_EQ(_arrivals, 3);

    _controller->AnimateToCenterAndZoomOut(_arrive);
    RunFor(0.55);
    EXPECT_EQ(Position(), Vec2(0));
    EXPECT_FLOAT_EQ(_controller->CurrentOrthoSize(), 17.17f);
    _controller->AnimateToCenterAndZoomOut(_arrive);
    // The first call brought the fourth arrival. The second finds the view already centred and
    // zoomed out, so the fifth comes without any time passing.
    EXPECT_EQ(_arrivals, 5);
}

TEST_F(CameraMoveControllerTest, TheViewBeforeAZoomOutComesBackUnlessThePlayerMovedItSince) {
    const struct {
        const char* meanwhile;
        bool isGivenBack;
    } cases[] = {{"nothing", true}, {"pinch", false}, {"pan", false}};
    for (const auto& [meanwhile, isGivenBack] : cases) {
        // The cases share one controller, so each starts by putting the camera back by hand.
        _camera.SetOrthographicSize(9.3f);
        _camera.GetNode()->SetLocalPosition({3, -2});
        _controller->AnimateToCenterAndZoomOut();
        RunFor(0.55);
        if (std::string_view(meanwhile) == "pinch") _gestures.OnZoom.Raise(1.05f);
        if (std::string_view(meanwhile) == "pan") _gestures.OnDragDelta.Raise({-1, 0});
        // Read after the pinch or pan and before the return, because this is the size that must
        // stay when the player has taken over.
        const float size = _controller->CurrentOrthoSize();
        _controller->ReturnFromZoomOut();
        RunFor(0.55);
        EXPECT_FLOAT_EQ(_controller->CurrentOrthoSize(), isGivenBack ? 9.3f : size) << meanwhile;
        if (isGivenBack) EXPECT_EQ(Position(), Vec2(3, -2)) << meanwhile;
    }
}

}  // namespace
}  // namespace veltrix::board
