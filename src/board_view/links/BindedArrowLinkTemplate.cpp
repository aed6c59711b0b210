#include "board_view/BoardArt.h"
#include "board_view/effects/LightningMaterial.h"
#include "board_view/links/BindedArrowLinkView.h"
#include "board_view/links/BindedArrowsRendererView.h"
#include "engine/scene/Engine.h"
#include "themes/Palette.h"

namespace veltrix::board_view {

namespace {

/// From the link's centre to a magnet's, at which their poles almost touch.
constexpr float kMagnetOffset = 0.21f;
/// Each tail ends hidden beneath its magnet's bend.
constexpr float kMiddleGap = 0.76f;

/// What all arcs share. The shader draws the bolt, so the sprite only gives its size.
struct ArcAssets {
    SpritePtr sprite = Sprite::Create(Texture::Create(Bitmap(10, 44, Color32())));
    MaterialPtr material = CreateLightningMaterial(0.22f);
};

}  // namespace

BindedArrowLinkView* BuildBindedArrowLink(Node* parent) {
    Node& link = *Node::Create("BindedArrowLink", parent);
    const auto& assets = Engine::State<ArcAssets>();
    SpriteRenderer* const arc = AddSprite(link, "Arc", assets.sprite, sorting::kLinks);
    arc->SetSharedMaterial(assets.material);
    arc->SetColor(palette::kBlueTop);
    arc->SetEnabled(false);

    Node& magnets = *AddPoint(link, "Magnets");
    SpriteRenderer* const magnetA = AddSprite(magnets, "MagnetA", BoardSprite("magnet_red"), sorting::kLinks);
    SpriteRenderer* const magnetB = AddSprite(magnets, "MagnetB", BoardSprite("magnet_blue"), sorting::kLinks);
    magnetA->GetNode()->SetLocalPosition({-kMagnetOffset, 0});
    magnetB->GetNode()->SetLocalPosition({kMagnetOffset, 0});

    Node* const particles = AddPoint(link, "Particles");
    BindedArrowLinkParts parts{
        .spriteRenderers = {magnetA, magnetB},
        .endA = magnetA->GetNode(),
        .endB = magnetB->GetNode(),
        .arc = arc,
        .mistakeAnimation = link.AddComponent<BindedArrowLinkMistakeAnimation>(magnets, particles),
        .particlesParent = particles,
    };
    return link.AddComponent<BindedArrowLinkView>(std::move(parts), BindedArrowLinkSettings{.middleGap = kMiddleGap});
}

}  // namespace veltrix::board_view
