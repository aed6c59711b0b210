/*
 * Keeps a link for each whole arrow pair it is given and drives them from a per-frame tick, which
 * first places the links, then lets time pass and drops the finished ones. When an arrow starts a
 * move or a bounce, the call is passed on to the links that join it. An erase wipe runs beside
 * this as a tween: its links are marked as erasing, which holds them still until the finish
 * unmarks them.
 */
#include "board_view/links/BindedArrowsRendererView.h"

#include <fmt/format.h>

#include "board_view/BoardLayers.h"
#include "board_view/field/FieldPointsParameters.h"
#include "board_view/links/BindedArrowLink.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board_view {

namespace {

/// Half the width of the band in which an erased link fades.
constexpr float kEraseFadeInCells = 0.25f;

}  // namespace

BindedArrowsRendererView::BindedArrowsRendererView(LinkTemplate linkTemplate) : _template(linkTemplate) {}

BindedArrowsRendererView::~BindedArrowsRendererView() = default;

void BindedArrowsRendererView::Awake() {
    // After the tweens have moved the arrows and before they are drawn, or the magnets would trail by a frame.
    Engine::EveryFrame(FramePhase::Routines, {this, &BindedArrowsRendererView::Tick});
}

void BindedArrowsRendererView::Tick() {
    if (_links.empty() || !IsActiveAndEnabled()) return;
    Refresh();
    DropFinishedLinks();
}

void BindedArrowsRendererView::SetLinks(std::span<const ArrowPair> pairs, int fieldWidth, int fieldHeight) {
    Clear();
    _fieldWidth = fieldWidth;
    _fieldHeight = fieldHeight;
    if (!_template) return;
    for (const auto& [first, second] : pairs) {
        if (!first || !second) continue;
        BindedArrowLinkView& view = *_template(GetNode());
        view.GetNode()->SetName(fmt::format("BindedArrowLink_{}_{}", first->Index(), second->Index()));
        SetLayerRecursively(*view.GetNode(), GetNode()->Layer());
        view.Initialize(sorting::kLinks);
        // The arc may stretch as far as the field's shorter side: 6 cells, in local units, on a
        // field of 6 by 9.
        view.SetMaxStretch(FieldPoints().CellsToLocal(static_cast<float>(std::min(fieldWidth, fieldHeight))));
        _links.push_back(std::make_unique<BindedArrowLink>(view, *first, *second));
    }
    Refresh();
}

void BindedArrowsRendererView::SetLayerRecursively(Node& node, int layer) {
    BindedArrowLinkView::SetLayerRecursively(node, layer);
}

void BindedArrowsRendererView::Clear() {
    _eraseTween.Kill();
    _links.clear();
}

int BindedArrowsRendererView::LinkCount() const {
    return static_cast<int>(_links.size());
}

void BindedArrowsRendererView::StartFollowing(const ArrowController& arrow) {
    for (const auto& link : _links) {
        if (link->Joins(arrow)) link->StartFollowing(false);
    }
}

void BindedArrowsRendererView::StartMistakeFollowing(const ArrowController& arrow) {
    for (const auto& link : _links) {
        if (link->Joins(arrow)) link->StartFollowing(true);
    }
}

void BindedArrowsRendererView::FinishMistakeFollowing(const ArrowController& arrow) {
    for (const auto& link : _links) {
        if (link->Joins(arrow)) link->FinishMistakeFollowing();
    }
}

void BindedArrowsRendererView::Refresh() {
    for (const auto& link : _links) link->Refresh(FieldPoints(), {_fieldWidth, _fieldHeight});
}

void BindedArrowsRendererView::DropFinishedLinks() {
    std::erase_if(_links, [](const auto& link) {
        // `Advance` adds to the link's clock and may snap it, so it must run once per link and
        // tick.
        if (link->Advance(Time::Delta())) return false;
        link->ReleaseArrows();
        // Its node lasts to the end of the frame, and must not show again after a wipe.
        if (link->View()) link->View()->GetNode()->SetActive(false);
        return true;
    });
}

void BindedArrowsRendererView::StartEraseWipe(const ArrowController& member, Vec2 worldStart, Vec2 worldEnd,
                                              float duration) {
    // Held as references of their own and checked at use, because a link can be dropped, and its
    // view destroyed, while the tween still runs.
    std::vector<Ref<BindedArrowLinkView>> views;
    for (const auto& link : _links) {
        if (!link->Joins(member)) continue;
        link->SetErasing(true);
        views.emplace_back(link->View());
    }
    if (views.empty()) return;

    // Killed before even a wipe that ends at once: one still running would go on fading the links that this one's
    // finish has restored.
    _eraseTween.Kill();
    const float length = glm::distance(worldStart, worldEnd);
    if (duration <= 0 || length <= 0) return FinishEraseWipe();

    const Vec2 direction = (worldEnd - worldStart) / length;
    // The front is measured in world units, so the quarter cell is scaled by the node's world x
    // axis: with a cell of 1 and a scale of 2, the fade reaches 0.5 to either side.
    const float fadeWidth =
        glm::length(GetNode()->LocalToWorld().xAxis) * FieldPoints().CellsToLocal(kEraseFadeInCells);
    const auto wipe = [=](float covered) {
        for (const auto& view : views) {
            if (view) view->SetEraseFront(worldStart, direction, covered, fadeWidth);
        }
    };
    // `covered` is the distance itself, so a way of 4 wiped in 0.5 seconds advances at a steady 8
    // units a second.
    _eraseTween = tween::Float(this, 0, length, duration, wipe)
                      .SetEase(Ease::Linear)
                      .OnComplete({this, &BindedArrowsRendererView::FinishEraseWipe});
}

void BindedArrowsRendererView::FinishEraseWipe() {
    _eraseTween = {};
    // Reaches the links of a wipe that was cut short as well, since those were left part faded and
    // still marked.
    for (const auto& link : _links) {
        if (!link->IsErasing()) continue;
        // Once unmarked, a link that is not following and has a solved arrow is dropped by the
        // next tick.
        link->SetErasing(false);
        if (link->View()) link->View()->ResetEraseFront();
    }
}

}  // namespace veltrix::board_view
