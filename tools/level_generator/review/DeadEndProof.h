#pragma once

#include "levels/model/LevelData.h"

namespace veltrix::level_generator {

/// Whether the level is proved to be won by every order of correct taps. A sound level may fail the proof; one with a
/// dead end never passes it.
///
/// Each arrow claims every cell that it lies on or will ever rest on, until the flight that takes it away from there.
/// The proof looks for an order of all flights in which none crosses a cell that another arrow still claims. Then,
/// whatever the player has done, the first flight of that order not yet made is free.
bool ProveNoDeadEnd(const levels::LevelData& level);

}  // namespace veltrix::level_generator
