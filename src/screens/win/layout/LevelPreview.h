#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"

namespace veltrix::screens {

/// The white card with the live picture of the board.
class LevelPreview final : public Component {
public:
    /// It fills its parent; `decoration` lies on top of the card.
    static ui::Element Template(ui::Element decoration = {});

    RawImage* PreviewImage() const { return _previewImage; }
    Graphic* Shadow() const { return _shadow; }
    CanvasGroup* ShadowGroup() const { return _shadowGroup; }
    /// On, it is drawn over the whole window rather than at its place in it.
    void SetAboveWindow(bool isAbove);

private:
    ui::Element Compose(const ui::Element& decoration);

    Ref<Canvas> _canvas;
    Ref<RawImage> _previewImage;
    Ref<Graphic> _shadow;
    Ref<CanvasGroup> _shadowGroup;
};

}  // namespace veltrix::screens
