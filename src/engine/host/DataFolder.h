#pragma once

#include <filesystem>

namespace veltrix::engine {

/// The folder of the player's data, which one running program holds at a time.
class DataFolder {
public:
    /// "veltrix" in `$XDG_DATA_HOME`, or else in `~/.local/share`.
    static std::filesystem::path DefaultPath();

    /// Makes the folder, private to the user, unless it exists; in the root, a home folder or a folder that holds
    /// other things, it is a "veltrix" folder inside. Throws `HostError` when it is unusable, held, another user's
    /// or open to others' writes.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Keeps the lock on the folder that the path names. When another folder has been put in its place, it takes
    /// that one's lock; false when it cannot, say when another program holds it, and the game must write no more.
    bool Follow();

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace veltrix::engine
