#pragma once

#include "board_view/arrows/ArrowRendererView.h"
#include "board_view/field/DotsRenderView.h"
#include "board_view/field/LineRendererView.h"
#include "engine/scene/Node.h"

namespace veltrix::board {

/// Owns the node beneath which one level is drawn, with the three views that every level has.
class LevelViews {
public:
    LevelViews(Node& content, Vec2Int fieldSize);
    LevelViews(const LevelViews&) = delete;
    LevelViews& operator=(const LevelViews&) = delete;
    ~LevelViews();

    /// One more view, on a node of its own.
    template <class View>
    View* Add(std::string name) const {
        return Node::Create(std::move(name), root)->AddComponent<View>();
    }

    const Ref<Node> root;
    const Ref<board_view::LineRendererView> lines;
    const Ref<board_view::DotsRenderView> dots;
    const Ref<board_view::ArrowRendererView> arrows;
};

}  // namespace veltrix::board
