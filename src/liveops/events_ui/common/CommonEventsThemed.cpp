/*
 * Gives graphics the colours, sprites and states of one event's theme, reached through
 * SubControllerUi. A themed list subscribes to theme changes and to newly added providers, and on
 * either looks up its elements again by their keys. The button subscribes to neither and asks for
 * its colours when its selection state changes. Both do nothing until Initialize has given them
 * the event's type and id, and a key without a value leaves its target as it was.
 */
#include "liveops/events_ui/common/CommonEventsThemed.h"

#include "engine/tween/Tweens.h"
#include "liveops/events_ui/core/SubControllerUi.h"

namespace veltrix::events_ui {

namespace {

// The overloads are told apart by the element's type alone, which lets one Apply serve lists of
// colours, sprites and states.
std::optional<Color> Lookup(const SubControllerThemes& themes, uint32_t type, uint32_t id,
                            const themes::ThemedColorData& element) {
    return themes.GetColor(type, id, element.key.text);
}
std::optional<themes::ThemeSprite> Lookup(const SubControllerThemes& themes, uint32_t type, uint32_t id,
                                          const themes::ThemedSpriteData& element) {
    return themes.GetSpriteExtended(type, id, element.key.text);
}
std::optional<bool> Lookup(const SubControllerThemes& themes, uint32_t type, uint32_t id,
                           const themes::ThemedStateData& element) {
    return themes.GetState(type, id, element.key.text);
}

}  // namespace

template <class Element>
CommonEventsThemedList<Element>::~CommonEventsThemedList() {
    // Set only by Initialize, so a list that was never bound has nothing to unsubscribe. The
    // handlers capture this and must not outlive it.
    if (!_themes) return;
    _themes->ThemeChanged.UnsubscribeAll(this);
    _themes->ProviderAdded.UnsubscribeAll(this);
}

template <class Element>
void CommonEventsThemedList<Element>::Initialize(uint32_t eventType, uint32_t eventId) {
    // A second call is ignored, even with another event's ids; running on would subscribe the
    // handlers twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _eventType = eventType;
    _eventId = eventId;
    _themes = &SubControllerUi::Instance().Themes();
    // The event's own sources learn the app's new theme before they are asked again.
    _themes->ThemeChanged.Subscribe(this, [this] { this->Reapply(); });
    // Bound before its event's theme came in, as in the session whose downloads bring it.
    _themes->ProviderAdded.Subscribe(this, [this](uint32_t type, uint32_t id) {
        if (type == _eventType && id == _eventId) OnApply();
    });
    OnApply();
}

template <class Element>
void CommonEventsThemedList<Element>::OnApply() {
    if (!_isInitialized || !_themes) return;
    for (const Element& element : this->Elements()) Apply(element);
}

template <class Element>
void CommonEventsThemedList<Element>::Apply(const Element& element) const {
    if (!element.target) return;
    if (const auto value = Lookup(*_themes, _eventType, _eventId, element)) element.Show(*value);
}

// The member bodies live in this source file and the header declares these instantiations extern,
// so a list of another element type needs its own Lookup overload and a line here.
template class CommonEventsThemedList<themes::ThemedColorData>;
template class CommonEventsThemedList<themes::ThemedSpriteData>;
template class CommonEventsThemedList<themes::ThemedStateData>;

void CommonEventsThemedStatesButton::Initialize(uint32_t eventTypeId, uint32_t eventId) {
    if (_isInitialized) return;
    _isInitialized = true;
    _eventTypeId = eventTypeId;
    _eventId = eventId;
    _themes = &SubControllerUi::Instance().Themes();
    // The themed colours are the whole look: no tint or fade of the engine's own.
    SetTargetGraphic(nullptr);
    SetTransition(ControlTransition::None);
    // With no state shown, the transition below cannot be dropped as a repeat of the current one.
    _state.reset();
    _areStatesNull = _statesData.empty();
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void CommonEventsThemedStatesButton::DoStateTransition(SelectionState state, bool instant) {
    if (!_isInitialized || _state == state) return;
    _state = state;
    const bool animated = !instant && _changeStateWithAnimation;
    if (state != SelectionState::Normal && !_areStatesNull) {
        const auto found = std::ranges::find(_statesData, state, &CommonEventsThemedButtonStateData::state);
        if (found != _statesData.end()) return ApplyState(found->alpha, found->stateElements, !animated);
    }
    ApplyState(_normalStateData.alpha, _normalStateData.stateElements, !animated);
}

void CommonEventsThemedStatesButton::ApplyState(float alpha, const std::vector<themes::ThemedColorData>& elements,
                                                bool instant) {
    // Ends the previous blend before new colours are set on the same graphics. It comes before the
    // empty check, so a look without elements ends a running blend too.
    _sequence.Kill(true);
    if (elements.empty() || !_themes) return;
    if (!instant) {
        _sequence = Sequence::Create(this);
        _sequence.SetEase(Ease::Linear);
    }
    for (const themes::ThemedColorData& element : elements) {
        if (!element.target) continue;
        auto color = _themes->GetColor(_eventTypeId, _eventId, element.key.text);
        if (!color) continue;
        // Unless the element keeps the theme's own alpha, the look's replaces it: with a look of
        // 0.5, a theme colour of alpha 1 is shown at 0.5.
        if (!element.useAlpha) color = color->WithAlpha(alpha);
        if (instant) {
            element.target->SetColor(*color);
        } else {
            _sequence.Join(tween::Tint(element.target, *color, _animationDuration));
        }
    }
}

void CommonEventsThemedStatesButton::OnDisable() {
    _sequence.Kill(true);
    engine::Button::OnDisable();
}

void CommonEventsThemedStatesButton::OnDestroy() {
    _sequence.Kill(true);
    engine::Button::OnDestroy();
}

}  // namespace veltrix::events_ui
