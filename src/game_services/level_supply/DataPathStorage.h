#pragma once

#include <string>

namespace veltrix::game_services {

/// Where the level supply's files lie. These throw `core::UnsafePathException` for anything but a plain file name.
class DataPathStorage {
public:
    // The folders never move during a run, so they are asked for at each use rather than kept from the first; this
    // lets a test give each case folders of its own.
    static std::string PersistentDataPath();
    /// The game-save root.
    static std::string SaveDirectory();
    /// The downloaded game content.
    static std::string ResourceDirectory();
    /// The files shipped with the game.
    static std::string StreamingDirectory();

    static std::string GetLocalSavePath(std::string_view file);
    /// Among the files shipped with the game.
    static std::string GetStreamingAssetPath(std::string_view file);
    /// Among the downloaded content, unless the file lies only where older versions kept it.
    static std::string GetLocalAssetsPath(std::string_view file);
};

}  // namespace veltrix::game_services
