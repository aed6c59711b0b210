/*
 * Draws a link's two magnets and the arc between them, and snaps the link when it is pulled too
 * far. The owner moves the magnets or hands over a path; `LateUpdate` then compares their places
 * with `_lastEnds` and, when they differ or that pair was reset, works out the stretch beyond rest
 * and from it the arc, the stars and the break. Changes of path or mode reset `_lastEnds`, as they
 * alter the picture without moving a magnet. `Initialize` must come before the first draw, since
 * stretch is measured from the distance it records.
 */
#include "board_view/links/BindedArrowLinkView.h"

#include <limits>

#include "board_view/links/LinkEffects.h"
#include "engine/scene/Time.h"

namespace veltrix::board_view {

namespace {

constexpr float kMinVisibleStretch = 0.01f;
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr auto kMechanic = levels::ArrowMechanic::BindedArrows;

}  // namespace

BindedArrowLinkView::BindedArrowLinkView(BindedArrowLinkParts parts, BindedArrowLinkSettings settings)
    : _parts(std::move(parts)),
      _settings(settings),
      _breakLeft(this, kMechanic, static_cast<int>(LinkEffectSlot::BreakLeft)),
      _breakRight(this, kMechanic, static_cast<int>(LinkEffectSlot::BreakRight)),
      _stars(this, kMechanic, static_cast<int>(LinkEffectSlot::Stars)) {}

void BindedArrowLinkView::Initialize(int sortingOrder) {
    const Vec2 a = InLinkSpace(*_parts.endA);
    const Vec2 b = InLinkSpace(*_parts.endB);
    // `SetGeometry` turns the link's x axis from the first arrow to the second, so the magnet with
    // the smaller x is the first arrow's. With A at -0.21 and B at 0.21, A is the first and the
    // rest distance is 0.42.
    _isFirstEndA = a.x <= b.x;
    _restDistance = glm::distance(a, b);
    _restLocalA = _parts.endA->LocalPosition();
    _restLocalB = _parts.endB->LocalPosition();

    for (const auto& renderer : _parts.spriteRenderers) renderer->SetSortingOrder(sortingOrder);
    _parts.arc->SetSortingOrder(sortingOrder);
    BindArcUv();
}

void BindedArrowLinkView::BindArcUv() {
    const SpritePtr& sprite = _parts.arc->GetSprite();
    const TexturePtr texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture) return;
    const Rect& rect = sprite->TextureRect();
    _parts.arc->Properties().SetVector("_SpriteUvRect", {rect.Min() / texture->Size(), rect.Size() / texture->Size()});
}

// Local positions rather than world ones: the board is parked far from the origin, where floats are coarse.
Vec2 BindedArrowLinkView::InLinkSpace(const Node& node) const {
    Vec2 point = node.LocalPosition();
    // Scales between the magnet and the link count too: a magnet at x 0.21 below a node squashed
    // to 0.66 is at about 0.139. This is how the clash moves the measured ends while their own
    // local positions stay put.
    for (const Node* above = node.Parent(); above && above != GetNode(); above = above->Parent()) {
        point = Affine::From(above->LocalPosition(), above->LocalRotation(), above->LocalScale()).Point(point);
    }
    return point;
}

void BindedArrowLinkView::SetGeometry(Vec2 from, Vec2 to) {
    GetNode()->SetLocalPosition((from + to) / 2.0f);
    GetNode()->SetLocalRotation(glm::distance(from, to) < kEpsilon ? 0 : AngleOf(to - from));
}

void BindedArrowLinkView::SetEndpoints(Vec2 first, Vec2 second) {
    End(true).SetPosition(GetNode()->TransformPoint(first));
    End(false).SetPosition(GetNode()->TransformPoint(second));
}

void BindedArrowLinkView::ResetEndpoints() {
    _parts.endA->SetLocalPosition(_restLocalA);
    _parts.endB->SetLocalPosition(_restLocalB);
}

Vec2 BindedArrowLinkView::GetEndWorldPosition(bool first) const {
    const Ref<Node>& end = first == _isFirstEndA ? _parts.endA : _parts.endB;
    return end ? end->Position() : GetNode()->Position();
}

void BindedArrowLinkView::SetArcPath(const Polyline& way) {
    _arcPath.Set(way);
    _lastEnds.reset();
}

void BindedArrowLinkView::ClearArcPath() {
    // A resting link calls this on each refresh; without the early return it would reset
    // `_lastEnds` and be redrawn every frame.
    if (_arcPath.Line().Count() == 0) return;
    _arcPath.Clear();
    _lastEnds.reset();
}

void BindedArrowLinkView::SetMaxStretch(float stretch) {
    if (stretch > 0) _settings.maxDistance = stretch;
}

void BindedArrowLinkView::SetMistakeMode(bool isMistake) {
    if (std::exchange(_mistakeMode, isMistake) != isMistake) _lastEnds.reset();
}

float BindedArrowLinkView::GetFollowOffset(Vec2 movement) const {
    return std::abs(movement.x) >= std::abs(movement.y) ? _settings.horizontalFollowOffset
                                                        : _settings.verticalFollowOffset;
}

void BindedArrowLinkView::PlayMistakeAnimation() {
    if (!_parts.mistakeAnimation) return;
    ResetEndpoints();
    _isAnimatingMistake = true;
    _parts.mistakeAnimation->Play().OnComplete({this, [this] { _isAnimatingMistake = false; }});
}

void BindedArrowLinkView::PlayBreak() {
    // An owner that has lost an arrow may call this again on later ticks, so the flag keeps the
    // burst to one; nothing here clears it.
    if (std::exchange(_isBroken, true)) return;
    _lastEnds.reset();
    for (const auto& renderer : _parts.spriteRenderers) renderer->SetEnabled(false);
    _breakLeft.PlayAt(_parts.particlesParent, _parts.endA->Position());
    _breakRight.PlayAt(_parts.particlesParent, _parts.endB->Position());
}

void BindedArrowLinkView::LateUpdate() {
    const Vec2 a = InLinkSpace(*_parts.endA);
    const Vec2 b = InLinkSpace(*_parts.endB);
    if (_lastEnds && IsSamePosition(a, _lastEnds->first) && IsSamePosition(b, _lastEnds->second)) return;
    _lastEnds = {a, b};

    const bool isBent = HasBentArcPath();
    // The lengthening beyond rest: magnets 1 apart that rest 0.42 apart are stretched by 0.58,
    // which with the default limits starts the stars (from 0.54) but does not yet break the link
    // (beyond 0.6).
    const float stretch = std::max(0.0f, (isBent ? _arcPath.Line().Length() : glm::distance(a, b)) - _restDistance);
    const bool isOverstretched = !_mistakeMode && stretch > _settings.maxDistance;
    // A snapped link never shows its arc again: its magnets are off, and an arc would hang between nothing once its
    // ends came back within reach.
    const bool isConnected = stretch > kMinVisibleStretch && !isOverstretched && !_isBroken;

    // There is no upper bound, so a pull that leaps past the limit between two frames still sets
    // off the stars, which are then laid out below although the arc is off.
    const bool startsStars =
        !_starsPlayed && !_mistakeMode && stretch >= _settings.maxDistance * _settings.starsAtStretch;
    if (startsStars) {
        _starsPlayed = true;
        _stars.Play(_parts.particlesParent);
    }
    if (isConnected || startsStars) UpdateStars(a, b);
    const bool wasConnected = std::exchange(_wasConnected, isConnected);
    // Needs an arc that was showing: a link already out of reach when first measured does not
    // burst here.
    if (wasConnected && isOverstretched) PlayBreak();
    if (isConnected && !wasConnected) _connectedSince = static_cast<float>(Time::Now());

    _parts.arc->SetEnabled(isConnected && !isBent);
    if (_arcMeshRenderer) _arcMeshRenderer->SetEnabled(isConnected && isBent);
    if (!isConnected) return;

    // The limits are given in reverse so that intensity falls as stretch grows: with 0.15 and 0.6,
    // a stretch of 0.375 gives 0.5.
    const float intensity = InverseLerp(_settings.maxDistance, _settings.minDistance, stretch);
    if (isBent) {
        ShowBentArc(intensity);
    } else {
        ShowStraightArc(a, b, intensity);
    }
}

void BindedArrowLinkView::OnEnable() {
    BindArcUv();
}

void BindedArrowLinkView::OnDisable() {
    // Enabled again, the link is measured afresh and may play its stars once more, but a broken
    // one stays broken.
    _lastEnds.reset();
    _wasConnected = false;
    _starsPlayed = false;
    _breakLeft.Release();
    _breakRight.Release();
    _stars.Release();
}

void BindedArrowLinkView::PlaceAlong(Node& node, Vec2 a, Vec2 b) const {
    node.SetPosition(GetNode()->TransformPoint((a + b) / 2.0f));
    node.SetRotation(GetNode()->Rotation() + AngleOf(b - a));
}

Vec2 BindedArrowLinkView::ArcSpriteSize() const {
    return _parts.arc->GetSprite() ? _parts.arc->Size() : Vec2(1);
}

void BindedArrowLinkView::ShowStraightArc(Vec2 a, Vec2 b, float intensity) {
    Node& arc = *_parts.arc->GetNode();
    PlaceAlong(arc, a, b);
    const Vec2 size = ArcSpriteSize();
    if (size.x > kEpsilon && size.y > kEpsilon) {
        // Stretches the sprite to span the gap, with a least scale: 0.1 wide, it needs 5.8 for a
        // gap of 0.58, while a gap of 0.3 would need 3 and gets the default 4.
        arc.SetLocalScale(
            glm::max(_settings.minLightningScale, Vec2(glm::distance(a, b), _settings.railHeight) / size));
    }
    _parts.arc->Properties().SetFloat("_Intensity", intensity);
}

void BindedArrowLinkView::ShowBentArc(float intensity) {
    const SpriteRenderer& arc = *_parts.arc;
    if (!_arcMeshRenderer) {
        _arcMeshRenderer = Node::Create("ArcPath", GetNode())->AddComponent<MeshRenderer>();
        _arcMeshRenderer->SetMesh(Mesh::Create("BindedArrowArcPath"));
        _arcMeshRenderer->SetSharedMaterial(arc.SharedMaterial());
        _arcMeshRenderer->SetSortingLayer(arc.SortingLayer());
        _arcMeshRenderer->SetSortingOrder(arc.SortingOrder());
        _arcMeshRenderer->Properties().SetVector("_SpriteUvRect", {0, 0, 1, 1});
    }
    // Matches the height that `ShowStraightArc` arrives at, the larger scale times the sprite's
    // height, so the arc keeps its thickness when it bends.
    const float width = std::max(ArcSpriteSize().y * _settings.minLightningScale.y, _settings.railHeight);
    const bool hasLength = _arcPath.BuildStrip(width, arc.GetColor(), *_arcMeshRenderer->GetMesh());
    _arcMeshRenderer->Properties().SetFloat("_Intensity", intensity);
    _arcMeshRenderer->SetEnabled(hasLength);
}

void BindedArrowLinkView::UpdateStars(Vec2 a, Vec2 b) {
    ParticleSystem* const stars = _stars.Instance();
    if (!stars) return;
    const bool isBent = HasBentArcPath();
    if (isBent) {
        PlaceAlong(*stars->GetNode(), {0, 0}, {0, 0});
        if (!_starsMesh) _starsMesh = Mesh::Create("BindedArrowStarsPath");
        _arcPath.BuildEmitter(stars->Settings().shape.scale.y, *_starsMesh);
    } else {
        PlaceAlong(*stars->GetNode(), a, b);
    }
    for (ParticleSystem* system : stars->GetNode()->GetComponentsInChildren<ParticleSystem>(true)) {
        EmitterShape& shape = system->Settings().shape;
        shape.kind = isBent ? EmitterShape::Kind::Mesh : EmitterShape::Kind::Box;
        shape.mesh = isBent ? _starsMesh : nullptr;
        // The mesh already has the path's length, whereas the box gets its length from this scale.
        shape.scale.x = isBent ? 1 : glm::distance(a, b);
    }
}

void BindedArrowLinkView::SetEraseFront(Vec2 worldStart, Vec2 worldDirection, float covered, float fadeWidth) {
    // Kept from the first call, so that each step fades the original colours; fading the current
    // ones would multiply the alpha down again and again.
    if (_colorsBeforeErase.empty()) {
        for (const auto& renderer : _parts.spriteRenderers)
            _colorsBeforeErase.emplace_back(renderer, renderer->GetColor());
        _colorsBeforeErase.emplace_back(_parts.arc, _parts.arc->GetColor());
    }
    for (const auto& [renderer, color] : _colorsBeforeErase) {
        // How far the sprite's centre lies along the front's way. With `covered` 2 and `fadeWidth`
        // 0.25, a sprite at 1.75 is gone, one at 2 has half its alpha and one at 2.25 is
        // untouched.
        const float along = glm::dot(worldDirection, renderer->GetNode()->Position() - worldStart);
        renderer->SetColor(color.WithAlpha(color.a * InverseLerp(covered - fadeWidth, covered + fadeWidth, along)));
    }
}

void BindedArrowLinkView::ResetEraseFront() {
    for (const auto& [renderer, color] : _colorsBeforeErase) renderer->SetColor(color);
}

}  // namespace veltrix::board_view
