/*
 * Checks that small changes to the screen, drawn on the processor, match what the GPU draws, and
 * that what the processor can't match goes to the GPU instead. Most tests show something, change
 * it, read the draw statistics and capture the partly drawn picture, then force a whole redraw and
 * compare the two. Sketches and tests share their coordinates by reference, so assigning a
 * variable and running frames is what moves a shape. The last test exercises the texel cache
 * alone, with a reader that records what it is asked for.
 */
#include "Sketch.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/TexelCache.h"
#include "engine/ui/graphics/Label.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

/// How far a pixel drawn on the processor may lie from the GPU's, per channel out of 255: the two round apart.
constexpr int kTolerance = 1;

// Goes by the size of `a`, so `b` needs at least as many pixels; an empty `a` gives 0. The maximum
// is kept rather than a mean, so one wrong pixel can't hide among many right ones.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels[i];
        largest =
            std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return largest;
}

/// A change drawn with no GL pass at all.
bool WasDrawnOnProcessor(const DrawStats& stats) {
    // Zero draw calls alone would also fit a frame in which nothing was drawn, so wasDrawn is
    // needed too.
    return stats.wasDrawn && stats.drawCalls == 0;
}

/// A disc whose alpha falls from the middle outwards, as a distance field holds a glyph.
Bitmap DistanceDisc(int side) {
    Bitmap disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(side / 2.0f));
            // The outline, where alpha is 0.5, lies at 0.3 of the side from the middle, and alpha
            // changes by 1/6 per pixel. For a side of 16 that is 4.8 pixels: alpha is full up to
            // 1.8 and reaches 0 at 7.8.
            disc.At(x, y) = Color{1, 1, 1, Clamp01(0.5f + (side * 0.3f - distance) / 6)};
        }
    }
    return disc;
}

// Red rises by column and blue by row, so a flipped or shifted read shows up in the colours. Alpha
// cycles through 0.3, 0.65 and 1 times `alpha`: with 0.8 that is 0.24, 0.52 and 0.8.
Bitmap Shades(int side, float alpha) {
    Bitmap shades(side, side);
    for (int i = 0; i < side * side; ++i) {
        shades.pixels[i] = Color{static_cast<float>(i % side) / side, 0.4f, static_cast<float>(i / side) / side,
                                 alpha * (0.3f + 0.7f * (i % 3) / 2)};
    }
    return shades;
}

/// A 100 px screen on white, whose sketch draws in pixels from its lower left.
class SoftwareDrawingTest : public RenderTest {
public:
    SoftwareDrawingTest() {
        SetScreen(100, 100);
        camera->SetBackgroundColor(kWhite);
        GetGraphics().SetDrawing(true);
    }

    // partStats belongs to the frame captured in inPart. `before` proves that something changed,
    // and `whole` is the reference that inPart has to match.
    struct Drawn {
        Picture before;
        Picture inPart;
        DrawStats partStats;
        Picture whole;
    };

    /// The frames before and after `x` moves from 10 to 17, the second drawn in part, then drawn whole on the GPU.
    Drawn Move(float& x) {
        // `x` has to be the very variable the sketch's function reads, or nothing would move. The
        // statistics and the partial picture are taken before RedrawWhole, which runs further
        // frames.
        Drawn drawn;
        x = 10;
        RunFrames();
        drawn.before = {GetGraphics().Capture()};
        x = 17;
        RunFrames();
        drawn.partStats = Stats();
        drawn.inPart = {GetGraphics().Capture()};
        RedrawWhole();
        drawn.whole = {GetGraphics().Capture()};
        return drawn;
    }

    // A changed clear colour makes the frame be drawn whole. Setting white alone would change
    // nothing, as it is already the colour, so green goes first and white comes last to leave the
    // background as the other captures had it.
    void RedrawWhole() {
        for (const Color clear : {kGreen, kWhite}) {
            camera->SetBackgroundColor(clear);
            RunFrames();
        }
    }

    // Initialised before the constructor's body runs, which already sets its background colour.
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
};

// Every case keeps its rectangles on whole pixels both at x = 10 and at x = 17. The backdrop under
// them has a translucent band from 30 to 70, so blending with what lies beneath is compared as
// well.
TEST_F(SoftwareDrawingTest, AChangeOverWholePixelsIsDrawnOnTheProcessorAsTheGpuDrawsIt) {
    const TextureRegion atlased = Atlas::Shared().Add(Shades(6, 0.8f));
    const TextureRegion field = Atlas::Shared().Add(DistanceDisc(16));
    const TexturePtr repeated = Texture::Create(Shades(3, 1));
    repeated->SetFilter(FilterMode::Point);
    repeated->SetWrap(WrapMode::Repeat);
    const TexturePtr plain = Texture::Create(Shades(5, 0.6f));
    const TexturePtr smooth = Texture::Create(Shades(4, 0.9f));
    smooth->SetWrap(WrapMode::Repeat);
    const TexturePtr mipped = Texture::Create(Shades(6, 1));
    mipped->SetFilter(FilterMode::Trilinear);
    // Both show nothing: the device holds no pixels for them.
    const TexturePtr unwritten = Texture::Create(8, 8);
    const RenderTexturePtr released = RenderTexture::Create(8, 8);
    released->Release();
    const auto backdrop = [](DrawList& list) {
        list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
        list.AddShape({.rect = {-20, 30, 140, 40}, .radii = Vec4(8)}, {.tint = kRed.WithAlpha(0.4f)});
    };
    using Draw = std::function<void(DrawList&, float)>;
    const struct {
        const char* name;
        Draw draw;
    } cases[] = {
        {"a premultiplied atlas picture, magnified and faded",
         [&](DrawList& list, float x) {
             list.AddRect({x, 40, 13, 9}, {.texture = atlased.texture, .tint = kWhite.WithAlpha(0.7f)}, atlased.uv);
         }},
        {"a texture repeated with point sampling",
         [&](DrawList& list, float x) {
             // The texture coordinates leave the 0 to 1 range, so the result depends on the wrap
             // mode.
             list.AddRect({x, 40, 14, 10}, {.texture = repeated}, {0.2f, -0.5f, 2.5f, 2});
         }},
        {"a texture repeated with bilinear filtering, and one clamped beyond its edges",
         [&](DrawList& list, float x) {
             list.AddRect({x, 40, 15, 11}, {.texture = smooth}, {-0.7f, 0.3f, 1.9f, 1.6f});
             list.AddRect({x + 3, 55, 13, 13}, {.texture = plain}, {-0.5f, -0.4f, 2, 1.8f});
         }},
        {"a trilinear texture shown larger",
         [&](DrawList& list, float x) { list.AddRect({x, 40, 17, 13}, {.texture = mipped}); }},
        {"additive light",
         [&](DrawList& list, float x) {
             list.AddRect({x, 40, 12, 12}, {.texture = plain, .tint = {1, 0.6f, 0.2f, 0.8f}, .additive = true});
         }},
        {"a distance field at a fractional scale, plain and soft",
         [&](DrawList& list, float x) {
             // The field is 16 texels wide, so 13 pixels show it at 0.8125 of its size and the 21
             // below at 1.3125.
             list.AddRect({x, 35, 13, 13}, {.texture = field.texture, .tint = kWhite, .distanceField = {{}}}, field.uv);
             list.AddRect(
                 {x + 2, 50, 21, 21},
                 {.texture = field.texture, .tint = kGreen, .distanceField = {{.edge = 0.4f, .softness = 0.1f}}},
                 field.uv);
         }},
        {"a rounded shape with a stroke and a soft edge",
         [&](DrawList& list, float x) {
             list.AddShape({.rect = {x, 38, 24, 16}, .radii = {7, 2, 5, 0}, .stroke = 2.5f, .softness = 1},
                           {.tint = kGreen.WithAlpha(0.8f)});
         }},
        {"a clip through the middle",
         [&](DrawList& list, float x) {
             // The clip starts at 45 and the picture spans 40 to 52, so its lower 5 rows are cut
             // and 7 remain.
             list.PushClip({0, 45, 100, 50});
             list.AddRect({x, 40, 12, 12}, {.texture = atlased.texture}, atlased.uv);
             list.PopClip();
         }},
        {"two textures in one batch",
         [&](DrawList& list, float x) {
             // The two overlap by 4 by 6 pixels, so the order in which they are drawn shows.
             list.AddRect({x, 40, 10, 10}, {.texture = plain});
             list.AddRect({x + 6, 44, 10, 10}, {.texture = atlased.texture}, atlased.uv);
         }},
        {"textures that hold no pixels",
         [&](DrawList& list, float x) {
             list.AddRect({x, 40, 12, 12}, {.texture = unwritten});
             list.AddRect({x + 4, 44, 12, 12}, {.texture = released});
             // The two above leave no mark, so this red square is what makes the frames differ;
             // without it the check that something moved would fail.
             list.AddRect({x, 60, 6, 6}, {.tint = kRed});
         }},
        {"a tint over 1, under a band from far beyond the screen",
         [&](DrawList& list, float x) {
             // The reddest texel is 0.8, and 0.8 * 2.5 = 2, so the product must be clamped rather
             // than wrap around.
             list.AddRect({x, 40, 12, 12}, {.texture = plain, .tint = {2.5f, 0.5f, 1.6f, 1}});
             // Runs from -1e10 to 1e10, beyond the roughly 2.1e9 a 32-bit int can hold, so its
             // edges must be cut to the screen before they become pixel numbers.
             list.AddRect({-1e10f, 38, 2e10f, 4}, {.tint = kGreen.WithAlpha(0.3f)});
         }},
    };
    for (const auto& [name, draw] : cases) {
        float x = 10;
        Sketch* sketch = Sketch::Add([&](DrawList& list) {
            backdrop(list);
            draw(list, x);
        });
        const Drawn drawn = Move(x);
        EXPECT_TRUE(WasDrawnOnProcessor(drawn.partStats)) << name;
        // Guards the next check: if the move had not been drawn at all, a comparison of pictures
        // could pass or fail for the wrong reason.
        EXPECT_GT(LargestDifference(drawn.before.bitmap, drawn.inPart.bitmap), 40) << name << ": it moved";
        EXPECT_LE(LargestDifference(drawn.inPart.bitmap, drawn.whole.bitmap), kTolerance) << name;
        // The sketch's function refers to this iteration's `x`, so it must go before `x` does.
        // Left alive, it would also be drawn along with the next case.
        DestroyImmediate(sketch->GetNode());
    }
}

// The counterpart of the test above: each case has one trait that rules the processor out. The
// last, for instance, moves an 80 by 100 box from 0 to 7, so its old and new places together span
// 87 of the screen's 100 columns.
TEST_F(SoftwareDrawingTest, WhatTheProcessorCannotDrawAsTheGpuDoesIsDrawnOnTheGpu) {
    const MaterialPtr disc = Material::Create(Shader::Disc());
    const TexturePtr compressed = Texture::Create(8, 8, TextureFormat::Etc2Rgba8);
    // What picture these bytes decode to doesn't matter, since two drawings of the same texture
    // are compared; the buffer just has to be the size of the 8 by 8 level.
    compressed->LoadRawData(std::vector<uint8_t>(TextureLevelSize(TextureFormat::Etc2Rgba8, 8, 8), 0x5A));
    const MeshPtr corner = Mesh::Create();
    corner->SetVertices(std::array{Vec2(30, 30), Vec2(45, 30), Vec2(30, 60)});
    corner->SetColors(std::array{kGreen, kGreen, kGreen});
    corner->SetIndices(std::array{0, 1, 2});
    // Shown at 10 by 8 pixels, 32 texels shrink 3.2 and 4 times. The trilinear texture in the test
    // above has 6 texels enlarged to 17 by 13, and that one stays on the processor.
    const TexturePtr mipped = Texture::Create(Shades(32, 1));
    mipped->SetFilter(FilterMode::Trilinear);
    using Draw = std::function<void(DrawList&, float)>;
    const struct {
        const char* name;
        Draw draw;
    } cases[] = {
        {"under a mask",
         [&](DrawList& list, float x) {
             list.BeginMask();
             list.AddRect({0, 42, 100, 6}, {.tint = kWhite.WithAlpha(0.5f)});
             list.EndMask();
             list.AddRect({x, 40, 8, 10}, {.tint = kRed});
             list.PopMask();
         }},
        {"its own shader", [&](DrawList& list, float x) { list.AddRect({x, 40, 12, 12}, {.material = disc.get()}); }},
        {"a straight-alpha texture",
         [&](DrawList& list, float x) { list.AddRect({x, 40, 8, 8}, {.texture = compressed}); }},
        {"a mesh across it",
         [&](DrawList& list, float x) {
             list.AddRect({x, 40, 8, 10}, {.tint = kRed});
             list.AddMesh(corner);
         }},
        {"a trilinear texture shown smaller",
         [&](DrawList& list, float x) { list.AddRect({x, 40, 10, 8}, {.texture = mipped}); }},
        {"an edge inside a pixel", [&](DrawList& list, float x) { list.AddRect({x, 40.5f, 8, 10}, {.tint = kRed}); }},
        {"too large", [&](DrawList& list, float x) { list.AddRect({x - 10, 0, 80, 100}, {.tint = kRed}); }},
    };
    for (const auto& [name, draw] : cases) {
        float x = 10;
        Sketch* sketch = Sketch::Add([&](DrawList& list) {
            list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
            draw(list, x);
        });
        const Drawn drawn = Move(x);
        EXPECT_TRUE(drawn.partStats.wasDrawn && drawn.partStats.drawCalls > 0) << name;
        // Exact equality, without kTolerance: both pictures come from the GPU, so there is no
        // difference in rounding to allow for.
        EXPECT_EQ(drawn.inPart.bitmap.pixels, drawn.whole.bitmap.pixels) << name;
        DestroyImmediate(sketch->GetNode());
    }
}

TEST_F(SoftwareDrawingTest, ACountdownTicksOnTheProcessorAndLooksAsTheGpuDrawsItAtAnyScale) {
    // At 1.37 sizes stop being whole numbers: 14 becomes 19.18.
    for (const float scale : {1.0f, 1.37f}) {
        SetScreen(100, 100, scale);
        Ref<Label> digits;
        const ui::TextOptions style{.size = 14, .weight = FontWeight::Bold, .color = kWhite, .wrap = false};
        Node* page = Show(
            *this,
            ui::Fill(kWhite).Add(
                ui::Panel({.color = kBlue, .radius = 8}).Add(ui::Text("00:12:34", style).Into(digits)).Size(70, 28)));
        RunFrames();
        // Each text differs from the one before it in its last digit, so a tick changes a small
        // part of the panel.
        for (const char* next : {"00:12:33", "00:12:32", "00:12:31"}) {
            const Picture before{GetGraphics().Capture()};
            digits->SetText(next);
            RunFrames();
            EXPECT_TRUE(WasDrawnOnProcessor(Stats())) << next << " at " << scale;
            const Picture inPart{GetGraphics().Capture()};
            EXPECT_GT(LargestDifference(before.bitmap, inPart.bitmap), 100) << next;
            // Also leaves a picture drawn by the GPU for the next tick to start from, so rounding
            // can't build up here; the next test lets it.
            RedrawWhole();
            EXPECT_LE(LargestDifference(inPart.bitmap, Picture{GetGraphics().Capture()}.bitmap), kTolerance)
                << next << " at " << scale;
        }
        DestroyImmediate(page);
    }
}

// Three ticks are drawn over one another with no whole redraw between them, then a GPU change on
// top, so errors that accumulate would show in the final comparison.
TEST_F(SoftwareDrawingTest, TicksOnTheProcessorAndTheGpuAddUpToTheWholePicture) {
    const TextureRegion ink = Atlas::Shared().Add(Shades(4, 1));
    // At 70.5 the red shape already has edges inside a pixel, but it stands still at x 60 to 80
    // while the ink stays within 10 to 27. The ticks can therefore stay on the processor until `y`
    // changes.
    float x = 10, y = 70.5f;
    Sketch::Add([&](DrawList& list) {
        list.AddShape({.rect = {0, 0, 100, 100}, .radii = Vec4(20)}, {.tint = kBlue});
        list.AddRect({x, 20, 8, 10}, {.texture = ink.texture, .tint = kWhite.WithAlpha(0.6f)}, ink.uv);
        list.AddShape({.rect = {60, y, 20, 10}, .radii = Vec4(4)}, {.tint = kRed});
    });
    RunFrames();
    // The result is dropped on purpose: it takes away the first frame's change, so the first call
    // in the loop reports the first tick.
    GetGraphics().TakeChangedPart({100, 100});
    for (const float to : {13.0f, 16.0f, 19.0f}) {
        x = to;
        RunFrames();
        ASSERT_TRUE(WasDrawnOnProcessor(Stats())) << to;
        // The window is shown what changed, read back from the picture as the processor left it.
        const auto part = GetGraphics().TakeChangedPart({100, 100});
        const Picture captured{GetGraphics().Capture()};
        // Stops the test before `part` is dereferenced when there is none. An empty box is refused
        // too, as the loops below would then compare nothing and pass.
        ASSERT_TRUE(part && !part->box.IsEmpty());
        for (int row = 0; row < part->pixels.height; ++row) {
            for (int column = 0; column < part->pixels.width; ++column) {
                // The box is measured from the bottom of the screen, while bitmap rows run from
                // the top. With a top of 30, row 0 of the part is row 70 of the capture.
                ASSERT_EQ(part->pixels.At(column, row),
                          captured.bitmap.At(part->box.left + column, 100 - part->box.top + row));
            }
        }
    }
    // A change with soft edges goes to the GPU, which draws it into the same picture.
    y = 74.25f;
    RunFrames();
    EXPECT_GT(Stats().drawCalls, 0);
    const Picture afterTicks{GetGraphics().Capture()};
    RedrawWhole();
    // `afterTicks` holds the three processor ticks and the GPU's change together, and still may
    // differ by no more than a single drawing would.
    EXPECT_LE(LargestDifference(afterTicks.bitmap, Picture{GetGraphics().Capture()}.bitmap), kTolerance);
}

TEST_F(SoftwareDrawingTest, ARenderTextureShownInPartIsReadAsItsCameraLastDrewIt) {
    // A camera that sees nothing but its own clear, whose colour changes.
    auto* board = Node::Create("Board camera")->AddComponent<Camera>();
    board->SetCullingMask(0);
    const RenderTexturePtr texture = RenderTexture::Create(8, 8);
    board->SetTargetTexture(texture);
    float x = 10;
    Sketch::Add([&](DrawList& list) {
        list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
        list.AddRect({x, 40, 12, 12}, {.texture = texture});
    });
    // Neighbouring colours differ, so texels kept from the previous round would give the wrong
    // one: red where green is due, then green where red is.
    for (const Color clear : {kRed, kGreen, kRed}) {
        // A new picture redraws all that shows it; moving it then is drawn in part, from the texels read anew.
        board->SetBackgroundColor(clear);
        RunFrames();
        x += 5;
        // The statistics checked next are those of this move, not of the frames above that took in
        // the new clear colour.
        RunFrames();
        EXPECT_TRUE(WasDrawnOnProcessor(Stats()));
        // Samples the middle of the 12 pixel square, whose lower left is at `x`, 40: in the first
        // round `x` is 15 and the pixel is 21, 46.
        EXPECT_EQ(Picture{GetGraphics().Capture()}.At(static_cast<int>(x) + 6, 46), Color32(clear));
    }
}

TEST(TexelCacheTest, KeepsWhatWasReadUntilItsTextureChangesAndNoMoreThanItsShare) {
    gl::TexelCache cache;
    std::vector<PixelBox> reads;
    // The reader runs only when the cache lacks the texels, so `reads` counts the misses. It has
    // to fill the whole box it is given, which may be larger than the one asked for: {10, 10, 30,
    // 20} takes 20 * 10 = 200 texels.
    const auto get = [&](const TexturePtr& texture, PixelBox box) {
        return cache.Get(texture, box, [&](const PixelBox& read, Color32* texels) {
            reads.push_back(read);
            std::fill_n(texels, (read.right - read.left) * (read.top - read.bottom), Color32(1, 2, 3, 4));
        });
    };
    const TexturePtr page = Texture::Create(512, 512);
    get(page, {10, 10, 30, 20});
    get(page, {12, 11, 30, 20});
    EXPECT_EQ(reads, (std::vector<PixelBox>{{10, 10, 30, 20}})) << "what lies within is read once";
    get(page, {40, 10, 50, 20});
    get(page, {10, 10, 50, 20});
    // Asking for 40 to 50 reads 10 to 50, joining the box already held and the gap between. The
    // request for all of 10 to 50 then needs no third read.
    EXPECT_EQ(reads.back(), (PixelBox{10, 10, 50, 20})) << "the next glyph along grows the box";
    EXPECT_EQ(reads.size(), 2);

    // The write lies far outside the box held, yet it outdates it: a change counts for the whole
    // texture. The new box is just what is asked for, not the grown one.
    page->SetPixels(Bitmap(1, 1), 300, 300);
    EXPECT_EQ(get(page, {12, 11, 30, 20})->box, (PixelBox{12, 11, 30, 20})) << "a changed texture is read anew";
    // 512 * 512 is 262,144 texels. Callers must be ready for a null result when a box is too big.
    EXPECT_EQ(get(page, {0, 0, 512, 512}), nullptr) << "more than it keeps";

    std::vector<TexturePtr> others;
    // Eight boxes of 128 * 100 = 12,800 texels, 102,400 in all, are more than the cache holds at
    // once. `others` keeps the textures alive, so an entry goes for want of room and not because
    // its texture ended.
    for (int i = 0; i < 8; ++i) get(others.emplace_back(Texture::Create(128, 128)), {0, 0, 128, 100});
    // Cleared so that the two checks below count just their own requests.
    reads.clear();
    get(others.back(), {0, 0, 128, 100});
    EXPECT_TRUE(reads.empty()) << "the latest is kept";
    get(others.front(), {0, 0, 128, 100});
    EXPECT_EQ(reads.size(), 1) << "the oldest made room";
}

}  // namespace
}  // namespace veltrix::test
