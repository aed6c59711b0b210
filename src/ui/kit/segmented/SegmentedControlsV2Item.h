#pragma once

#include "ui/kit/segmented/SegmentTitle.h"
#include "ui/kit/segmented/SegmentedControlsSetup.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {

struct SegmentedControlsV2ItemSetup {
    bool isOn = false;
    Action onClick;
    SegmentedControlsSetupItemV2 content;
    float selectionDuration = 0;
    /// Of the shrink when it is pressed.
    float selectionDurationIn = 0;
    float minScale = 0.9f;
    SegmentedControlsPalette<Color> colors;
    /// Whose settings say whether a press shrinks the title; without one it does not.
    Ref<UiElementsController> uiElementsController;
};

/// One segment: its title, its badge and its feedback to a press.
class SegmentedControlsV2Item : public Component, public IPressHandler, public IHoverHandler {
public:
    static ui::Element Template() { return ui::View<SegmentedControlsV2Item>(&SegmentedControlsV2Item::Compose); }

    void Init(SegmentedControlsV2ItemSetup setup);
    void SetSelected(bool isOn, bool animated);
    void SetBadge(const std::optional<std::string>& value);
    /// For a spare item, until an `Init` shows it again.
    void HideTitle() const {
        for (Node* label : _title.Nodes()) label->SetActive(false);
    }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    ui::Element Compose();
    void ScaleTitle(float scale, float duration);

    SegmentedControlsV2ItemSetup _settings;
    SegmentTitle _title;
    Ref<Image> _badge;
    Ref<Label> _badgeText;
    Sequence _sequence;
    Sequence _sequenceClick;
    float _titleScale = 1;
};

}  // namespace veltrix::kit
