/*
 * Switches the flags of the two animated boosters and announces each start and finish, while a
 * reset clears both silently.
 */
#include "board/boosters/BoostersController.h"

namespace veltrix::board {

using game_data::BoosterType;

void BoostersController::ActivateMagicStick() {
    // Set before the event, so that a handler asking IsAnyBoosterActive already gets true.
    _isMagicStickActive = true;
    OnBoosterActivated.Raise(BoosterType::MagicStick);
}

void BoostersController::ActivateEraser() {
    _isEraserActive = true;
    OnBoosterActivated.Raise(BoosterType::Eraser);
}

void BoostersController::DeactivateMagicStick() {
    _isMagicStickActive = false;
    OnBoosterComplete.Raise(BoosterType::MagicStick);
}

void BoostersController::DeactivateEraser() {
    _isEraserActive = false;
    OnBoosterComplete.Raise(BoosterType::Eraser);
}

void BoostersController::ResetState() {
    _isMagicStickActive = false;
    _isEraserActive = false;
}

}  // namespace veltrix::board
