#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix::events {

/// An event's package whose texts lack keys that its screens need is refused. Empty when none is missing; else
/// "Has no texts for" the missing keys, the refusal, which is also reported as a problem as "<where>: <refusal>".
std::string RefuseMissingTexts(std::string_view where, const std::vector<std::string_view>& missing);

}  // namespace veltrix::events
