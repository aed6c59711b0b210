#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix::engine {

/// The files shipped with the game: `share/veltrix` beside the folder of the running program.
/// Names are relative to that folder, such as "sprites/coin.svg"; one that leads out of it names nothing.
class BuiltInAssets {
public:
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view name);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    /// The names of all files beneath a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace veltrix::engine
