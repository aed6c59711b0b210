#pragma once

#include <string_view>

namespace veltrix::engine {

class SceneExtensions {
public:
    /// Whether a scene of that name has been registered, and so can be loaded.
    static bool IsSceneExists(std::string_view name);
};

}  // namespace veltrix::engine
