/*
 * Makes the tiles for what the interface can draw by itself: panels, vector and bitmap pictures,
 * fills, clips and masks, a mesh effect, a shader, group opacity and sorting. The helpers above
 * GraphicTiles prepare the pictures and elements that take more than one expression, and
 * GraphicTiles pairs them with captions through Tile. Nothing is kept between calls, so each call
 * makes its pictures and material anew.
 */
#include "driver/samples/engine/GalleryPages.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace veltrix::driver::gallery {
namespace {

constexpr const char* kCoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
    <circle cx="20" cy="20" r="19" fill="#FFC02D"/>
    <circle cx="20" cy="20" r="13.5" fill="none" stroke="#FFE08A" stroke-width="2"/>
    <path d="M20 28V13M14 18l6-6 6 6" fill="none" stroke="#D98A00" stroke-width="3" stroke-linecap="round"/>
</svg>)";

// The border of 10 on a side of 24 leaves a middle of 4 to stretch. The cut corners end at 8,
// inside the border, so they keep their shape when the picture is sized to the tile.
constexpr const char* kFrameSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" data-border="10">
    <path d="M8 1h8l7 7v8l-7 7H8l-7-7V8z" fill="#E3F0FE" stroke="#2E87ED" stroke-width="2"/>
</svg>)";

/// Leans the mesh and shades it from side to side.
class Lean : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override {
        for (Vertex& vertex : mesh.vertices) {
            // The colour is chosen before the vertex moves, since the shift can carry it across
            // the middle. A vertex at (-4, 20) turns red and then lands at x = 1; in the other
            // order it would turn gold.
            vertex.color = vertex.position.x < 0 ? kRed : kGold;
            vertex.position.x += vertex.position.y / 4;
        }
    }
};

/// A picture that has been through a PNG file.
SpritePtr BitmapSprite() {
    constexpr int kSide = 96;
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Blends twice: blue to green along x, then that result towards gold along y. At x =
            // 48, y = 24 the colour is halfway from blue to green and then a quarter of the way to
            // gold. The last column and row reach 95/96, just short of the full end colours.
            const Color across = Lerp(kBlue, kGreen, static_cast<float>(x) / kSide);
            bitmap.At(x, y) = Lerp(across, kGold, static_cast<float>(y) / kSide);
        }
    }
    return Sprites::Decode(EncodePng(bitmap));
}

// The fill is copied into the lambda, so callers can pass a temporary.
ui::Element Filled(ui::Element element, ImageFill fill) {
    return element.Set<Image>([fill](Image& image) { image.SetFill(fill); });
}

ui::Element Stripes() {
    return ui::Row({.equal = true}, ui::Fill(kRed), ui::Fill(kGold), ui::Fill(kGreen), ui::Fill(kBlue));
}

ui::Element Shaded() {
    // The material is made per call, so its two colours affect no other element. The lambda holds
    // the pointer by value, as the local one is gone once this function returns.
    const MaterialPtr material = Material::Create(Shader::RadialGradient());
    material->SetColor("_CenterColor", kGold);
    material->SetColor("_EdgeColor", kPurple);
    return ui::Fill(Color::White()).Set<Image>([material](Image& image) { image.SetMaterial(material); });
}

// Used twice in the radial tile: a whole pale ring as the track, and over it a green one cut to
// its filled part.
ui::Element Ring(Color color) {
    return ui::Panel({.color = color, .radius = ui::kRound, .stroke = 6});
}

}  // namespace

std::vector<ui::Element> GraphicTiles() {
    const SpritePtr coin = Sprites::FromSvg(kCoinSvg);
    // In a tile of 44 the red circle spans 0 to 30 and the blue one 14 to 44 on both axes, so they
    // share a middle of 16. That is where group opacity shows: the pair fades as one picture
    // instead of letting the red through the blue.
    const ui::Element overlap =
        ui::Box(ui::Circle(30, kRed).At(Align::TopLeft), ui::Circle(30, kBlue).Right().Bottom());
    // The order here is the order on the page. Some sizes depend on each other: in the hole tile
    // an inset of -9 widens the panel past the circle of 26 on both sides, 26 + 18 = 44, which
    // fills the tile. The linear fill shows 0.55 of a red icon over a grey one of equal size, so
    // the rest still has an outline. The clipped circle is 56 wide, larger than its tile, so that
    // there is something to cut off.
    return {
        Tile("Rounded", ui::Panel({.color = kBlue, .radius = {18, 4, 18, 4}})),
        Tile("Gradient", ui::Panel({.radius = 12, .gradient = {Color::Hex(0x9560EB), Color::Hex(0x622FBE)}})),
        Tile("Border", ui::Panel({.color = kPale, .radius = ui::kRound, .border = {2, kBlue}}).Height(28)),
        Tile("Shadow", ui::Panel({.radius = ui::kRound, .shadow = ui::kSoftShadow}, ui::Icon("lightbulb", 22, kBlue))),
        Tile("SVG", ui::Picture(coin)),
        Tile("PNG", ui::Picture(BitmapSprite())),
        Tile("JPEG", ui::Picture("gallery/sunset")),
        Tile("Sliced", ui::Picture(Sprites::FromSvg(kFrameSvg)).Height(32)),
        Tile("Linear fill", ui::Box(ui::Icon("favorite", 44, kDivider),
                                    Filled(ui::Icon("favorite", 44, kRed), {FillMethod::Vertical, 0.55f}))),
        Tile("Radial fill", Ring(kPale).Add(Filled(Ring(kGreen), {FillMethod::Radial, 0.7f, FillOrigin::Top}))),
        Tile("Clip", ui::Fill(kPale).Clip().Add(ui::Circle(56, kPurple).At(Align::TopLeft, {10, -10}))),
        Tile("Mask", ui::Icon("star", 48).Masks(false).Add(Stripes().Inset(4))),
        Tile("Hole", ui::Circle(26, {}).CutsHole().Add(ui::Panel({.color = kInk, .radius = 10}).Inset(-9))),
        Tile("Effect", ui::Fill(Color::White()).Size(32, 40).With<Lean>()),
        Tile("Shader", Shaded()),
        Tile("Group", ui::Element(overlap).Alpha(0.4f)),
        Tile("Sorting", ui::Box(ui::Circle(30, kRed).At(Align::TopLeft).SortingOrder(20001),
                                ui::Circle(30, kBlue).Right().Bottom())),
        Tile("Turned",
             ui::Panel({.color = kGreen, .radius = 6}, ui::Text("R", {.color = Color::White()})).Size(32).Rotation(20)),
        Tile("Upright", ui::Icon("check_circle", 44, kGreen).NeverMirrored()),
    };
}

}  // namespace veltrix::driver::gallery
