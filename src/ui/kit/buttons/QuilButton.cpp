/*
 * Routes click actions to the button on the same node, pairing each with a tap sound if wanted,
 * and recolours that button's parts. Each action gets a listener object that owns its click
 * handler, so erasing the listener also ends the handler.
 */
#include "ui/kit/buttons/QuilButton.h"

#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/input/Click.h"

namespace veltrix::kit {
namespace {

void Recolor(Node& node, Graphic* graphic, Color QuilButtonColors::* part, Color color) {
    if (graphic) graphic->SetColor(color);
    // An animated button would go back to its style's colour at the next press.
    if (auto* animated = node.GetComponent<QuilAnimatedButton>()) {
        // Starts from the normal colours, so the other two parts keep theirs and a pressed look is
        // not stored as the normal one.
        QuilButtonColors colors = animated->GetButtonColors(QuilButtonState::Normal);
        colors.*part = color;
        animated->SetColors(colors);
    }
}

}  // namespace

engine::Button& QuilButton::ButtonComponent() {
    if (!_button) _button = GetNode()->GetComponent<engine::Button>();
    return *_button;
}

void QuilButton::Subscribe(Action action) {
    Add(action, [action](const std::any& other) {
        const auto* key = std::any_cast<Action>(&other);
        return key && *key == action;
    });
}

void QuilButton::UnsubscribeAll() {
    _listeners.clear();
    ButtonComponent().Clicked.Clear();
}

void QuilButton::Add(Action action, Matcher isSame) {
    // Held by pointer because the click handler is tied to the listener's address, which must not
    // move when the vector grows.
    Listener& listener = *_listeners.emplace_back(std::make_unique<Listener>());
    listener.isSame = std::move(isSame);
    ButtonComponent().Clicked.Subscribe(&listener, action);
    if (_needTapSound) ButtonComponent().Clicked.Subscribe(&_tapSounds, [] { PlayClick(); });
}

void QuilButton::Remove(const std::any& key) {
    // Every match goes, so an action subscribed twice is removed by one call.
    std::erase_if(_listeners, [&](const auto& listener) { return listener->isSame(key); });
    ButtonComponent().Clicked.UnsubscribeAll(&_tapSounds);
}

void ExtendedQuilButton::SetBackgroundColor(Color color) {
    Recolor(*GetNode(), parts.background, &QuilButtonColors::background, color);
}

void ExtendedQuilButton::SetShadowColor(Color color) {
    Recolor(*GetNode(), parts.shadow, &QuilButtonColors::shadow, color);
}

void ExtendedQuilButton::SetTextColor(Color color) {
    Recolor(*GetNode(), parts.text, &QuilButtonColors::text, color);
}

}  // namespace veltrix::kit
