#pragma once

#include <functional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

/// A named file whose content is fetched only when it is wanted.
struct TextAsset {
    std::string name;
    std::function<Bytes()> read;

    /// A shipped file, named without its folder and extension. A missing one reads as empty.
    static TextAsset BuiltIn(std::string path);
    static TextAsset FromBytes(std::string name, Bytes bytes);
    static TextAsset FromText(std::string name, std::string_view text) {
        return FromBytes(std::move(name), ToBytes(text));
    }

    explicit operator bool() const { return static_cast<bool>(read); }
    Bytes Content() const { return read ? read() : Bytes(); }
};

}  // namespace veltrix::localization
