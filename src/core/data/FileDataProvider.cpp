/*
 * Maps each key to one file in a fixed folder and leaves the file's contents to the derived class
 * through StoreAt and LoadAt.
 */
#include "core/data/FileDataProvider.h"

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"

namespace veltrix::core {

FileDataProvider::FileDataProvider(std::string prepath, std::string extension)
    : _prepath(std::move(prepath)), _extension(std::move(extension)) {
    if (_prepath.empty()) throw std::invalid_argument("prepath");
}

void FileDataProvider::Delete(const std::string& key) {
    File::Delete(GetPath(key));
}

void FileDataProvider::DeleteAll() {
    // No filter on the extension is applied, so files that this provider did not write go too.
    for (const std::string& file : Directory::GetFiles(_prepath)) File::Delete(file);
}

bool FileDataProvider::HasKey(const std::string& key) {
    // Tested first, because with an extension an empty key would turn into a name such as ".dat".
    return !key.empty() && File::Exists(GetPath(key));
}

void FileDataProvider::Store(const std::string& key, const DataValue& value) {
    StoreAt(GetPath(key), value);
}

std::optional<DataValue> FileDataProvider::Load(const std::string& key, DataKind kind) {
    return key.empty() ? std::nullopt : LoadAt(GetPath(key), kind);
}

std::string FileDataProvider::GetPath(const std::string& key) const {
    // The dot is added here, so the extension is given without one: "save" and "dat" make
    // "save.dat".
    return SafePath::Combine(_prepath, _extension.empty() ? key : key + '.' + _extension);
}

}  // namespace veltrix::core
