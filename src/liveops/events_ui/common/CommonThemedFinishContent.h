#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Ui.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::events_ui {

/// A finish popup's content block of a fixed height whose gradient takes the event's two theme colours, when the
/// event's theme has both; else it keeps the colours it was made with.
class CommonThemedFinishContent final : public CommonFinishPopupContent {
public:
    /// The event type's themes and the part to ask; none leaves the gradient as made.
    using ThemesGetter = std::function<std::pair<const CommonEventThemesController*, std::optional<uint32_t>>()>;

    struct Look {
        float height = 156;
        std::string colorKeyTop;
        std::string colorKeyBottom;
        Color top = Color::Hex(0x8FD6F0);
        Color bottom = Color::Hex(0x2E87ED);
    };

    /// `art` lies over the gradient, centred.
    static ui::Element Template(Look look, ThemesGetter themes, ui::Element art);

    CommonThemedFinishContent(Look look, ThemesGetter themes) : _look(std::move(look)), _themes(std::move(themes)) {}

    float ShowAndGetHeight(float) override {
        SetColors();
        return _look.height;
    }
    void SetColors();
    ui::UIGradient* Gradient() const { return _gradient; }

private:
    void Awake() override;

    Look _look;
    ThemesGetter _themes;
    Ref<ui::UIGradient> _gradient;
};

}  // namespace veltrix::events_ui
