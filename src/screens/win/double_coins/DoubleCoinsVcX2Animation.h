#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// A big "x2" that bursts out in rays, and fades.
class DoubleCoinsVcX2Animation final : public Component {
public:
    static ui::Element Template();

    Sequence Play();

private:
    ui::Element Compose();

    Ref<CanvasGroup> _rootCanvasGroup;
    Ref<CanvasGroup> _raysCanvasGroup;
    Ref<Image> _x2Image;
};

}  // namespace veltrix::screens
