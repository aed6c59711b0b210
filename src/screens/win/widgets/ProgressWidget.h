#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::screens {

/// Base of the game's own cards: a name, a count of levels and a bar that leads to a prize.
class ProgressWidget : public widgets::AbstractWidgetController {
public:
    CanvasGroup* Group() const override { return _group; }
    Node* ContentParent() const override { return _contentParent; }
    bool HasAnimation() const override { return true; }

    // They take no input and belong to no feature that could withdraw them.
    void Subscribe() override {}
    void Unsubscribe() override {}
    void OnWidgetTerminationRequest(const widgets::QuilWidgetId&) override {}
    void Hide() override { InvokeOnHide(); }

protected:
    static constexpr float kCornerRadius = 20;

    /// The prize lies in a square at the end of the bar.
    ui::Element ComposeCard(const ui::Element& background, const char* titleKey, const ui::Element& prize);
    void SetLevelsText(int levels, int outOf);

    Ref<CanvasGroup> _group;
    Ref<Node> _contentParent;
    Ref<LayoutElement> _layoutElement;
    /// All but the background.
    Ref<CanvasGroup> _elementsGroup;
    Ref<Slider> _slider;
    /// Of the levels count; "{0} of {1}" stands in while it has no text.
    std::string _locKey0Of1 = "awards_challenges_progress";
    /// From then on, showing the card again must not take it back to where it started.
    bool _hasLaunchedAnimation = false;

private:
    Ref<Label> _text;
};

}  // namespace veltrix::screens
