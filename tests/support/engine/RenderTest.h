#pragma once

#include <ostream>

#include "engine/host/GlWindow.h"
#include "engine/render/Graphics.h"
#include "support/engine/EngineTest.h"

namespace veltrix::engine {

void PrintTo(const Color32& color, std::ostream* stream);

}  // namespace veltrix::engine

namespace veltrix::test {

/// Real pixels for the running engine, without a display; any fixture can hold one. Frames are not drawn until
/// `SetDrawing(true)`, but `Capture` always works.
class OffscreenGraphics : private GlWindow, public Graphics {
public:
    OffscreenGraphics();
};

/// A picture read as the engine counts: in pixels from the lower left.
struct Picture {
    Bitmap bitmap;

    Color32 At(int x, int y) const { return bitmap.At(x, bitmap.height - 1 - y); }
    Color32 At(Vec2 point) const { return At(FloorToInt(point.x), FloorToInt(point.y)); }
    /// To look at while writing a test.
    void Save(const std::filesystem::path& file) const;
};

/// `EXPECT_THAT(picture.At(3, 4), IsColor(Color::White()))`; the tolerance is per channel, out of 255.
testing::Matcher<Color32> IsColor(Color32 expected, int tolerance = 2);

/// An engine whose frames can be looked at.
class RenderTest : public EngineTest {
public:
    void SetScreen(int width, int height, float scale = 1);
    /// A square screen of `side` pixels, seen by a camera at one pixel to the unit with the origin in the middle, on
    /// black.
    void SetUnitScreen(int side);
    /// Runs one frame with drawing, and gives the screen.
    Picture RenderFrame();
    /// Renders frames in which the atlas's other pages are drawn from, until it gives up the page, which nothing shown
    /// may draw from; gives whether it did.
    bool RenderUntilGivenUp(std::weak_ptr<Texture> page);
    /// What drawing the last frame took.
    const DrawStats& Stats() const { return _graphics.LastFrame(); }
    Graphics& GetGraphics() { return _graphics; }

private:
    OffscreenGraphics _graphics;
};

}  // namespace veltrix::test
