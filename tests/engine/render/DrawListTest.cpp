/*
 * Draws single DrawList calls through a Sketch into a picture of 100x100 pixels and compares
 * pixels, inked area and draw calls. Coordinates given to the list are pixels with y going up,
 * unless a test sets a transform. The colours expected where nothing was drawn are those of the
 * white background, and a half transparent colour is expected to mix with what lies under it.
 * AtlasTest needs no picture and works on an Atlas of its own.
 */
#include "Sketch.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/render/Atlas.h"

namespace veltrix::test {
namespace {

constexpr Rect kScreen{0, 0, 100, 100};

class DrawListTest : public RenderTest {
public:
    DrawListTest() { SetScreen(100, 100); }

    // The sketch is destroyed once its frame is drawn, so a test can call this several times and
    // each picture shows its own function alone. Sketches that a test adds by itself stay in the
    // scene and are drawn as well.
    Picture Render(Sketch::Function function) {
        Sketch* sketch = Sketch::Add(std::move(function));
        Picture picture = RenderFrame();
        DestroyImmediate(sketch->GetNode());
        return picture;
    }
};

// Radii of half the side turn the square into a circle.
RoundedRect Circle(Vec2 center, float radius) {
    return {.rect = Rect::FromCenter(center, Vec2(2 * radius)), .radii = Vec4(radius)};
}

/// In pixels, of a picture that is black on white.
float InkedArea(const Picture& picture) {
    float area = 0;
    // Green falls from 255 on white to 0 on black, so an edge pixel counts by its share: a green
    // of 128 adds about half a pixel.
    for (const Color32 pixel : picture.bitmap.pixels) area += 1 - pixel.g / 255.0f;
    return area;
}

TEST_F(DrawListTest, BlendsAndAddsInOneDrawCall) {
    const TexturePtr halfRed = SolidTexture(kRed.WithAlpha(0.5f));
    const Picture picture = Render([&](DrawList& list) {
        list.AddRect(kScreen, {.tint = kBlue});
        list.AddRect({0, 0, 20, 20}, {.texture = halfRed});
        list.AddRect({20, 0, 20, 20}, {.texture = halfRed, .additive = true});
        // The opacity holds for what is added after it; the blue rectangle from before stays
        // opaque.
        list.SetOpacity(0.5f);
        list.AddShape(Circle({50, 10}, 8), {.tint = kGreen});
    });
    EXPECT_THAT(picture.At(10, 10), IsColor({128, 0, 127, 255}));
    // Adding keeps all of the blue below, where the blend at 10, 10 halves it.
    EXPECT_THAT(picture.At(30, 10), IsColor({128, 0, 255, 255}));
    EXPECT_THAT(picture.At(50, 10), IsColor({0, 128, 127, 255}));
    EXPECT_THAT(picture.At(50, 90), IsColor(kBlue));
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(DrawListTest, StartsANewDrawCallOnlyAtTheFifthTexture) {
    std::vector<TexturePtr> textures;
    // Each texture has its own shade of red, so a rectangle that sampled a neighbour's texture
    // would show.
    for (int i = 0; i < 6; ++i) textures.push_back(SolidTexture({i / 5.0f, 0, 0, 1}));
    const Picture picture = Render([&](DrawList& list) {
        for (int i = 0; i < 6; ++i) list.AddRect({i * 10.0f, 0, 10, 10}, {.texture = textures[i]});
    });
    for (int i = 0; i < 6; ++i) EXPECT_THAT(picture.At(i * 10 + 5, 5), IsColor(Color{i / 5.0f, 0, 0, 1})) << i;
    // Four textures go into the first call and the remaining two into the second.
    EXPECT_EQ(Stats().drawCalls, 2);
}

TEST_F(DrawListTest, ShapesKeepTheirAreaAndAOnePixelEdgeAtAnyScale) {
    for (const Vec2& scale : {Vec2(1), Vec2(40), Vec2(-0.1f, 0.1f), Vec2(20, 0.5f)}) {
        const Picture picture = Render([&](DrawList& list) {
            list.SetTransform(Affine::From({50, 50}, 0, scale));
            // Sizes are divided by the scale, so that the shape comes out 80 pixels wide and high
            // each time: at a scale of 40 it is 2 units wide with a radius of 1.
            const float radius = 40 / std::abs(scale.x);
            list.AddShape({.rect = Rect::FromCenter({0, 0}, 80.0f / glm::abs(scale)), .radii = Vec4(radius)},
                          {.tint = Color::Black()});
        });
        const auto isPartial = [](Color32 pixel) { return pixel.g > 0 && pixel.g < 255; };
        // A circle of radius 40 is about 251 pixels around, so an edge one pixel wide leaves
        // between 200 and 300 pixels partly covered. An edge that grew with the scale would leave
        // far more.
        EXPECT_LT(std::ranges::count_if(picture.bitmap.pixels, isPartial), 300) << scale.x;
        // At 20 by 0.5 the corner of 2 units becomes 40 pixels wide but 1 high. That is no circle,
        // so its area and the lower bound do not apply.
        if (std::abs(scale.x) != scale.y) continue;
        EXPECT_GT(std::ranges::count_if(picture.bitmap.pixels, isPartial), 200) << scale.x;
        EXPECT_NEAR(InkedArea(picture), kPi * 40 * 40, 5) << scale.x;
    }
}

TEST_F(DrawListTest, ShapesHaveSeparateCornersStrokesAndSoftEdges) {
    const Picture picture = Render([](DrawList& list) {
        list.AddShape({.rect = {0, 60, 40, 40}, .radii = {20, 0, 0, 0}, .stroke = 4}, {.tint = kRed});
        list.AddShape({.rect = {40, 10, 40, 40}, .softness = 10}, {.tint = Color::Black()});
    });
    // The first radius belongs to the top left corner, which is cut away here, while the other
    // corners stay square. The stroke lies within the rectangle: 38, 98 is in its band of 4 pixels
    // and 20, 80 in the hollow middle.
    EXPECT_THAT(picture.At(1, 98), IsColor(kWhite));
    EXPECT_THAT(picture.At(38, 98), IsColor(kRed));
    EXPECT_THAT(picture.At(1, 61), IsColor(kRed));
    EXPECT_THAT(picture.At(20, 80), IsColor(kWhite));

    EXPECT_THAT(picture.At(60, 30), IsColor(Color::Black()));
    // The softness is centred on the edge at 80, which is half covered, and ends 10 pixels further
    // out. It does not fall in a straight line: that would give about 191 at 85, outside the
    // tolerance.
    EXPECT_NEAR(picture.At(80, 30).g, 128, 15);
    EXPECT_NEAR(picture.At(85, 30).g, 220, 15);
    EXPECT_THAT(picture.At(90, 30), IsColor(kWhite));
}

TEST_F(DrawListTest, ADistanceFieldIsCutAtItsEdge) {
    Bitmap ramp(2, 1, kWhite);
    // Alpha runs from 0 at the first texel's centre, x 25, to 1 at the second's, x 75, and so
    // passes 0.5 at 50.
    ramp.At(0, 0).a = 0;
    const TexturePtr texture = Texture::Create(ramp);
    const Picture picture = Render([&](DrawList& list) {
        list.AddRect({0, 0, 100, 50}, {.texture = texture, .tint = kRed, .distanceField = DistanceField()});
        list.AddRect({0, 50, 100, 50}, {.texture = texture, .tint = kRed, .distanceField = DistanceField{0.3f}});
    });
    EXPECT_THAT(picture.At(48, 25), IsColor(kWhite));
    EXPECT_THAT(picture.At(52, 25), IsColor(kRed));
    // A cut at 0.3 lies at x 40. The same pixel would be white under the default field, whose cut
    // is at 50.
    EXPECT_THAT(picture.At(42, 75), IsColor(kRed));
}

TEST_F(DrawListTest, ClipsNestAndMirror) {
    const Picture picture = Render([](DrawList& list) {
        list.SetTransform(Affine::From({100, 0}, 0, {-1, 1}));
        // Mirrored, x becomes 100 - x: this clip covers 60..100 of the picture and the next one
        // 0..80 in its lower half. Together they leave 60..80 by 0..50.
        list.PushClip({0, 0, 40, 100});
        list.PushClip({20, 0, 80, 50});
        list.AddRect(kScreen, {.tint = kRed});
        list.PopClip();
        // One pop gives back the outer clip alone, so the blue may reach 60..100 at the top.
        list.AddRect({0, 80, 100, 20}, {.tint = kBlue});
        list.PopClip();
    });
    EXPECT_THAT(picture.At(60, 49), IsColor(kRed));
    EXPECT_THAT(picture.At(79, 0), IsColor(kRed));
    EXPECT_THAT(picture.At(90, 90), IsColor(kBlue));
    // Each point lies just beyond one side of a clip; a clip that was off by a pixel would colour
    // it.
    for (const Vec2& outside : {Vec2(59, 49), Vec2(80, 0), Vec2(70, 50), Vec2(50, 90)}) {
        EXPECT_THAT(picture.At(outside), IsColor(kWhite)) << outside.x;
    }
}

TEST_F(DrawListTest, MasksNestInvertAndEnd) {
    const auto mask = [](DrawList& list, const RoundedRect& shape, bool inverted) {
        list.BeginMask(inverted);
        // The shape is transparent and still masks: what counts is where it lies, not its colour.
        list.AddShape(shape, {.tint = Color::Clear()});
        list.EndMask();
    };
    const Picture picture = Render([&](DrawList& list) {
        mask(list, Circle({50, 50}, 40), false);
        mask(list, Circle({50, 50}, 10), true);
        list.AddRect(kScreen, {.tint = kRed});
        mask(list, Circle({50, 30}, 25), false);
        list.AddRect(kScreen, {.tint = kGreen});
        // Masks end in reverse order. Two pops take off the small circle and the hole, so the blue
        // bar crosses the centre but stays inside the circle of radius 40; the third frees the
        // corner.
        list.PopMask();
        list.PopMask();
        list.AddRect({48, 48, 100, 4}, {.tint = kBlue});
        list.PopMask();
        list.AddRect({0, 0, 5, 5}, {.tint = kBlue});
    });
    // For example, 50, 44 is 6 from the centre and thus in the hole, although the third mask
    // contains it. And 50, 7 is within the third mask but 43 from the centre, outside the first.
    const std::pair<Vec2, Color> expected[] = {{{50, 80}, kRed},   {{15, 85}, kWhite}, {{50, 44}, kWhite},
                                               {{50, 20}, kGreen}, {{50, 7}, kWhite},  {{50, 50}, kBlue},
                                               {{95, 50}, kWhite}, {{2, 2}, kBlue}};
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(picture.At(point), IsColor(color)) << point.x << "," << point.y;
    }

    const Picture hole = Render([&](DrawList& list) {
        mask(list, Circle({50, 50}, 30), true);
        list.AddRect(kScreen, {.tint = Color::Black()});
    });
    EXPECT_NEAR(InkedArea(hole), 100 * 100 - kPi * 30 * 30, 5);
}

TEST_F(DrawListTest, NineSliceKeepsCornersAndShrinksThemWhenCramped) {
    const SpritePtr frame = Sprites::FromSvg(R"(<svg viewBox="0 0 30 30" data-border="10">
        <rect width="30" height="30" fill="#f00"/><rect x="5" y="5" width="20" height="20" fill="#00f"/>
        <rect width="5" height="5" fill="#0f0"/></svg>)");
    const Picture picture = Render([&](DrawList& list) {
        // At 2 units per pixel the border of 10 becomes 20. The green corner of 5 pixels then
        // spans 10 units, x 0..10 and y 90..100, with the red band as wide as that.
        list.AddSprite(*frame, {0, 40, 100, 60}, {}, {.sliced = true, .unitsPerPixel = 2});
        // Two borders of 10 do not fit into a height of 8, so the corners shrink to 4 and the red
        // band from 5 to 2.
        list.AddSprite(*frame, {0, 0, 100, 8}, {}, {.sliced = true});
    });
    EXPECT_THAT(picture.At(9, 90), IsColor(kGreen));
    EXPECT_THAT(picture.At(10, 90), IsColor(kRed));
    EXPECT_THAT(picture.At(9, 70), IsColor(kRed));
    EXPECT_THAT(picture.At(10, 70), IsColor(kBlue));
    EXPECT_THAT(picture.At(50, 1), IsColor(kRed));
    EXPECT_THAT(picture.At(2, 2), IsColor(kBlue));
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(DrawListTest, AtlasNeighboursDoNotBleedAndLateAdditionsShow) {
    std::vector<TextureRegion> regions{Atlas::Shared().Add(Bitmap(3, 3, kRed))};
    const auto draw = [&](size_t index) {
        // Three texels are stretched over the whole screen, so the pixels along its border sample
        // right at the region's rim, where a neighbour's colour would mix in. The regions are
        // looked up at each call and may have grown since the last.
        return Render(
            [&](DrawList& list) { list.AddRect(kScreen, {.texture = regions[index].texture}, regions[index].uv); });
    };
    const auto pixelsOf = [](const TextureRegion& region) {
        const Vec2 size = region.texture->Size();
        return region.texture->GetPixels(RoundToInt(region.uv.x * size.x), RoundToInt(region.uv.y * size.y),
                                         RoundToInt(region.uv.width * size.x), RoundToInt(region.uv.height * size.y));
    };
    EXPECT_THAT(draw(0).bitmap.pixels, testing::Each(IsColor(kRed)));
    // The page keeps no copy of what the device took, and of a later addition only until the device takes it.
    EXPECT_TRUE(regions[0].texture->Data().empty());
    EXPECT_TRUE(pixelsOf(regions[0]).IsEmpty());
    regions.push_back(Atlas::Shared().Add(Bitmap(3, 3, Color(0, 0, 1, 0.5f))));
    // Both share a page, so the second addition has to reach a texture that the device already
    // holds.
    EXPECT_EQ(regions[0].texture, regions[1].texture);
    EXPECT_THAT(pixelsOf(regions[1]).pixels, testing::Each(IsColor(Color(0, 0, 1, 0.5f))));
    EXPECT_THAT(draw(1).bitmap.pixels, testing::Each(IsColor(Color(0.5f, 0.5f, 1))));
    EXPECT_THAT(draw(0).bitmap.pixels, testing::Each(IsColor(kRed))) << "an addition leaves the others as they were";
}

TEST(AtlasTest, StartsAfreshWhenFullButNotInEveryFrame) {
    Atlas atlas;
    const Bitmap large(Atlas::kMaxEntrySize, Atlas::kMaxEntrySize, kWhite);
    const auto fillAndTrim = [&] {
        while (atlas.PageCount() <= Atlas::kMaxPages) atlas.Add(large);
        const uint32_t generation = atlas.Generation();
        atlas.Trim();
        return atlas.Generation() != generation;
    };
    EXPECT_TRUE(fillAndTrim());
    // Filled up again at once, the atlas keeps its generation: two fresh starts do not follow each
    // other directly.
    EXPECT_FALSE(fillAndTrim());
}

TEST_F(DrawListTest, CompressedTexturesAreDrawnWithStraightAlpha) {
    const TexturePtr texture = Texture::Create(4, 4, TextureFormat::Dxt5);
    const uint8_t halfRed[16] = {128, 128, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x00, 0xF8};
    // A texture of 4x4 is a single Dxt5 block of 16 bytes, so 15 are refused.
    EXPECT_THROW(texture->LoadRawData(std::span(halfRed).first(15)), std::invalid_argument);
    texture->LoadRawData(halfRed);
    const Picture picture = Render([&](DrawList& list) {
        list.AddRect(kScreen, {.tint = kBlue});
        list.AddRect(kScreen, {.texture = texture});
    });
    EXPECT_THAT(picture.At(50, 50), IsColor({128, 0, 127, 255}));
}

TEST_F(DrawListTest, BuiltInShadersReadTheirProperties) {
    const MaterialPtr lit = Material::Create(Shader::Find("UI/DefaultMultiplyThenOverlay"));
    // The clone has properties of its own: dimming it must leave the rectangle drawn with the
    // first material fully red.
    const MaterialPtr dimmed = lit->Clone();
    dimmed->SetColor("_Color1", {0.5f, 0.5f, 0.5f, 1});
    const MaterialPtr disc = Material::Create(Shader::Disc());
    const MaterialPtr radial = Material::Create(Shader::RadialGradient());
    radial->SetColor("_CenterColor", kRed);
    radial->SetColor("_EdgeColor", kBlue);
    const Picture picture = Render([&](DrawList& list) {
        // The list is handed plain pointers, so the materials have to live until Render returns.
        list.AddRect({0, 0, 10, 10}, {.material = dimmed.get(), .tint = kRed});
        list.AddRect({10, 0, 10, 10}, {.material = lit.get(), .tint = kRed});
        list.AddRect({20, 0, 20, 20}, {.material = disc.get(), .tint = kGreen});
        // An odd side of 51 puts the middle, 25.5 by 74.5, on the centre of pixel 25, 74, which
        // therefore shows the pure centre colour.
        list.AddRect({0, 49, 51, 51}, {.material = radial.get()});
    });
    EXPECT_THAT(picture.At(5, 5), IsColor({128, 0, 0, 255}));
    EXPECT_THAT(picture.At(15, 5), IsColor(kRed));
    EXPECT_THAT(picture.At(30, 10), IsColor(kGreen));
    EXPECT_THAT(picture.At(21, 1), IsColor(kWhite));
    EXPECT_THAT(picture.At(25, 74), IsColor(kRed));
    EXPECT_THAT(picture.At(1, 50), IsColor(kBlue));
}

TEST_F(DrawListTest, ABrokenShaderOrDrawableIsReportedAndTheFrameGoesOn) {
    const MaterialPtr broken = Material::Create(Shader::Create("Broken", "nonsense"));
    Sketch::Add([](DrawList& list) {
        // The clip is not popped before the throw. Were it to outlast its sketch, the next one
        // would be cut down to a single pixel and the middle would stay white.
        list.PushClip({0, 0, 1, 1});
        throw std::runtime_error("clumsy");
    });
    const Picture picture =
        Render([&](DrawList& list) { list.AddRect(kScreen, {.material = broken.get(), .tint = kRed}); });
    // With a shader that does not compile the rectangle still appears, in its tint.
    EXPECT_THAT(picture.At(50, 50), IsColor(kRed));
    EXPECT_THAT(Problems::All(), testing::ElementsAre(testing::HasSubstr("clumsy"), testing::HasSubstr("Broken")));
    // The list of problems is shared, so what was provoked here is taken out again.
    Problems::Clear();
}

}  // namespace
}  // namespace veltrix::test
