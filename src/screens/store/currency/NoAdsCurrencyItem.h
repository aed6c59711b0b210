#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

class NoAdsCurrencyItem;

/// The icon springs up at once; after the delay the text rises into place and both fade in.
class NoAdsCurrencyItemShowAnimation final : public Component {
public:
    Sequence Play(float delay);

    Ref<NoAdsCurrencyItem> _view;
};

/// The icon and the text shrink and fade away.
class NoAdsCurrencyItemHideAnimation final : public Component {
public:
    Sequence Play();

    Ref<NoAdsCurrencyItem> _view;
};

struct NoAdsCurrencyItemAnimations {
    Ref<NoAdsCurrencyItemShowAnimation> showAnimation;
    Ref<NoAdsCurrencyItemHideAnimation> hideAnimation;
};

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

    Sequence PlayShow(float delay) { return _animations.showAnimation->Play(delay); }
    Sequence PlayHide() { return _animations.hideAnimation->Play(); }

private:
    friend NoAdsCurrencyItemShowAnimation;
    friend NoAdsCurrencyItemHideAnimation;

    ui::Element Compose();

    Ref<Image> _icon;
    Ref<Node> _textRoot;
    Ref<Label> _text;
    NoAdsCurrencyItemAnimations _animations;
};

}  // namespace veltrix::screens
