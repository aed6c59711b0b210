/*
 * Command-line tool that packs a regular and a bold font into one bundle, with a settings asset
 * that maps each text style to one of them. Pack adds the fonts first, because the names AddFont
 * returns go into that mapping.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Enum.h"
#include "localization/fonts/RichFontFile.h"

using namespace veltrix;
using namespace veltrix::localization;

namespace {

/// Gives the asset's name, which is what finds the font its material.
std::string AddFont(BundleWriter& bundle, const std::string& path) {
    // A path ending in "Body.ttf" gives the name "Body SDF".
    const std::string name = core::Path::GetFileNameWithoutExtension(path) + " SDF";
    bundle.AddFont(name, core::File::ReadAllBytes(path));
    return name;
}

Bytes Pack(const std::string& regularPath, const std::string& boldPath) {
    BundleWriter bundle("fonts");
    const std::string regular = AddFont(bundle, regularPath);
    const std::string bold = AddFont(bundle, boldPath);
    Json fonts = Json::array();
    for (const ProjectFontStyle style : EnumValues<ProjectFontStyle>()) {
        // SemiBold and anything heavier share the bold file; lighter weights use the regular one.
        const bool isBold = LookOf(style).weight >= FontWeight::SemiBold;
        fonts.push_back({{"style", EnumName(style)}, {"asset", isBold ? bold : regular}});
    }
    return bundle.AddSettings("Fonts", Json{{"fonts", fonts}}.dump(), std::string(RichFontFile::kSettingsType))
        .Finish();
}

}  // namespace

int main(int argc, char** argv) {
    // Three arguments plus the program's name. Wrong usage exits with 2, a failed run with 1.
    if (argc != 4) {
        fmt::print(stderr,
                   "Usage: font_packer OUTPUT REGULAR_FONT BOLD_FONT\nMakes a font bundle with every text style.\n");
        return 2;
    }
    try {
        // Pack finishes before the write starts, so an unreadable font leaves an existing output
        // file as it was.
        core::File::WriteAtomically(argv[1], Pack(argv[2], argv[3]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
