#pragma once

namespace veltrix::core {

/// The look of the status bar that a window or a theme asks for.
enum class StatusBarStyle { Default = 0, Light = 1, Dark = 2 };

}  // namespace veltrix::core
