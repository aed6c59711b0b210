#include "core/data/FileBinaryDataProvider.h"

#include <filesystem>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
#include "engine/base/Enum.h"

namespace veltrix::core {

namespace {

/// Whether the path was accepted and the operation on it succeeded.
template <class Operation>
bool Attempt(const std::string& path, Operation operation) {
    if (path.empty()) return false;
    try {
        operation(path);
        return true;
    } catch (const FileException&) {
        return false;
    }
}

}  // namespace

std::string GetPathForDataType(FileDataType dataType) {
    switch (dataType) {
        case FileDataType::GameSave: return ApplicationUtils::SaveDirectory();
        case FileDataType::GameContent: return ApplicationUtils::GameResources();
        case FileDataType::OpsSave: return ApplicationUtils::OpsSaveDirectory();
        case FileDataType::OpsContent: return ApplicationUtils::OpsResources();
    }
    throw std::invalid_argument("There is no save path for type: " + EnumName(dataType));
}

FileBinaryDataProvider::FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder)
    : _path(GetPathForDataType(dataType)) {
    if (!subfolder.empty()) _path = SafePath::Combine(_path, subfolder);
}

std::optional<Bytes> FileBinaryDataProvider::GetData(const std::string& key) const {
    std::optional<Bytes> data;
    const std::string path = GetSaveKey(key);
    // Nothing saved yet is the usual case at a first start: asked without a throw, which pages in the program's
    // unwind tables. A file that goes meanwhile still fails the read.
    std::error_code error;
    if (path.empty() || (!std::filesystem::exists(path, error) && !error)) return data;
    Attempt(path, [&](const std::string& at) { data = File::ReadAllBytes(at); });
    return data;
}

bool FileBinaryDataProvider::SaveData(const std::string& key, ByteView data) {
    return Attempt(GetSaveKey(key), [&](const std::string& path) {
        Directory::CreateParentOf(path);
        File::WriteAtomically(path, data);
    });
}

bool FileBinaryDataProvider::RemoveData(const std::string& key) {
    const std::string path = GetSaveKey(key);
    return Directory::Exists(Path::GetDirectoryName(path)) && Attempt(path, &File::Delete);
}

// Content paths come from the server's descriptors: a rooted or "../" one would write and delete outside the cache.
std::string FileBinaryDataProvider::GetSaveKey(const std::string& key) const {
    return SafePath::TryCombine(_path, key).value_or("");
}

}  // namespace veltrix::core
