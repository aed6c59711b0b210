#include "board/setup/LevelViews.h"

namespace veltrix::board {

LevelViews::LevelViews(Node& content, Vec2Int fieldSize)
    : root(Node::Create("Level", &content)),
      lines(Add<board_view::LineRendererView>("Lines")),
      dots(Add<board_view::DotsRenderView>("Dots")),
      arrows(Add<board_view::ArrowRendererView>("Arrows")) {
    lines->SetFieldDimensions(fieldSize.x, fieldSize.y);
}

LevelViews::~LevelViews() {
    if (!root) return;
    // Switching it off first sends the mechanics' effects back to their pool.
    root->SetActive(false);
    Destroy(root);
}

}  // namespace veltrix::board
