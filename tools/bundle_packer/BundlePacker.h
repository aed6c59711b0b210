#pragma once

#include <filesystem>

#include "engine/base/Bytes.h"

namespace veltrix::bundle_packer {

/// Packs every file beneath a folder into a bundle named after it. An asset's name is its path there without the
/// extension, which gives its kind:
///
/// - `.svg`, `.png`, `.jpg`, `.jpeg`: a sprite; `name.sprite.json` may give its "pivot", "border" and "pixelsPerUnit"
/// - `.wav`: a sound; `name.sound.json`: a sound made from that recipe (docs/localization.md)
/// - `.ttf`, `.otf`: a font
/// - `.template.json`: a template, as {"builder": "Name", "parameters": {...}}; the parameters of a builder that
///   `CheckTemplateParameters` names are checked as settings of its type
/// - `.json`: settings, whose type is their "$type" member, if any; settings of a registered type are checked
/// - anything else: data
///
/// Throws, naming the file, when one cannot be read or decoded.
Bytes PackFolder(const std::filesystem::path& folder);

/// Throws `BundleError` listing what is wrong with settings of a type that `SettingsTypes` knows; settings of no type,
/// or of one that this program does not know, pass.
void CheckSettings(std::string_view type, std::string_view json);

/// The parameters of templates of `builder` are settings of `type`, checked as settings files are.
void CheckTemplateParameters(std::string builder, std::string type);

}  // namespace veltrix::bundle_packer
