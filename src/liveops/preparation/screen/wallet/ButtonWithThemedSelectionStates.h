#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::events_ui {
class CommonEventThemesController;
}

namespace veltrix::preparation {

/// One graphic coloured by a theme key; without `UseAlpha` the list's alpha replaces the theme's.
struct ThemedSelectionColorElement {
    Ref<Graphic> Graphic;
    bool UseAlpha = true;
    std::string Key;
};

/// The colours of a button in one selection state, from one event's theme.
class ThemedColorListForSelectionState final : public Component {
public:
    static constexpr std::string_view kTag = "[ThemedColorListForSelectionState]";

    ThemedColorListForSelectionState(SelectionState state, float alpha,
                                     std::vector<ThemedSelectionColorElement> elements)
        : _selectionState(state), _alpha(alpha), _elements(std::move(elements)) {}

    void Initialize(uint32_t eventType, uint32_t eventId, const events_ui::CommonEventThemesController* themes);
    /// Stops at the first element without a graphic or a colour in the theme.
    void Apply(bool withAnimation);
    SelectionState State() const { return _selectionState; }

protected:
    void OnDisable() override;

private:
    SelectionState _selectionState;
    float _alpha;
    std::vector<ThemedSelectionColorElement> _elements;
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    const events_ui::CommonEventThemesController* _themes = nullptr;
    Sequence _sequence;
};

/// A button whose colours follow the event's theme in each selection state.
class ButtonWithThemedSelectionStates final : public Button {
public:
    /// Colour changes animate; off while the screen is configured, so that the first colouring is instant.
    bool ChangeStateWithAnimation = true;

    /// Only the first call acts.
    void Configure(uint32_t eventType, uint32_t eventId, const events_ui::CommonEventThemesController* themes);
    void DoStateTransition(SelectionState state);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    SelectionState _state = SelectionState::Normal;
    std::vector<ThemedColorListForSelectionState*> _themedColorLists;
    ThemedColorListForSelectionState* _normalStateThemedColorList = nullptr;
    bool _isInitialized = false;
};

}  // namespace veltrix::preparation
