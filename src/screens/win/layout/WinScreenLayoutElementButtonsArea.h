#pragma once

#include "engine/ui/builder/Element.h"
#include "game_services/windows/WinScreenData.h"
#include "ui/kit/buttons/QuilButton.h"
#include "ui/kit/buttons/QuilButtonColors.h"

namespace veltrix::screens {

using game_services::WinScreenButtonType;

/// The stack of Next, Continue and Main, of which each game mode shows its own choice.
class WinScreenLayoutElementButtonsArea final : public Component {
public:
    static ui::Element Template();

    /// Throws `std::out_of_range` for an unknown type.
    void SetActiveButtons(const std::vector<WinScreenButtonType>& types);
    void Subscribe(Callback<WinScreenButtonType> onClick);
    void Unsubscribe();
    /// Main keeps its own colours. A text colour that would fade into the face gives way to ink.
    void ApplyPrimaryButtonsColor(const kit::QuilButtonColors& colors);
    /// `text` where it stands out from `face` as large text must, ink otherwise.
    static Color ReadableTextColor(Color face, Color text);

private:
    ui::Element Compose();

    std::map<WinScreenButtonType, Ref<kit::ExtendedQuilButton>> _buttons;
};

}  // namespace veltrix::screens
