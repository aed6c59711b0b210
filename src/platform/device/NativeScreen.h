#pragma once

namespace veltrix::platform {

/// Makes `ScreenUtils` take the safe area and the device's turns from the native classes behind the bridge.
void UseNativeScreenClasses();

}  // namespace veltrix::platform
