#pragma once

#include <map>

#include "board_view/arrows/ArrowRendererView.h"
#include "board_view/field/DotsRenderView.h"
#include "board_view/field/FieldPointsParameters.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::test {

/// An empty field of 11 by 11 cells, so that cell (5, 5) lies at the origin, with the mechanics' particle pool.
class FieldFixture : public PlatformFixture {
public:
    static constexpr int kSide = 11;

    FieldFixture();

    Node& Content() const { return *_content; }
    board_view::FieldPointsParameters& Field() const { return *_field; }

    template <class View>
    View& AddView() {
        return *Node::Create("View", _content)->AddComponent<View>();
    }
    /// The corners are cells, from the tail to the head.
    board_view::ArrowControllerPtr AddArrow(const std::vector<Vec2Int>& corners);
    board_view::DotController* DotAt(Vec2Int cell);

    /// The particle systems beneath the node that are showing something.
    static int LiveEffects(const Node& node);

private:
    Node* _content;
    board_view::FieldPointsParameters* _field;
    board_view::DotsRenderView* _dotsView;
    board_view::ArrowRendererView* _arrowsView;
    std::map<std::pair<int, int>, board_view::DotController*> _dots;
    std::vector<board_view::ArrowControllerPtr> _arrows;
};

}  // namespace veltrix::test
