#pragma once

#include <string>

namespace veltrix::game_services {

/// Where the level supply's files lie. These throw `core::UnsafePathException` for anything but a plain file name.
class DataPathStorage {
public:
    static std::string GetLocalSavePath(std::string_view file);
    /// Among the files shipped with the game.
    static std::string GetStreamingAssetPath(std::string_view file);
    /// Among the downloaded content, unless the file lies only where older versions kept it.
    static std::string GetLocalAssetsPath(std::string_view file);
};

}  // namespace veltrix::game_services
