/*
 * Recolours a button's graphics from an event's theme whenever its selection state changes. The
 * button collects the colour lists among its children once, picks the one for the new state and
 * lets that list set or tween its own graphics.
 */
#include "liveops/preparation/screen/wallet/ButtonWithThemedSelectionStates.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/preparation/screen/Constants.h"

namespace veltrix::preparation {

void ThemedColorListForSelectionState::Initialize(uint32_t eventType, uint32_t eventId,
                                                  const events_ui::CommonEventThemesController* themes) {
    _eventType = eventType;
    _eventId = eventId;
    _themes = themes;
}

void ThemedColorListForSelectionState::Apply(bool withAnimation) {
    // The previous change is ended first, so that two tints never compete for the same graphic.
    _sequence.Kill(true);
    _sequence = nullptr;
    if (withAnimation) _sequence = Sequence::Create(this);
    for (const ThemedSelectionColorElement& element : _elements) {
        if (!element.Graphic || !_themes) break;
        std::optional<Color> color = _themes->GetColor(_eventId, element.Key);
        if (!color) break;
        if (!element.UseAlpha) color = color->WithAlpha(_alpha);
        Graphic* graphic = element.Graphic;
        if (withAnimation) {
            const Color exact = *color;
            // Joined tints run side by side. Each ends by setting the exact theme colour, so no
            // rounding of the tween remains.
            _sequence.Join(tween::Tint(graphic, exact, Constants::Animation::ButtonChangeStateDuration)
                               .OnComplete({graphic, [graphic, exact] { graphic->SetColor(exact); }}));
        } else {
            graphic->SetColor(*color);
        }
    }
}

void ThemedColorListForSelectionState::OnDisable() {
    _sequence.Kill(true);
    _sequence = nullptr;
}

void ButtonWithThemedSelectionStates::Configure(uint32_t eventType, uint32_t eventId,
                                                const events_ui::CommonEventThemesController* themes) {
    if (_isInitialized) return;
    _isInitialized = true;
    _themedColorLists = GetNode()->GetComponentsInChildren<ThemedColorListForSelectionState>(true);
    for (ThemedColorListForSelectionState* list : _themedColorLists) {
        list->Initialize(eventType, eventId, themes);
        // Kept as the fallback for states without a list of their own.
        if (list->State() == SelectionState::Normal) _normalStateThemedColorList = list;
    }
    // Colours the button explicitly, because the stored state starts as Normal and the override
    // below skips a state that has not changed.
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled);
}

// The base class hears of every transition, the themed colours only of a real change. The instant
// flag goes to the base alone; ChangeStateWithAnimation decides for the colours.
void ButtonWithThemedSelectionStates::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    if (state != _state) DoStateTransition(state);
}

void ButtonWithThemedSelectionStates::DoStateTransition(SelectionState state) {
    _state = state;
    // Before Configure the state is remembered but there are no lists to apply.
    if (!_isInitialized) return;
    // A pressed state without its own list, for example, takes the normal colours; with no normal
    // list either, the colours stay as they are.
    ThemedColorListForSelectionState* chosen = _normalStateThemedColorList;
    for (ThemedColorListForSelectionState* list : _themedColorLists) {
        if (list->State() == state) {
            chosen = list;
            break;
        }
    }
    if (chosen) chosen->Apply(ChangeStateWithAnimation);
}

}  // namespace veltrix::preparation
