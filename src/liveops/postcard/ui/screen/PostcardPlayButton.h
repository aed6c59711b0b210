/*
 * Gives the postcard screen its smaller widgets: a play button whose text switches between states,
 * a width limiter and a countdown to the event's end. The button passes its settings to its own
 * component, and a tap travels from `Clicked` to `OnClick`, where the screen listens. Its text is
 * held in a separate label component that keeps the current state, while the price has a node and
 * label of its own. The button and the timer both take an event in `Initialize` and keep a flag
 * for whether they are subscribed.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "liveops/events_ui/common/CommonEventCountdown.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

/// The countdowns' unit letters, from the event's own texts.
inline kit::CountdownKeys PostcardTimerKeys() {
    namespace K = Constants::Localization::Keys;
    // The values fill `CountdownKeys` by position, so their order here has to follow the order of
    // that struct's fields.
    return {std::string(K::TimerD), std::string(K::TimerH), std::string(K::TimerM), std::string(K::TimerS)};
}

/// A label that switches between localised texts.
class PostcardMultiTextButtonBase : public Component {
public:
    virtual void SetText(const std::string& key, bool withFix);
    virtual float GetPreferredWidth();
    Label* TextLabel() const { return _text; }

protected:
    void Awake() override;

    Ref<Label> _text;
    Ref<localization::LocalizedRichFont> _font;
    uint32_t _eventId = 0;

    // Lets the button reach the protected label, font and event id directly.
    friend class PostcardPlayButton;
};

/// The play button's four texts.
class PostcardMultiTextButtonThreeStates final : public PostcardMultiTextButtonBase {
public:
    // `None` is the state a new label starts in, before the first `SetState` call.
    enum class States : int32_t { None, GoNext, Current, GoBack, Open };

    explicit PostcardMultiTextButtonThreeStates(PostcardPlayButtonSettings keys) : _keys(std::move(keys)) {}

    void SetState(States state);
    States State() const { return _state; }

private:
    PostcardPlayButtonSettings _keys;
    States _state = States::None;
};

/// The screen's play button: what a tap does for the card in view, and a tile's price in keys.
class PostcardPlayButton final : public Component {
public:
    static ui::Element Template(const PostcardPlayButtonSettings& settings);

    explicit PostcardPlayButton(PostcardPlayButtonSettings settings) : _settings(std::move(settings)) {}

    void Initialize(uint32_t eventId);
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void Subscribe();
    void Unsubscribe();
    // Only stores the index. No text or price is refreshed here.
    void SetPlayIndex(int index) { _playIndex = index; }
    void SetCurrentIndex(int index);
    void SetWon();
    void SetPrice(uint32_t price);

    int PlayIndex() const { return _playIndex; }
    PostcardMultiTextButtonThreeStates::States TextState() const;
    const std::string& Text() const;
    // Reads the price node's own active flag, so it can be true while a parent is hidden. It is
    // false when there is no price node.
    bool IsPriceShown() const { return _priceGo && _priceGo->IsActiveSelf(); }
    const std::string& PriceText() const;
    Node* Root() const { return GetNode(); }

    Event<> OnClick;

private:
    void Awake() override;
    // Makes no check of `IsInteractable` itself; whatever calls it reaches the listeners of
    // `OnClick`.
    void Clicked() { OnClick.Raise(); }
    void HidePrice();

    PostcardPlayButtonSettings _settings;
    Ref<Button> _button;
    Ref<PostcardMultiTextButtonThreeStates> _localizedButton;
    Ref<Node> _textRectTransform;
    Ref<Label> _mainText;
    Ref<Node> _imageCurrencyGo;
    Ref<Node> _priceGo;
    Ref<Label> _priceText;
    Ref<localization::LocalizedRichFont> _priceFont;
    int _playIndex = 0;
    uint32_t _eventId = 0;
    bool _subscribed = false;
};

/// Caps an element's width: at most `MaxSize`, and `MinOffset` from each side of its parent.
class PostcardEventScreenElementWidthConfigurator final : public Component {
public:
    // Stores the limits and changes no size; the width is left alone until `Configure` is called.
    PostcardEventScreenElementWidthConfigurator(Node* parent, float maxSize, float minOffset, bool isNeedConfigure)
        : _rootParent(parent), _maxSize(maxSize), _minOffset(minOffset), _isNeedConfigure(isNeedConfigure) {}

    void Configure();

private:
    Ref<Node> _rootParent;
    float _maxSize;
    float _minOffset;
    bool _isNeedConfigure;
};

/// The screen's countdown to the event's end; a timeout while the screen is open is the player's last chance.
class PostcardEventScreenTimer final : public Component {
public:
    static ui::Element Template(bool withBackground);

    void Initialize(PostcardEvent& event, PostcardController& controller);
    void OnShow();
    void InternalSubscribe();
    void ConfigureTimers();
    void OnHide();
    void ManualHide();

    events_ui::CommonEventCountdown* Countdown() const { return _timer; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEventStateChanged();
    void Unsubscribe();

    Ref<events_ui::CommonEventCountdown> _timer;
    // Null until an event is given, as is the controller below, so code that can run before
    // `Initialize` has to allow for that.
    PostcardEvent* _ev = nullptr;
    PostcardController* _controller = nullptr;
    uint32_t _eventId = 0;
    bool _subscribed = false;
};

}  // namespace veltrix::postcard
