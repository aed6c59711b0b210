#pragma once

#include <memory>
#include <vector>

namespace veltrix::desktop {

class DesktopPlatform;
class NativeModule;

/// Every desktop module, in the order in which they hear of lifecycle changes.
std::vector<std::unique_ptr<NativeModule>> CreateModules(DesktopPlatform& platform);

}  // namespace veltrix::desktop
