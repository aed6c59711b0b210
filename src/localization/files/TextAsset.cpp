/*
 * Builds assets that hold a way to get their bytes: a shipped file is read at each call, while
 * given bytes are kept and copied out.
 */
#include "localization/files/TextAsset.h"

#include "core/files/Path.h"
#include "engine/assets/BuiltInAssets.h"

namespace veltrix::localization {

TextAsset TextAsset::BuiltIn(std::string path) {
    return {core::Path::GetFileNameWithoutExtension(path),
            [path] { return BuiltInAssets::ReadBytes(path).value_or(Bytes()); }};
}

TextAsset TextAsset::FromBytes(std::string name, Bytes bytes) {
    return {std::move(name), [bytes = std::move(bytes)] { return bytes; }};
}

}  // namespace veltrix::localization
