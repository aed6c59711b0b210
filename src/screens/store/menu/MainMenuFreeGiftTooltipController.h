#pragma once

#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"

namespace veltrix::screens {

/// Points at the store's tab while free coins wait there.
class MainMenuFreeGiftTooltipController final : public Component {
public:
    static ui::Element Template();

    void Initialize(Node* tooltipAnchor);
    /// With no gift waiting, these give an empty sequence and `onComplete` runs at once.
    Sequence Show(Action onComplete);
    Sequence Hide();
    void SetActive(bool isActive) { GetNode()->SetActive(isActive); }
    void Unload();
    /// While it shows, `room` grows by as much as the bubble would otherwise reach over the lowest of `buttons` that
    /// shows, so that on a phone the menu lifts its buttons clear rather than have the bubble over them. Where that
    /// would lift the highest of them against the floating offers under `offers`, the bubble stays hidden instead.
    void KeepClearOf(std::vector<Node*> buttons, Node& room, Node* offers = nullptr);

protected:
    void LateUpdate() override;

private:
    ui::Element Compose();
    void UpdateText();
    void Place();
    /// The bubble's text and padding for the screen's height: smaller on a short phone.
    void FitToScreen();
    /// Moves the bubble sideways as far as it must to stand whole on the screen; its arrow still finds the tab.
    void KeepWhole();
    void MakeRoom(bool isShown);
    bool IsDue() const;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _text;
    Ref<Node> _triangle;
    Ref<Node> _tooltipAnchor;
    std::vector<Ref<Node>> _keptClear;
    Ref<Node> _room;
    Ref<Node> _offers;
    float _placedWorldY = 0;
    /// The anchor's world position and the room's size at the last placing.
    std::pair<Vec2, Vec2> _placedFor;
    float _placedAnchoredY = 0;
    Ref<MainMenuFreeGiftController> _menuFreeGiftController;
};

}  // namespace veltrix::screens
