/*
 * Drives the engine with touches and measures what it laid out. Each touch goes into Input and
 * frames run before the call returns. Taps on a component or node come down to a screen point, and
 * taps and drags are built from the single-touch steps.
 */
#include "support/engine/UiTest.h"

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace veltrix::engine {

void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

}  // namespace veltrix::engine

namespace veltrix::test {

void Press(EngineTest& test, Vec2 point, int finger) {
    Input::FeedTouch(finger, TouchPhase::Began, point);
    test.RunFrames();
}

void MoveFinger(EngineTest& test, Vec2 point, int finger) {
    Input::FeedTouch(finger, TouchPhase::Moved, point);
    test.RunFrames();
}

void Lift(EngineTest& test, Vec2 point, int finger) {
    Input::FeedTouch(finger, TouchPhase::Ended, point);
    test.RunFrames();
}

void Tap(EngineTest& test, Vec2 point) {
    Press(test, point);
    Lift(test, point);
}

void Tap(EngineTest& test, const Node* node) {
    // On null this leaves only the helper: no touch is fed, and the calling test runs on.
    ASSERT_NE(node, nullptr);
    Layout::Flush();
    Tap(test, ScreenRectOf(*node).Center());
}

void Tap(EngineTest& test, const Component* component) {
    ASSERT_NE(component, nullptr);
    Tap(test, component->GetNode());
}

void Drag(EngineTest& test, Vec2 from, Vec2 to, int frames) {
    Press(test, from);
    // The fraction ends at 1, so with 10 frames the finger moves to 0.1, 0.2 and so on up to the
    // end point before it lifts there.
    for (int frame = 1; frame <= frames; ++frame) MoveFinger(test, Lerp(from, to, static_cast<float>(frame) / frames));
    Lift(test, to);
}

Node* Show(EngineTest& test, const ui::Element& element, int sortingOrder) {
    Node* node = element.Build(ui::Layer(sortingOrder).Build(nullptr));
    test.RunFrames();
    return node;
}

Rect FrameOf(const Node* node) {
    const Rect pixels = ScreenRectOf(*node);
    const float scale = Screen::Scale();
    // Screen pixels count up from the bottom, so the distance from the top is taken from the box's
    // upper edge: on a 2000 pixel screen at scale 2, an upper edge at 1800 gives y = 100.
    return {pixels.x / scale, (Screen::Height() - pixels.Max().y) / scale, pixels.width / scale, pixels.height / scale};
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height, float tolerance) {
    using testing::Field;
    using testing::FloatNear;
    return testing::AllOf(Field("x", &Rect::x, FloatNear(x, tolerance)), Field("y", &Rect::y, FloatNear(y, tolerance)),
                          Field("width", &Rect::width, FloatNear(width, tolerance)),
                          Field("height", &Rect::height, FloatNear(height, tolerance)));
}

}  // namespace veltrix::test
