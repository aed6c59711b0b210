/*
 * Scales the centre picture to cover the field and derives the rest from that one factor: the
 * picture heights, the side pictures, the mirrored ground and, through BgScaleFactor, whatever
 * else is placed on the scene. Init sets the sprites and then lays them out; a layout without a
 * centre sprite changes nothing and keeps the last factor.
 */
#include "liveops/preparation/screen/field/EventPreparationField.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace veltrix::preparation {

void EventPreparationField::Init(SpritePtr centerSprite, SpritePtr leftSideSprite, SpritePtr rightSideSprite,
                                 Vec2 landscapeSize) {
    // This comes before the sprites change, because a paint under way belongs to the pictures set
    // earlier.
    EndPaintAhead();
    _landscapeSize = landscapeSize;
    _canvasScaler = GetNode()->GetComponentInParent<CanvasScaler>();
    // The active flag is set before the move, since the sprite pointer may be empty afterwards.
    // The layout reads the flag to tell whether there are side pictures.
    const auto place = [](const Ref<Image>& image, SpritePtr sprite) {
        if (!image) return;
        image->GetNode()->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    };
    if (_center) _center->SetSprite(std::move(centerSprite));
    place(_leftSide, std::move(leftSideSprite));
    place(_rightSide, std::move(rightSideSprite));
    ConfigureFieldLayout();
}

void EventPreparationField::ConfigureFieldLayout() {
    if (!_center || !_center->GetSprite()) return;
    const Vec2 field = GetNode()->Size();
    const Vec2 sprite = _center->GetSprite()->Size();
    const Vec2 screen = Screen::Size();
    const float screenAspect = screen.y > 0 ? screen.x / screen.y : 1;
    float factor = 1;
    // The ratio chosen is the one that leaves no gap. With a landscape area of 2000 by 1500 on a
    // 1400 by 1000 field and screen, 1.33 is below 1.4, so the factor is 1400 / 2000 = 0.7 and the
    // height 1050.
    if (core::ScreenUtils::IsTablet() && _landscapeSize.x > 0 && _landscapeSize.y > 0) {
        factor = _landscapeSize.x / _landscapeSize.y < screenAspect ? field.x / _landscapeSize.x
                                                                    : field.y / _landscapeSize.y;
    } else if (sprite.x > 0 && sprite.y > 0) {
        factor = sprite.x / sprite.y >= screenAspect ? field.y / sprite.y : field.x / sprite.x;
    }
    _bgScaleFactor = factor;
    // The height comes from the landscape area, which holds the whole scene on either device.
    const float height = (_landscapeSize.y > 0 ? _landscapeSize.y : sprite.y) * factor;

    Node* center = _center->GetNode();
    center->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    center->SetSize({sprite.x * factor, height});
    center->SetAnchoredPosition({0, 0});
    PlaceGround(sprite.x * factor, height);

    // The sides are laid out as a pair or not at all.
    const bool sides = _leftSide && _rightSide && _leftSide->GetNode()->IsActiveSelf() &&
                       _rightSide->GetNode()->IsActiveSelf() && _leftSide->GetSprite() && _rightSide->GetSprite();
    if (!sides) return;
    // At a centre width of 1000 and a scale factor of 2, the offset below is 500 - 0.25 = 499.75.
    const float pixels = _canvasScaler ? _canvasScaler->ScaleFactor() : 1;
    // The sides overlap the centre by half a screen pixel, so that no seam shows.
    const float offset = sprite.x * factor * 0.5f - 0.5f / (pixels > 0 ? pixels : 1);
    const auto placeSide = [&](const Ref<Image>& side, float x, float pivotX) {
        Node* node = side->GetNode();
        node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node->SetPivot({pivotX, 0.5f});
        node->SetSize({side->GetSprite()->Size().x * factor, height});
        node->SetAnchoredPosition({x, 0});
    };
    placeSide(_leftSide, -offset, 1);
    placeSide(_rightSide, offset, 0);
}

void EventPreparationField::PlaceGround(float width, float height) {
    if (!_ground) {
        Node* node = Node::Create("Ground", GetNode());
        // As the first sibling the ground is drawn behind the other pictures.
        node->SetAsFirstSibling();
        _ground = node->AddComponent<Image>();
        _ground->SetRaycastTarget(false);
    }
    _ground->SetSprite(_center->GetSprite());
    Node* node = _ground->GetNode();
    node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->SetSize({width, height});
    // With centred pivots and a height of 1000, the centre spans -500 to 500 and the flipped
    // ground -1500 to -500, so both meet along the same row of the picture.
    node->SetLocalScale({1, -1});
    node->SetAnchoredPosition({0, -height});
}

void EventPreparationField::PaintAhead(Action painted) {
    if (!_paintAhead) _paintAhead = GetNode()->AddComponent<engine::PaintAhead>();
    _paintAhead->Paint({_center.Get(), _ground.Get(), _leftSide.Get(), _rightSide.Get()}, std::move(painted));
}

void EventPreparationField::EndPaintAhead() {
    if (_paintAhead) _paintAhead->End();
}

void EventPreparationField::SetMaterial(const MaterialPtr& material) {
    for (const Ref<Image>& image : {_center, _ground, _leftSide, _rightSide}) {
        if (image) image->SetMaterial(material);
    }
}

}  // namespace veltrix::preparation
