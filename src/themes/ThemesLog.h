#pragma once

#include <string_view>

#include "core/diagnostics/KLog.h"

namespace veltrix::themes {

/// Whether the module's debug lines, tagged "[themes]", are written. The module has none of its own yet.
struct ThemesLog {
    static constexpr std::string_view kTag = "[themes]";
    static constexpr bool IsLog() { return core::KLog::IsLog(kTag); }
};

}  // namespace veltrix::themes
