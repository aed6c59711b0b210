/*
 * Renders small interfaces and reads single pixels back to check clipping, masks, fills, draw
 * order, mesh effects, mirroring, text sharpness and atlas pages. Draw replaces the page of the
 * previous call and returns its picture, and a test may then change the live page and render
 * again. Sample points count y from the bottom. The last tests look at how the work is done as
 * well: glyph reuse, texture lifetime and the number of draw calls.
 */
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace ui;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite = Color::White();

class DrawingTest : public RenderTest {
protected:
    // A screen of 100 by 100 lets sample points be read as percentages.
    DrawingTest() { SetScreen(100, 100); }

    Picture Draw(const Element& element) {
        // The canvas above the old page goes at once, so the picture taken a moment later shows
        // the new page alone. On the first call there is no page yet, and null is passed.
        DestroyImmediate(page ? page->Parent() : nullptr);
        page = Show(*this, Fill(kWhite).Add(element));
        return RenderFrame();
    }

    Ref<Node> page;
};

TEST_F(DrawingTest, GroupsFadeAndOverridesSortAndEscapeClips) {
    const Picture picture = Draw(Box(Box(Fill(kRed).Left().Width(60).SortingOrder(1)).Left().Width(10).Clip(),
                                     Box(Fill(kBlue).Alpha(0.5f)).Alpha(0.5f).Left(40).Right()));
    // The red box is 60 wide inside a clip of 10, yet shows at x = 50. Its sorting order takes it
    // out of the clip and above the blue that starts at 40.
    EXPECT_THAT(picture.At(50, 50), IsColor(kRed));
    // The two alphas multiply: 0.5 · 0.5 leaves a quarter of blue over the white.
    EXPECT_THAT(picture.At(80, 50), IsColor(Lerp(kWhite, kBlue, 0.25f)));
}

TEST_F(DrawingTest, RendererUnderANestedCanvasKeepsItsPlaceOrItsOwnOrder) {
    Ref<SpriteRenderer> sprite;
    const Element dot = Element("Dot").With<SpriteRenderer>().Into(sprite);
    Draw(Box(Box(dot).With<Canvas>(), Fill(kBlue).Right().Width(50)));
    sprite->SetSprite(IconSprite("circle"));
    sprite->SetSize({80, 80});
    sprite->SetColor(kRed);
    EXPECT_THAT(RenderFrame().At(40, 50), IsColor(kRed));
    // The red circle spans 10 to 90 and the blue starts at 50, so x = 60 lies in both. The blue
    // wins as the later sibling until the sprite gets an order of its own.
    EXPECT_THAT(RenderFrame().At(60, 50), IsColor(kBlue));

    sprite->SetSortingOrder(1);
    EXPECT_THAT(RenderFrame().At(60, 50), IsColor(kRed));
}

TEST_F(DrawingTest, MasksCutToShapesAndHoles) {
    const Picture masked = Draw(Circle(80, kBlue).Masks(false).Add(Fill(kRed).Top().Height(40)));
    EXPECT_THAT(masked.At(50, 70), IsColor(kRed));
    // This point is inside the square around the circle but about 51 from its centre, beyond the
    // radius of 40, so it tells a round mask from a square one.
    EXPECT_THAT(masked.At(14, 86), IsColor(kWhite));
    // The red covers only the upper half, and white here shows that a mask with false does not
    // draw its own blue.
    EXPECT_THAT(masked.At(50, 30), IsColor(kWhite));

    // The child is enlarged by 10 on each side to cover the whole page, so the part outside the
    // circle can be seen.
    const Picture hole = Draw(Circle(80, kBlue).CutsHole().Add(Fill(kRed).Inset(-10)));
    EXPECT_THAT(hole.At(50, 70), IsColor(kWhite));
    EXPECT_THAT(hole.At(14, 86), IsColor(kRed));
}

TEST_F(DrawingTest, FillsShowTheirPart) {
    using enum FillMethod;
    // Top left, top right, bottom left, bottom right.
    const std::pair<ImageFill, std::string> cases[] = {
        {{Horizontal, 0.5f}, "#.#."},
        {{Horizontal, 0.5f, FillOrigin::Right}, ".#.#"},
        {{Vertical, 0.5f, FillOrigin::Top}, "##.."},
        {{Radial, 0.25f, FillOrigin::Top}, ".#.."},
        {{Radial, 0.75f, FillOrigin::Bottom}, "###."},
        {{Radial, 0.25f, FillOrigin::Right, false}, ".#.."},
        {{Radial, 0}, "...."},
    };
    // Radial fills turn clockwise from their origin unless the last value is false. A quarter from
    // the top covers the top right, and so does a quarter from the right turned the other way.
    // Three quarters from the bottom leave only the bottom right empty.
    for (const auto& [fill, expected] : cases) {
        const Picture picture = Draw(Pill(kRed).Set<Image>([&](Image& image) { image.SetFill(fill); }));
        std::string seen;
        for (const Vec2& point : {Vec2(30, 70), Vec2(70, 70), Vec2(30, 30), Vec2(70, 30)}) {
            // Green is zero in the red shape and full on the white page, so it tells the two
            // apart.
            seen += picture.At(point).g == 0 ? '#' : '.';
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(DrawingTest, MeshEffectRecoloursARoundedImageAndKeepsItsOutline) {
    struct Recolour : MeshEffect {
        void ModifyMesh(UiMesh& mesh) override {
            // Only the colours change; the positions stay, so the corner at (4, 4) must remain
            // outside the rounded shape.
            for (Vertex& vertex : mesh.vertices) vertex.color = kBlue;
        }
    };
    Ref<Recolour> effect;
    const Picture picture = Draw(Pill(kRed).With<Recolour>().Into(effect));
    EXPECT_THAT(picture.At(50, 50), IsColor(kBlue));
    EXPECT_THAT(picture.At(4, 4), IsColor(kWhite));

    // Switching the effect off must bring back the mesh as it was, which fails if the blue was
    // written into a lasting copy.
    effect->SetEnabled(false);
    EXPECT_THAT(RenderFrame().At(50, 50), IsColor(kRed));
}

TEST_F(DrawingTest, MirroredWindowClipsOnTheOtherSideAndKeepsTextReadable) {
    // The reference is drawn without mirroring, with the text and the square already on the right.
    // The second page has them on the left and is flipped, so letters that were mirrored too would
    // differ in the pixel comparison.
    const Picture expected =
        Draw(Box(Text("R7", {.align = TextAlignment::Right}).Top(), Fill(kRed).Right().Bottom().Size(30)));
    Draw(Box(Text("R7", {.align = TextAlignment::Left}).Top(),
             Box(Fill(kRed).Inset(-50)).Left().Bottom().Size(30).Clip()));
    page->SetLocalScale({-1, 1});
    const Picture mirrored = RenderFrame();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_THAT(mirrored.At(x, y), IsColor(expected.At(x, y))) << x << ", " << y;
    }
}

TEST_F(DrawingTest, GrowingTextReusesItsGlyphsAndEndsSharp) {
    Ref<Label> label;
    const Picture expected = Draw(Text("Win", {.size = 40}));
    Draw(Text("Win", {.size = 20}).Into(label));
    std::set<float> glyphSizes;
    for (int frame = 1; frame <= 30; ++frame) {
        label->GetNode()->SetLocalScale(1 + frame / 30.0f);
        RenderFrame();
        // The first vertex's texture coordinate serves as a fingerprint of the glyph in use: it
        // changes when the label switches to a glyph stored elsewhere in the atlas. Thirty scales
        // from 1 to 2 may use two at most.
        glyphSizes.insert(label->Meshes().at(0).vertices.at(0).uv.x);
    }
    EXPECT_LE(glyphSizes.size(), 2u);

    const Picture settled = RenderFrame();
    const auto ink = [](const Picture& picture) {
        int solid = 0;
        // Only nearly black pixels count, so blurred edges lower the sum and an enlarged small
        // glyph would fall short of the sharp one.
        for (int i = 0; i < 100 * 100; ++i) solid += picture.At(i % 100, i / 100).r < 20;
        return solid;
    };
    EXPECT_NEAR(ink(settled), ink(expected), ink(expected) / 10);
}

TEST_F(DrawingTest, TextAndPicturesWhoseAtlasPageWasGivenUpAreLaidAgainOnTheFreshPage) {
    Atlas::Shared().Clear();
    const Picture expected =
        Draw(Box(Text("Win", {.size = 30}).Top().Height(50), Icon("star", 40).Bottom().Height(50)));
    // The tiny bitmap is added just to learn which texture is the current page. The weak pointer
    // watches that page without keeping it alive.
    const std::weak_ptr<Texture> atlasPage = Atlas::Shared().Add(Bitmap(1, 1)).texture;

    page->SetActive(false);
    ASSERT_TRUE(RenderUntilGivenUp(atlasPage));
    // Hidden, as a screen under another is, nothing keeps the page given up.
    EXPECT_TRUE(atlasPage.expired()) << "a hidden graphic holds the page given up";
    // The graphics come back after their page is gone, so they must fetch their glyphs and icon
    // again and still match the first picture pixel by pixel.
    page->SetActive(true);
    const Picture again = RenderFrame();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_THAT(again.At(x, y), IsColor(expected.At(x, y))) << x << ", " << y;
    }
    EXPECT_TRUE(atlasPage.expired()) << "a graphic still holds the page given up";
}

TEST_F(DrawingTest, ManyGraphicsShareADrawCallAndAStillScreenIsNotDrawn) {
    Draw(Scroll(Grid(
        {.columns = 5}, Repeated(30, [](int i) {
            return Panel({.radius = 4, .shadow = kSoftShadow}, Icon("star", 12), Text(std::to_string(i))).Tappable();
        }))));
    Drag(*this, {50, 20}, {50, 80});
    RenderFrame();
    EXPECT_TRUE(Stats().wasDrawn);
    // Thirty panels with shadow, icon and text would need far more calls if they were drawn one by
    // one.
    EXPECT_LE(Stats().drawCalls, 3);

    // The drag leaves the list coasting, and each moving frame has to be drawn. Once it has come
    // to rest, a further frame must draw nothing.
    RunFor(3);
    RenderFrame();
    RenderFrame();
    EXPECT_FALSE(Stats().wasDrawn);
}

}  // namespace
}  // namespace veltrix::test
