/*
 * Turns a folder tree into the bytes of one bundle. `PackFolder` lists and sorts the files, and
 * `AddFile` picks a branch by suffix, checks the content and hands it to the shared
 * `BundleWriter`. Builders registered through `CheckTemplateParameters` are looked up while
 * packing, so register them before calling `PackFolder`. Errors are thrown as short fragments, and
 * `PackFolder` puts the file's path in front.
 */
#include "bundle_packer/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Sprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "sound_synth/Synthesizer.h"

namespace veltrix::bundle_packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpriteSuffix = ".sprite.json";
constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kSoundSuffix = ".sound.json";

/// Builder names, with the settings type of their parameters.
std::map<std::string, std::string, std::less<>>& CheckedBuilders() {
    // Being local, the map is built on first use, so it can be filled even during static
    // initialisation.
    static std::map<std::string, std::string, std::less<>> builders;
    return builders;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BundleError("cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void AddSprite(BundleWriter& writer, const fs::path& folder, const std::string& name, ByteView image) {
    // Decoding here only validates; the bundle receives the file's own bytes.
    if (!Sprites::Decode(image)) throw BundleError("is no SVG, PNG or JPEG picture");
    BundleAsset asset{.name = name, .kind = AssetKind::Sprite};
    const fs::path fields = folder / (name + std::string(kSpriteSuffix));
    if (fs::exists(fields)) ReadSpriteFields(ParseBundleJson(ReadFile(fields)), asset);
    writer.Add(std::move(asset), image);
}

void AddFile(BundleWriter& writer, const fs::path& folder, const fs::path& relative) {
    const std::string path = relative.generic_string();
    // The sidecar is no asset of its own: `AddSprite` reads it along with its picture.
    if (path.ends_with(kSpriteSuffix)) return;
    const std::string content = ReadFile(folder / relative);
    const std::string extension = ToLower(relative.extension().string());
    const std::string name = path.substr(0, path.size() - extension.size());

    // The compound suffixes are tested before plain ".json", which would match them too:
    // "ui/Ok.template.json" has the extension ".json" and would become settings named
    // "ui/Ok.template".
    if (path.ends_with(kSoundSuffix)) {
        const std::string sound = path.substr(0, path.size() - kSoundSuffix.size());
        writer.AddSound(sound, sound_synth::Synthesize(sound, ParseBundleJson(content)).ToWav());
    } else if (path.ends_with(kTemplateSuffix)) {
        const Json recipe = ParseBundleJson(content);
        const std::string builder = recipe.at("builder").get<std::string>();
        // Missing parameters become "{}", so a checked builder still has its settings checked.
        const std::string parameters = recipe.value("parameters", Json::object()).dump();
        if (const auto checked = CheckedBuilders().find(builder); checked != CheckedBuilders().end()) {
            CheckSettings(checked->second, parameters);
        }
        writer.AddTemplate(path.substr(0, path.size() - kTemplateSuffix.size()), builder, parameters);
    } else if (extension == ".json") {
        const Json settings = ParseBundleJson(content);
        // `value` throws on anything but an object, so an array or a bare number counts as
        // settings of no type.
        const std::string type = settings.is_object() ? settings.value("$type", "") : "";
        CheckSettings(type, content);
        writer.AddSettings(name, settings.dump(), type);
    } else if (extension == ".svg" || extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        AddSprite(writer, folder, name, AsBytes(content));
    } else if (extension == ".wav") {
        if (!AudioClip::FromWav(name, AsBytes(content))) throw BundleError("is no playable WAV file");
        writer.AddSound(name, AsBytes(content));
    } else if (extension == ".ttf" || extension == ".otf") {
        if (!Font::FromBytes(name, AsBytes(content))) throw BundleError("is no font");
        writer.AddFont(name, AsBytes(content));
    } else {
        writer.AddData(name, AsBytes(content));
    }
}

}  // namespace

void CheckSettings(std::string_view type, std::string_view json) {
    if (type.empty() || !SettingsTypes::Find(type)) return;
    const std::vector<std::string> problems = SettingsTypes::Check(type, json);
    if (!problems.empty()) throw BundleError(Join(problems, "; "));
}

void CheckTemplateParameters(std::string builder, std::string type) {
    // A second call for the same builder replaces its type.
    CheckedBuilders()[std::move(builder)] = std::move(type);
}

Bytes PackFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no specified order; sorting keeps the order of assets the same from
    // run to run.
    std::ranges::sort(files);

    // `canonical` gives "." or "assets/" a real last component; the plain path "assets/" has an
    // empty file name.
    BundleWriter writer(fs::canonical(folder).filename().string());
    for (const fs::path& file : files) {
        try {
            AddFile(writer, folder, file);
        } catch (const std::exception& error) {
            // Completes the fragment, as in "art/title.ttf: is no font".
            throw BundleError((folder / file).string() + ": " + error.what());
        }
    }
    return writer.Finish();
}

}  // namespace veltrix::bundle_packer
