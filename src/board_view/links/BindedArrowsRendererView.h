#pragma once

#include <span>
#include <utility>

#include "board_view/RenderViewBase.h"
#include "board_view/arrows/ArrowController.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

class BindedArrowLink;
class BindedArrowLinkView;

/// Makes a pair of magnets with their arc beneath `parent`.
BindedArrowLinkView* BuildBindedArrowLink(Node* parent);

/// Owns the links between bound arrows. Add it to a node of its own beneath the `FieldPointsParameters`.
class BindedArrowsRendererView : public RenderViewBase {
public:
    using ArrowPair = std::pair<ArrowController*, ArrowController*>;
    using LinkTemplate = BindedArrowLinkView* (*)(Node* parent);

    explicit BindedArrowsRendererView(LinkTemplate linkTemplate = BuildBindedArrowLink);
    ~BindedArrowsRendererView() override;

    /// Replaces all links. A pair that lacks an arrow is skipped.
    void SetLinks(std::span<const ArrowPair> pairs, int fieldWidth, int fieldHeight);
    void Clear();
    int LinkCount() const;

    /// The arrow's links follow the flying tails until they snap. Call it before the arrows have moved.
    void StartFollowing(const ArrowController& arrow);
    /// They follow a bounce, and do not snap.
    void StartMistakeFollowing(const ArrowController& arrow);
    /// The bounce is over: the magnets clash, and the arrows wobble with them.
    void FinishMistakeFollowing(const ArrowController& arrow);
    /// Fades the member's links out behind an eraser that moves between the two points.
    void StartEraseWipe(const ArrowController& member, Vec2 worldStart, Vec2 worldEnd, float duration);

    static void SetLayerRecursively(Node& node, int layer);

private:
    void Awake() override;
    void Tick();
    void Refresh();
    void DropFinishedLinks();
    void FinishEraseWipe();

    LinkTemplate _template;
    std::vector<std::unique_ptr<BindedArrowLink>> _links;
    int _fieldWidth = 0;
    int _fieldHeight = 0;
    Tween _eraseTween;
};

}  // namespace veltrix::board_view
