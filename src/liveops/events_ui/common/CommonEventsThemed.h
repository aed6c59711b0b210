#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "themes/components/ThemedList.h"

namespace veltrix::events_ui {

/// A themed list that takes its values from one event's theme, with the parts and the app's theme as fallbacks.
/// It stays inert until it is bound to its event.
template <class Element>
class CommonEventsThemedList final : public themes::ThemedList<Element> {
public:
    using themes::ThemedList<Element>::ThemedList;
    ~CommonEventsThemedList() override;

    /// Once; applies at once.
    void Initialize(uint32_t eventType, uint32_t eventId);

    bool IsInitialized() const { return _isInitialized; }
    uint32_t EventType() const { return _eventType; }
    uint32_t EventId() const { return _eventId; }

protected:
    void OnApply() override;

private:
    void Apply(const Element& element) const;

    bool _isInitialized = false;
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    Ref<SubControllerThemes> _themes;
};

using CommonEventsThemedColorList = CommonEventsThemedList<themes::ThemedColorData>;
using CommonEventsThemedSpriteList = CommonEventsThemedList<themes::ThemedSpriteData>;
using CommonEventsThemedStateList = CommonEventsThemedList<themes::ThemedStateData>;

extern template class CommonEventsThemedList<themes::ThemedColorData>;
extern template class CommonEventsThemedList<themes::ThemedSpriteData>;
extern template class CommonEventsThemedList<themes::ThemedStateData>;

/// A look: the event's colours for some graphics, with this alpha where an element does not take the theme's own.
struct CommonEventsThemedButtonStateDataMinimal {
    float alpha = 1;
    std::vector<themes::ThemedColorData> stateElements;
};
/// The look of one selection state.
struct CommonEventsThemedButtonStateData {
    SelectionState state = SelectionState::Normal;
    float alpha = 1;
    std::vector<themes::ThemedColorData> stateElements;
};

/// A button whose look in each selection state is a list of the event's themed colours, blended over
/// `animationDuration` when `changeStateWithAnimation` is on. A state without a look of its own shows the normal one.
class CommonEventsThemedStatesButton final : public engine::Button {
public:
    CommonEventsThemedStatesButton(CommonEventsThemedButtonStateDataMinimal normal,
                                   std::vector<CommonEventsThemedButtonStateData> states,
                                   bool changeStateWithAnimation = true, float animationDuration = 0.3f)
        : _normalStateData(std::move(normal)),
          _statesData(std::move(states)),
          _changeStateWithAnimation(changeStateWithAnimation),
          _animationDuration(animationDuration) {}

    /// Once; shows Normal, or Disabled when it is not interactable, at once.
    void Initialize(uint32_t eventTypeId, uint32_t eventId);
    std::optional<SelectionState> ShownState() const { return _state; }
    /// Off, every state shows at once.
    bool ChangeStateWithAnimation() const { return _changeStateWithAnimation; }
    void SetChangeStateWithAnimation(bool animated) { _changeStateWithAnimation = animated; }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyState(float alpha, const std::vector<themes::ThemedColorData>& elements, bool instant);

    CommonEventsThemedButtonStateDataMinimal _normalStateData;
    std::vector<CommonEventsThemedButtonStateData> _statesData;
    bool _changeStateWithAnimation;
    float _animationDuration;
    uint32_t _eventTypeId = 0;
    uint32_t _eventId = 0;
    Ref<SubControllerThemes> _themes;
    bool _isInitialized = false;
    bool _areStatesNull = true;
    std::optional<SelectionState> _state;
    Sequence _sequence;
};

}  // namespace veltrix::events_ui
