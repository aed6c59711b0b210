#pragma once

#include "engine/ui/builder/Element.h"

namespace veltrix::screens {

/// The headline, which the landing fades in.
class WinScreenLayoutElementTitle final : public Component {
public:
    static ui::Element Template();

    CanvasGroup* Group() const { return _canvasGroup; }

private:
    ui::Element Compose();

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace veltrix::screens
