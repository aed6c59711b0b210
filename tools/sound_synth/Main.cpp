/*
 * Renders each recipe named on the command line to a WAV in the output folder, and collects one
 * settings document along the way. `main` owns that document and passes it to `Render` by
 * reference, so the order of the arguments sets the order of sounds and clips. It is written only
 * after the last recipe, so one that fails leaves the WAVs before it but no new settings.json.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/base/JsonParse.h"
#include "sound_synth/Synthesizer.h"

using namespace veltrix;

namespace {

/// Writes the recipe's sound file, and adds its entry to the sound settings: a sound of its own, or a clip of the
/// playlist that the recipe names.
void Render(const std::string& recipePath, const std::string& folder, Json& settings) {
    const std::string name = core::Path::GetFileNameWithoutExtension(recipePath);
    const Json recipe = engine::ParseJson(core::File::ReadAllText(recipePath));
    core::File::WriteAtomically(core::Path::Combine(folder, name + ".wav"),
                                sound_synth::Synthesize(name, recipe).ToWav());

    const Json clip = {{"clip", name},
                       {"minPitch", recipe.value("minPitch", 1.0)},
                       {"maxPitch", recipe.value("maxPitch", 1.0)},
                       {"volumeFactor", recipe.value("volumeFactor", 1.0)}};
    if (!recipe.contains("playlist")) {
        settings["sounds"].push_back(
            {{"id", name}, {"maxCountSameTime", recipe.value("maxCountSameTime", 0)}, {"clips", Json::array({clip})}});
        return;
    }
    // The first recipe to name a playlist creates it below, and later ones append to it: two
    // recipes with the playlist "steps" give one entry with two clips.
    const auto id = recipe.at("playlist").get<std::string>();
    for (Json& playlist : settings["playlists"]) {
        if (playlist.at("id") == id) return playlist["clips"].push_back(clip);
    }
    settings["playlists"].push_back({{"id", id}, {"clips", Json::array({clip})}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr,
                   "Usage: sound_synth FOLDER RECIPE...\nWrites a WAV file for each recipe, and a settings.json of "
                   "all.\nA recipe with a \"playlist\" is a clip of that playlist.\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Both start as explicit arrays, so a run without playlists still writes an empty list.
    Json settings = {{"sounds", Json::array()}, {"playlists", Json::array()}};
    for (const char* recipe : std::span(argv + 2, argv + argc)) {
        try {
            Render(recipe, folder, settings);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: error: {}\n", recipe, error.what());
            return 1;
        }
    }
    core::File::WriteTextAtomically(core::Path::Combine(folder, "settings.json"), settings.dump(1));
    return 0;
}
