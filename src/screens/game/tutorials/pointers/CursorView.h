#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The pointing finger of the tutorials. Its node is the fingertip, and starts hidden.
class CursorView final : public Component {
public:
    static ui::Element Template() { return ui::View<CursorView>(&CursorView::Compose); }
    /// The bare picture, with its pivot on the fingertip.
    static ui::Element Finger(float scale = 1);

    Node* Rect() const { return GetNode(); }
    /// Puts the fingertip on the node and keeps it there, also when a resized window moves the node, until the finger
    /// hides or is put elsewhere.
    void Follow(Node& target);
    /// At a world point, following nothing.
    void PlaceAt(Vec2 worldPoint);

    void ShowFade(float delay, Action onComplete = {});
    /// These two go on until the next call.
    void AnimateTap();
    /// One finger of a pinch; an x scale of -1 makes it the other.
    void ShowZoomAnimation(float delay);
    void Hide();

private:
    ui::Element Compose();
    /// Placed once, the finger stayed where the control had been, over nothing or off the window.
    void LateUpdate() override;
    bool NeedsEveryFrame() const override { return false; }
    void PlaceOnTarget();

    Ref<Image> _image;
    Tween _tween;
    /// What `Follow` keeps the fingertip on, and where that was when last placed.
    Ref<Node> _target;
    Vec2 _placedAt;
};

}  // namespace veltrix::screens
