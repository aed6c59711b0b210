#pragma once

#include "engine/ui/Ui.h"
#include "screens/menu/nav_bar/NavBarButtonsAsset.h"

namespace veltrix::screens {

/// One button of the navigation bar, as high as the bar.
class NavBarButton final : public Component {
public:
    /// The node is named after the type.
    static ui::Element Template(const NavBarButtonTemplate& look, const ui::Ink& color);

    NavBarButtonType Type() const { return _type; }

    bool IsInteractable() const { return _button->IsInteractableSelf(); }
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

    void OnSubscribe(Callback<NavBarButtonType> onClick);
    void OnUnsubscribe() { _button->Clicked.Clear(); }

    float GetPreferredWidth() const;
    void SetWidth(float width) { GetNode()->SetWidth(width); }
    void SetXPosition(float x);
    /// These put it against that edge of the bar.
    void SetLeftSidedLayoutParameters(float width);
    void SetRightSidedLayoutParameters(float width);

private:
    ui::Element Compose(const NavBarButtonTemplate& look, const ui::Ink& color);

    NavBarButtonType _type = NavBarButtonType::Undefined;
    float _minWidth = 0;
    Ref<Button> _button;
    Ref<Label> _textField;
};

}  // namespace veltrix::screens
