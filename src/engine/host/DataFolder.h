#pragma once

#include <filesystem>

namespace veltrix::engine {

/// The folder of the player's data, which one running program holds at a time.
class DataFolder {
public:
    /// "veltrix" in `$XDG_DATA_HOME`, or else in `~/.local/share`.
    static std::filesystem::path DefaultPath();

    /// Makes the folder, private to the user, unless it exists. Throws `HostError` when it is unusable or held.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace veltrix::engine
