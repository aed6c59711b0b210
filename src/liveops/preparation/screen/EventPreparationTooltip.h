#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::preparation {

/// Where a tooltip sits: its shift from the point, its margins to the parent's sides and its widest bubble.
struct EventPreparationTooltipOptions {
    Vec2 positionOffset{0, 12};
    float offsetFromParentSide = 12;
    float arrowOffset = 14;
    float maxWidth = 260;
};

/// A short note that pops up beside a point of the screen, stays three seconds and goes. It keeps its arrow inside
/// its parent and its bubble on the screen.
class EventPreparationTooltip final : public Component {
public:
    using Options = EventPreparationTooltipOptions;

    /// Pinned in its parent, which it measures.
    static ui::Element Template(Options options = {});
    explicit EventPreparationTooltip(Options options) : _options(options) {}

    /// `position` is in the world. With `needFixArabicLines` a text in visual order has its wrapped lines turned
    /// round, so that it reads from its first line down.
    void ShowTooltip(const std::string& text, bool needFixArabicLines, Vec2 position, Vec2 additionalOffset);
    void HideTooltip();
    bool IsShown() const { return _isShown; }
    Node* Content() const { return _content; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ui::Element Compose();

    Options _options;
    Ref<Node> _content;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _label;
    Sequence _sequence;
    bool _isShown = false;
};

}  // namespace veltrix::preparation
