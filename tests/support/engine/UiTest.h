#pragma once

#include <ostream>

#include "engine/ui/Ui.h"
#include "support/engine/EngineTest.h"

namespace veltrix::engine {

void PrintTo(const Rect& rect, std::ostream* stream);

}  // namespace veltrix::engine

// Real touches for any engine fixture. Points are screen pixels from the lower left.
namespace veltrix::test {

/// These take one frame each.
void Press(EngineTest& test, Vec2 point, int finger = 0);
void MoveFinger(EngineTest& test, Vec2 point, int finger = 0);
void Lift(EngineTest& test, Vec2 point, int finger = 0);

void Tap(EngineTest& test, Vec2 point);
/// At the centre of its node.
void Tap(EngineTest& test, const Node* node);
void Tap(EngineTest& test, const Component* component);
/// Presses, moves at an even speed for that many frames, and lifts.
void Drag(EngineTest& test, Vec2 from, Vec2 to, int frames = 10);

/// Builds the element on a canvas of its own and runs a frame; gives its node.
Node* Show(EngineTest& test, const ui::Element& element, int sortingOrder = 0);

/// The node's box in points from the screen's top left.
Rect FrameOf(const Node* node);
testing::Matcher<Rect> IsRect(float x, float y, float width, float height, float tolerance = 0.02f);

}  // namespace veltrix::test
