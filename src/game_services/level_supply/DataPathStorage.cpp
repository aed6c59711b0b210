/*
 * Turns a bare file name into a full path inside one of the game's folders. Each lookup that takes
 * a name goes through `InFolder`, which checks the name before joining, so an unsafe one ends in
 * an exception and never in a path.
 */
#include "game_services/level_supply/DataPathStorage.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "engine/assets/BuiltInAssets.h"

namespace veltrix::game_services {

namespace {

std::string InFolder(const std::string& folder, std::string_view file) {
    if (!core::SafePath::IsSafeName(file)) throw core::UnsafePathException(file);
    return core::SafePath::Combine(folder, file);
}

}  // namespace

std::string DataPathStorage::PersistentDataPath() {
    return core::ApplicationUtils::PersistentDirectory();
}

std::string DataPathStorage::SaveDirectory() {
    return core::ApplicationUtils::SaveDirectory();
}

std::string DataPathStorage::ResourceDirectory() {
    return core::ApplicationUtils::GameResources();
}

std::string DataPathStorage::StreamingDirectory() {
    return BuiltInAssets::Root().string();
}

std::string DataPathStorage::GetLocalSavePath(std::string_view file) {
    return InFolder(SaveDirectory(), file);
}

std::string DataPathStorage::GetStreamingAssetPath(std::string_view file) {
    return InFolder(StreamingDirectory(), file);
}

std::string DataPathStorage::GetLocalAssetsPath(std::string_view file) {
    const std::string path = InFolder(ResourceDirectory(), file);
    const std::string legacyPath = InFolder(PersistentDataPath(), file);
    // The old folder wins only when the file is there and not in the resource folder. Found in
    // both or in neither, the resource folder's path is returned, so a first copy is written
    // there.
    return !core::File::Exists(path) && core::File::Exists(legacyPath) ? legacyPath : path;
}

}  // namespace veltrix::game_services
