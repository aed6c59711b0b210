#pragma once

#include "board_view/links/ArcPath.h"
#include "board_view/links/BindedArrowLinkMistakeAnimation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace veltrix::board_view {

/// What a link is made of; all lie beneath its node.
struct BindedArrowLinkParts {
    /// The magnets and their decorations.
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<Node> endA;
    Ref<Node> endB;
    /// The arc while it is straight.
    Ref<SpriteRenderer> arc;
    /// May be missing.
    Ref<BindedArrowLinkMistakeAnimation> mistakeAnimation;
    Ref<Node> particlesParent;
};

struct BindedArrowLinkSettings {
    /// Left between the two arrows' extended tails.
    float middleGap = 0.3f;
    float horizontalFollowOffset = 0;
    float verticalFollowOffset = 0;
    Vec2 minLightningScale{4, 1};
    float railHeight = 0.2f;
    /// The arc is at full intensity up to this stretch, and breaks beyond the next.
    float minDistance = 0.15f;
    float maxDistance = 0.6f;
    /// As a share of `maxDistance`.
    float starsAtStretch = 0.9f;
};

/// Two magnets, and the arc that stretches between them until it snaps. Points are in the link's own space.
class BindedArrowLinkView : public Component {
public:
    explicit BindedArrowLinkView(BindedArrowLinkParts parts, BindedArrowLinkSettings settings = {});

    /// Takes the magnets' present places as their rest.
    void Initialize(int sortingOrder);
    /// Lays the link between two points of its parent's space.
    void SetGeometry(Vec2 from, Vec2 to);
    void SetEndpoints(Vec2 first, Vec2 second);
    void ResetEndpoints();
    Vec2 GetEndPosition(bool first) const { return InLinkSpace(End(first)); }
    /// Of the first arrow's magnet, or the other's; the link's own where that magnet is missing.
    Vec2 GetEndWorldPosition(bool first) const;

    void SetArcPath(const Polyline& way);
    void ClearArcPath();
    bool HasBentArcPath() const { return _arcPath.IsBent(); }
    /// Ignored unless positive.
    void SetMaxStretch(float stretch);
    /// In it, the link neither breaks nor starts its stars.
    void SetMistakeMode(bool isMistake);

    float MiddleGap() const { return _settings.middleGap; }
    float GetFollowOffset(Vec2 movement) const;
    bool IsBroken() const { return _isBroken; }
    /// Whether end A belongs to the first arrow of the pair.
    bool IsFirstEndA() const { return _isFirstEndA; }
    /// The game time at which the arc last appeared.
    float ConnectedSince() const { return _connectedSince; }
    bool IsAnimatingMistake() const { return _isAnimatingMistake; }
    void PlayMistakeAnimation();
    void PlayBreak();

    /// Fades each sprite as a front passes it that has come `covered` from `worldStart`.
    void SetEraseFront(Vec2 worldStart, Vec2 worldDirection, float covered, float fadeWidth);
    void ResetEraseFront();

    static void SetLayerRecursively(Node& node, int layer) { node.SetLayer(layer, true); }

private:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& End(bool first) const { return first == _isFirstEndA ? *_parts.endA : *_parts.endB; }
    Vec2 InLinkSpace(const Node& node) const;
    void PlaceAlong(Node& node, Vec2 a, Vec2 b) const;
    Vec2 ArcSpriteSize() const;
    void BindArcUv();
    void ShowStraightArc(Vec2 a, Vec2 b, float intensity);
    void ShowBentArc(float intensity);
    void UpdateStars(Vec2 a, Vec2 b);

    BindedArrowLinkParts _parts;
    BindedArrowLinkSettings _settings;
    bool _isFirstEndA = true;
    Vec2 _restLocalA{0, 0};
    Vec2 _restLocalB{0, 0};
    float _restDistance = 0;

    ArcPath _arcPath;
    Ref<MeshRenderer> _arcMeshRenderer;
    /// Of the arc as it was last drawn; none when it must be drawn anew.
    std::optional<std::pair<Vec2, Vec2>> _lastEnds;
    bool _mistakeMode = false;
    bool _wasConnected = false;
    float _connectedSince = 0;
    bool _isBroken = false;
    bool _isAnimatingMistake = false;

    PooledMechanicEffect _breakLeft;
    PooledMechanicEffect _breakRight;
    PooledMechanicEffect _stars;
    MeshPtr _starsMesh;
    bool _starsPlayed = false;
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> _colorsBeforeErase;
};

}  // namespace veltrix::board_view
