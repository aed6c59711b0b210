#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "sound_synth/Synthesizer.h"

using namespace veltrix;

namespace {

/// Writes the recipe's sound file, and gives its entry in the sound settings.
Json Render(const std::string& recipePath, const std::string& folder) {
    const std::string name = core::Path::GetFileNameWithoutExtension(recipePath);
    const Json recipe = Json::parse(core::File::ReadAllText(recipePath));
    core::File::WriteAtomically(core::Path::Combine(folder, name + ".wav"),
                                sound_synth::Synthesize(name, recipe).ToWav());

    const Json clip = {
        {"clip", name}, {"minPitch", recipe.value("minPitch", 1.0)}, {"maxPitch", recipe.value("maxPitch", 1.0)}};
    return {{"id", name}, {"maxCountSameTime", recipe.value("maxCountSameTime", 0)}, {"clips", Json::array({clip})}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(
            stderr,
            "Usage: sound_synth FOLDER RECIPE...\nWrites a WAV file for each recipe, and a settings.json of all.\n");
        return 2;
    }
    const std::string folder = argv[1];
    Json sounds = Json::array();
    for (const char* recipe : std::span(argv + 2, argv + argc)) {
        try {
            sounds.push_back(Render(recipe, folder));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: error: {}\n", recipe, error.what());
            return 1;
        }
    }
    core::File::WriteTextAtomically(core::Path::Combine(folder, "settings.json"), Json{{"sounds", sounds}}.dump(1));
    return 0;
}
