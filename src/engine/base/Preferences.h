#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Small key-value settings of the player. A value read as another type than it was set with gives the fallback.
/// Changes reach the disk at the end of the frame, or at once with `Save`.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    /// Replaces the values with those of the file; with an empty path they live in memory only.
    static void Open(const std::filesystem::path& file);
};

}  // namespace veltrix::engine
