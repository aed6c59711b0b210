#pragma once

#include "board/input/GestureHandler.h"
#include "engine/ui/graphics/Image.h"
#include "support/engine/UiTest.h"

namespace veltrix::board {

/// A board rectangle of 300 by 600 points in the middle of the screen.
class GestureFixture : public test::EngineTest {
protected:
    static constexpr Vec2 kCenter{195, 422};

    GestureFixture() { RunFrames(); }

    Node& AddPanel(Vec2 size) const {
        Node& panel = *Node::Create("Panel", _root);
        panel.SetSize(size);
        panel.AddComponent<Image>()->SetRaycastTarget(true);
        return panel;
    }

    Node* _root = test::Show(*this, ui::Element("Screen"));
    Node& _rect = AddPanel({300, 600});
    GestureHandler& _gestures = *_rect.AddComponent<GestureHandler>();
};

}  // namespace veltrix::board
