#pragma once

#include <any>
#include <vector>

#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// Sits beside a button, and adds the tap sound to the actions that are subscribed through it.
class QuilButton : public Component {
public:
    explicit QuilButton(bool needTapSound = true) : _needTapSound(needTapSound) {}

    engine::Button& ButtonComponent();
    bool IsInteractable() { return ButtonComponent().IsInteractableSelf(); }
    void SetInteractable(bool interactable) { ButtonComponent().SetInteractable(interactable); }

    // The forms that take a value are templates, which C++ cannot make virtual; the three others can be overridden.

    /// Each subscription brings a tap sound of its own.
    virtual void Subscribe(Action action);
    template <class T>
    void Subscribe(std::type_identity_t<Callback<T>> action, T value) {
        const auto isSame = [action, value](const std::any& other) {
            const auto* key = std::any_cast<std::pair<Callback<T>, T>>(&other);
            return key && key->first == action && key->second == value;
        };
        Add({action.Lifetime(), [action, value] { action(value); }}, isSame);
    }

    /// Only actions made of a method can be found again. All the tap sounds go too.
    virtual void Unsubscribe(const Action& action) { Remove(action); }
    template <class T>
    void Unsubscribe(std::type_identity_t<Callback<T>> action, T value) {
        Remove(std::pair(action, value));
    }
    /// Every listener of the button, however it was added.
    virtual void UnsubscribeAll();

private:
    using Matcher = std::function<bool(const std::any&)>;

    /// Owns its handler on the button's click, which therefore ends with it.
    struct Listener : Object {
        Matcher isSame;
    };

    void Add(Action action, Matcher isSame);
    void Remove(const std::any& key);

    Ref<engine::Button> _button;
    std::vector<std::unique_ptr<Listener>> _listeners;
    /// Owns the handlers that play the sound.
    Object _tapSounds;
    bool _needTapSound;
};

/// Also sets the colours of the button's face, shadow and text.
class ExtendedQuilButton : public QuilButton {
public:
    using QuilButton::QuilButton;

    /// Each is optional. Beside a `QuilAnimatedButton` they are not needed.
    struct Parts {
        Ref<Graphic> background;
        Ref<Graphic> shadow;
        Ref<Label> text;
    } parts;

    void SetActive(bool active) { GetNode()->SetActive(active); }
    void SetBackgroundColor(Color color);
    void SetShadowColor(Color color);
    void SetTextColor(Color color);
};

}  // namespace veltrix::kit
