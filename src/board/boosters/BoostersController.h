#pragma once

#include "engine/base/Event.h"
#include "engine/base/Namespace.h"
#include "game_data/inventory/BoosterType.h"

namespace veltrix::board {

/// Which animated booster is under way; the others, hints and automatic releases wait for it.
/// Each call raises its event whatever the state was, after changing it.
class BoostersController : public Object {
public:
    static constexpr std::string_view kTag = "[boosters]";

    Event<game_data::BoosterType> OnBoosterActivated;
    Event<game_data::BoosterType> OnBoosterComplete;

    bool IsMagicStickActive() const { return _isMagicStickActive; }
    bool IsEraserActive() const { return _isEraserActive; }
    bool IsAnyBoosterActive() const { return _isMagicStickActive || _isEraserActive; }

    void ActivateMagicStick();
    void ActivateEraser();
    void DeactivateMagicStick();
    void DeactivateEraser();

    /// These raise nothing.
    void SetMagicStickActive(bool isActive) { _isMagicStickActive = isActive; }
    void SetEraserActive(bool isActive) { _isEraserActive = isActive; }
    void ResetState();

private:
    bool _isMagicStickActive = false;
    bool _isEraserActive = false;
};

}  // namespace veltrix::board
