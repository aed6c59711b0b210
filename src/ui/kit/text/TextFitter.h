#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Label.h"
#include "localization/components/LocalizedRichTextFieldV2.h"

namespace veltrix::kit {

/// Gives a node the size that a label's text needs, so that a table's cell grows with its translation.
class TextFitter : public Component {
public:
    enum class FitMode { Horizontal, Vertical, All };

    /// Filled in by the template; the localizer is optional.
    Ref<Label> text;
    Ref<Node> targetTransform;
    Ref<localization::LocalizedRichTextFieldV2> localizedComponent;
    FitMode fitMode = FitMode::Horizontal;
    Vec2 minSize{0, 0};
    /// Refits when its own node changes size, and when the localizer sets a text.
    bool applyOnDimensionChange = false;
    bool applyOnTextChange = false;

    void RecalculateSize();
    /// Has the localizer set its text; false without one.
    bool EnsureLocalizeComponentStarted();
    /// Has the localizer set its text first. Without one it does nothing.
    void UpdateLayout();

    /// With the target, after every refit.
    Event<Node&> SizeApplied;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void OnRectSizeChanged() override;
    void OnTextChanged();

    bool _isSubscribed = false;
    bool _updatingSize = false;
};

}  // namespace veltrix::kit
