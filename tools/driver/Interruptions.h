#pragma once

#include "driver/Driver.h"

namespace veltrix::driver {

/// The centre of a control that a tap would reach now, by its string key or the end of its path.
std::optional<Vec2> FindTappable(std::initializer_list<std::string_view> keysOrPathEnds);

/// Runs until the condition holds, closing the ads and the windows that come over `screenId` on the way, as a player
/// in a hurry would.
void DismissUntil(Driver& driver, const std::string& screenId, const std::function<bool()>& condition);

}  // namespace veltrix::driver
