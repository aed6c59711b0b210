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

    void ShowFade(float delay, Action onComplete = {});
    /// These two go on until the next call.
    void AnimateTap();
    /// One finger of a pinch; an x scale of -1 makes it the other.
    void ShowZoomAnimation(float delay);
    void Hide();

private:
    ui::Element Compose();

    Ref<Image> _image;
    Tween _tween;
};

}  // namespace veltrix::screens
