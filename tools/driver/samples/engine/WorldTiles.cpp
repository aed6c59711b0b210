/*
 * Makes the tiles for what is drawn by renderers, a camera and particle emitters, set inside
 * interface elements. The mesh, disc and camera tiles hand a function to their element, which
 * fills in the node once there is one; the emitter tiles pass their settings to Emitter. Triangle
 * serves three of them: the plain mesh, the filmed stage and the emitter that spawns from a mesh.
 */
#include "driver/samples/engine/GalleryPages.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/graphics/RawImage.h"

namespace veltrix::driver::gallery {
namespace {

/// Seen only by the camera of the texture tile.
constexpr int kStageLayer = 20;

// The radius is half the width and half the height: 20 gives corners at (-20, -20), (20, -20) and
// (0, 20), which fits a tile of 44. The colours go with the vertices by position in the list, so
// both lists need the same length.
MeshPtr Triangle(float radius) {
    const MeshPtr mesh = Mesh::Create();
    mesh->SetVertices(std::vector{Vec2(-radius, -radius), Vec2(radius, -radius), Vec2(0, radius)});
    mesh->SetColors(std::vector{kRed, kBlue, kGold});
    mesh->SetIndices(std::vector{0, 1, 2});
    return mesh;
}

void AddTriangle(Node& node, float radius) {
    node.AddComponent<MeshRenderer>()->SetMesh(Triangle(radius));
}

/// Two discs of one material, of which the second overrides the colour.
void AddDiscs(Node& node) {
    // One material for both discs. Its colour is set once, before the discs are made.
    const MaterialPtr material = Material::Create();
    material->SetMainColor(kBlue);
    const auto addDisc = [&](Vec2 position) {
        auto* disc = Node::Create("Disc", &node)->AddComponent<SpriteRenderer>();
        disc->GetNode()->SetAnchoredPosition(position);
        disc->SetSprite(IconSprite("circle"));
        disc->SetSize({28, 28});
        disc->SetSharedMaterial(material);
        return disc;
    };
    addDisc({-9, 9});
    // The gold goes into this renderer's own properties. Set on the shared material instead, it
    // would turn the first disc gold as well.
    addDisc({9, -9})->Properties().SetColor(PropertyId::MainColor(), kGold);
}

/// A mesh, a sprite and a text under one sorting order, filmed into the node's raw image.
void FilmStage(Node& node) {
    // The stage hangs under the tile's node, so it goes away together with the tile. Its layer is
    // the one that the camera below is limited to.
    Node* stage = Node::Create("Stage", &node);
    stage->SetLayer(kStageLayer);
    auto* text = Node::Create("Text", stage)->AddComponent<TextRenderer>("7", TextStyle{.size = 14, .bold = true});
    text->SetColor(kInk);
    // The text is made before the sprite but has to lie on top of it, so both get explicit orders:
    // 2 for the text, 1 for the sprite.
    text->SetSortingOrder(2);
    auto* sprite = Node::Create("Sprite", stage)->AddComponent<SpriteRenderer>();
    sprite->SetSprite(IconSprite("circle"));
    sprite->SetSize({22, 22});
    sprite->SetSortingOrder(1);
    // Moves the children made so far, the text and the sprite, down into the wide part of the
    // triangle. The mesh is added after the loop and so stays centred.
    for (Node* each : stage->Children()) each->SetAnchoredPosition({0, -8});
    AddTriangle(*Node::Create("Mesh", stage), 21);

    // The texture is sized in real pixels so that it stays sharp: a scale of 2 gives 88 for a side
    // of 44.
    const int pixels = RoundToInt(44 * Screen::Scale());
    auto* camera = stage->AddComponent<Camera>();
    camera->SetCullingMask(MaskOfLayer(kStageLayer));
    // The orthographic size is half the height of the view, so 88 pixels give 44 and one world
    // unit covers one pixel.
    camera->SetOrthographicSize(pixels / 2.0f);
    // Clear, so that the tile shows the card behind the filmed shapes.
    camera->SetBackgroundColor(Color::Clear());
    camera->SetTargetTexture(RenderTexture::Create(pixels, pixels, 4));
    // Needs a raw image on the node already, which is why this function goes with a texture view
    // and not with a plain element.
    node.GetComponent<RawImage>()->SetTexture(camera->TargetTexture());
}

// The settings come by value, so looping is switched on in a copy, whatever the caller passed. The
// clip cuts off particles that drift past the edge of the tile.
ui::Element Emitter(Color background, ParticleSettings settings) {
    settings.loop = true;
    return ui::Fill(background).Clip().Add(ui::Element("Emitter").With<ParticleSystem>(settings));
}

}  // namespace

std::vector<ui::Element> WorldTiles() {
    using Kind = EmitterShape::Kind;
    // The numbers of the emitters are fitted to a tile that reaches 22 from its centre. Confetti
    // starts at 24, just above the edge, and falls at 50 a second, so it takes about 46 / 50 =
    // 0.92 seconds to the bottom, within the second that the gallery waits after opening. The
    // silhouette and mesh emitters use many particles of size 3, since the shape can be recognised
    // only when they lie close together. Sparkles grow from nothing to full size at half their
    // life and shrink back.
    return {
        Tile("Mesh", ui::Element("Mesh").Apply([](Node& node) { AddTriangle(node, 20); })),
        Tile("Override", ui::Element("Discs").Finish(AddDiscs)),
        Tile("Camera", ui::TextureView().Finish(FilmStage)),
        Tile("Confetti", Emitter(kPale, {.rateOverTime = 25,
                                         .shape = {.kind = Kind::Box, .position = {0, 24}, .scale = {44, 1}},
                                         .size = 5,
                                         .rotation = {0, 360},
                                         .palette = {kRed, kGold, kGreen, kBlue},
                                         .velocity = {0, -50},
                                         .flutter = 1,
                                         .look = ParticleLook::Square})),
        Tile("Additive", Emitter(kInk, {.rateOverTime = 30,
                                        .shape = {.kind = Kind::Cone, .radius = 3, .position = {0, -16}},
                                        .speed = 34,
                                        .size = 20,
                                        .color = Color::Hex(0xFF8A2E),
                                        .colorOverLife = FadeOverLife(0.1f, 0.3f),
                                        .look = ParticleLook::Glow,
                                        .additive = true})),
        Tile("Sparkles", Emitter(kPurple, {.rateOverTime = 10,
                                           .shape = {.kind = Kind::Circle, .radius = 16},
                                           .size = 14,
                                           .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}},
                                           .look = ParticleLook::Sparkle})),
        Tile("Silhouette",
             Emitter(kPale, {.rateOverTime = 400,
                             .shape = {.kind = Kind::Sprite, .scale = {170, 170}, .sprite = IconSprite("favorite")},
                             .size = 3,
                             .color = kRed})),
        Tile("From mesh", Emitter(kPale, {.rateOverTime = 400,
                                          .shape = {.kind = Kind::Mesh, .mesh = Triangle(18)},
                                          .size = 3,
                                          .color = kGreen})),
    };
}

}  // namespace veltrix::driver::gallery
