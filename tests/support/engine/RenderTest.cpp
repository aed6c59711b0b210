/*
 * Lets tests draw engine frames offscreen and compare their pixels. Drawing stays off by default
 * and is switched on just for the frames a test wants to see. The rest sets up screens and cameras
 * with simple numbers, matches colours within a tolerance, and ages an atlas page until it is
 * given up.
 */
#include "support/engine/RenderTest.h"

#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace veltrix::engine {

// Found by GoogleTest through the argument's namespace, so failed matches print the channels as
// numbers.
void PrintTo(const Color32& color, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace veltrix::engine

namespace veltrix::test {
namespace {

MATCHER_P2(IsNearColor, expected, tolerance, "") {
    // The differences are signed ints: 250 against 252 gives -2, which a tolerance of 2 accepts.
    const int differences[] = {arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a};
    return std::ranges::all_of(differences, [&](int difference) { return std::abs(difference) <= tolerance; });
}

}  // namespace

OffscreenGraphics::OffscreenGraphics() : GlWindow(Offscreen()), Graphics(CreateGlDevice()) {
    SetDrawing(false);
}

void Picture::Save(const std::filesystem::path& file) const {
    SavePng(bitmap, file);
}

testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

void RenderTest::SetScreen(int width, int height, float scale) {
    // The density grows with the scale, so a scale of 2 doubles the default dpi.
    Screen::SetMetrics({.size = {width, height}, .scale = scale, .dpi = ScreenMetrics().dpi * scale});
}

void RenderTest::SetUnitScreen(int side) {
    SetScreen(side, side);
    auto* camera = Node::Create("Camera")->AddComponent<Camera>();
    // The orthographic size is half the visible height: a side of 100 gives 50, hence 100 units
    // over 100 pixels.
    camera->SetOrthographicSize(static_cast<float>(side) / 2);
    camera->SetBackgroundColor(Color::Black());
}

Picture RenderTest::RenderFrame() {
    // Restored afterwards, so a test that had drawing on keeps it on.
    const bool wasDrawing = _graphics.IsDrawing();
    _graphics.SetDrawing(true);
    RunFrames();
    _graphics.SetDrawing(wasDrawing);
    return {_graphics.Capture()};
}

// The page comes as a weak pointer, so that this call does not keep it alive.
bool RenderTest::RenderUntilGivenUp(std::weak_ptr<Texture> page) {
    Atlas& atlas = Atlas::Shared();
    const Bitmap large(Atlas::kMaxEntrySize, Atlas::kMaxEntrySize, {255, 255, 255, 255});
    std::vector<TexturePtr> others;
    // Entries of the largest size are added until the atlas has more pages than its threshold for
    // reuse.
    while (atlas.PageCount() <= Atlas::kPagesBeforeReuse) {
        const TexturePtr other = atlas.Add(large).texture;
        // Holds each other page once and leaves out the one under test, which an entry may still
        // land on.
        if (other != page.lock() && std::ranges::count(others, other) == 0) others.push_back(other);
    }
    for (uint64_t frame = 0; frame < Atlas::kIdleFrames; ++frame) {
        RenderFrame();
        // Marks the other pages as drawn after each frame, so that only the given page is left to
        // grow idle.
        for (const TexturePtr& other : others) atlas.NoteDrawn(other.get());
    }
    // A page that nothing holds goes as soon as it is given up.
    return page.expired() || atlas.GaveUp(page.lock().get());
}

}  // namespace veltrix::test
