#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The line that tells how long the game stays free of ads.
class NoAdsCurrencyItem : public Component {
public:
    static ui::Element Template();
    /// In minutes below an hour, else in hours or days to one decimal.
    static std::string TextFor(int minutes);

    /// Unshaped.
    void Init(std::string text);
    void AddTextRootPosY(float offset);
    void RestoreStartValues();

    Sequence PlayShow(float delay);
    Sequence PlayHide();

private:
    ui::Element Compose();

    Ref<Image> _icon;
    Ref<Node> _textRoot;
    Ref<Label> _text;
};

}  // namespace veltrix::screens
