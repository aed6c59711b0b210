#pragma once

#include <filesystem>

#include "engine/base/Bytes.h"

namespace veltrix::bundle_packer {

/// Packs every file beneath a folder into a bundle named after it. An asset's name is its path there without the
/// extension, which gives its kind:
///
/// - `.svg`, `.png`, `.jpg`, `.jpeg`: a sprite; `name.sprite.json` may give its "pivot", "border" and "pixelsPerUnit"
/// - `.wav`: a sound; `.ttf`, `.otf`: a font
/// - `.template.json`: a template, as {"builder": "Name", "parameters": {...}}
/// - `.json`: settings, whose type is their "$type" member, if any
/// - anything else: data
///
/// Throws, naming the file, when one cannot be read or decoded.
Bytes PackFolder(const std::filesystem::path& folder);

}  // namespace veltrix::bundle_packer
