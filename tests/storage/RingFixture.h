#pragma once

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "storage/local/Seal.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::storage {

/// A storage of the test's own, and one file in it: "save/Note".
class RingFixture : public test::StorageFixture {
protected:
    using Strings = std::vector<std::string>;

    RingFixture() { Open(); }

    /// Starts again on what the disk holds, as after a restart.
    void Open(int backupsToKeep = 2) {
        _storage.emplace(LocalStorageConfig{backupsToKeep}, [this] { return _freeBytes; });
    }

    IO& Io() { return _storage->IO(); }
    WriteResult Write(std::string_view text) { return Io().Write(_path, AsBytes(text)); }
    std::string Read() { return std::string(AsText(Io().Read(_path).bytes)); }

    /// A copy as a write leaves it, sealed; an empty one stays empty, as the disk may leave it.
    void Plant(const std::string& suffix, std::string_view content) {
        PlantBare(suffix, content.empty() ? Bytes() : Seal(PathData::TryCreate(_path)->RecordName(), AsBytes(content)));
    }

    /// A copy of the bytes alone, as versions wrote them before copies were sealed.
    void PlantBare(const std::string& suffix, ByteView bytes) {
        core::Directory::Create(_folder);
        core::File::WriteAllBytes(_path + "_back" + suffix, bytes);
    }

    /// What follows "Note_back" in each file's name, joined by spaces.
    std::string Copies() {
        std::string suffixes;
        for (const std::string& name : FileNames(_folder)) {
            if (name.starts_with("Note_back")) suffixes += (suffixes.empty() ? "" : " ") + name.substr(9);
        }
        return suffixes;
    }

    void Wipe() { core::Directory::Delete(_folder); }

    const std::string _folder = core::ApplicationUtils::SaveDirectory();
    const std::string _path = _folder + "/Note";
    int64_t _freeBytes = 1024 * 1024;
    std::optional<LocalStorage> _storage;
};

}  // namespace veltrix::storage
