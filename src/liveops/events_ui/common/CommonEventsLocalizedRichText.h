#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace veltrix::engine {
class Label;
}
namespace veltrix::events {
class SubControllerLocalization;
}

namespace veltrix::events_ui {

/// A label on an event's template that shows a key in that event's strings, with the general strings behind them.
/// It follows the language while enabled and catches up on a change it missed when it is enabled again. Bound before
/// its event's texts are in, as in the session whose downloads bring them, it shows them as they come.
class CommonEventsLocalizedRichText final : public Component {
public:
    explicit CommonEventsLocalizedRichText(std::string key = {}) : _key(std::move(key)) {}

    /// Arabic lines come in visual order and must be turned round to wrap right.
    bool needFixLinesOrder = false;
    /// Turns them round once the label has a font, for a font that comes later.
    bool useFrameDelayToFixLinesOrder = false;

    /// Once, by the event whose strings it shows.
    void Initialize(uint32_t eventType, uint32_t eventId);
    void SetNewKey(std::string key);
    void ManualUpdateLocalization();
    void InvokeChanged() { Changed.Raise(); }

    const std::string& Key() const { return _key; }
    bool IsPreInitialized() const { return _isPreInitialized; }
    bool IsInitialized() const { return _isInitialized; }
    uint32_t EventType() const { return _eventType; }
    uint32_t EventId() const { return _eventId; }

    /// After each translation.
    Event<> Changed;

private:
    void Awake() override { PreInitialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void PreInitialize();
    void UpdateLocalization();
    void OnTextsAdded(const std::string& providerName);
    Routine DelayedFixLinesRoutine();

    /// The node is its own rectangle, so there is no separate one to fill.
    Ref<Label> _textField;
    std::string _key;
    std::string _lastLanguage;
    Ref<events::SubControllerLocalization> _eventsLocalization;
    RoutineHandle _frameDelayedRoutine;
    bool _isPreInitialized = false;
    bool _isInitialized = false;
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
};

}  // namespace veltrix::events_ui
