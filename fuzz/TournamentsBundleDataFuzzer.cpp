#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Problems.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"

using namespace veltrix;
using namespace veltrix::tournaments;

namespace {

/// The input's parts, split at lines of "%%": the bundle data, its texts, its themes, then the tutorial, popups and
/// next-time settings that the bundle data names.
std::vector<std::string> Parts(std::string_view input) {
    std::vector<std::string> parts;
    constexpr std::string_view kSeparator = "\n%%\n";
    while (parts.size() < 5) {
        const size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.emplace_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    parts.emplace_back(input);
    parts.resize(6);
    return parts;
}

}  // namespace

// A tournament's bundle as the server's asset service could send it: every part is read as the module reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = Parts({reinterpret_cast<const char*>(data), size});
    engine::BundlePtr bundle;
    try {
        bundle = engine::Bundle::Open(
            engine::BundleWriter("tournament")
                .AddSettings(std::string(TournamentsBundleData::kAssetName), parts[0],
                             std::string(TournamentsBundleDataSettings::kSettingsType))
                .AddData("strings", AsBytes(parts[1]))
                .AddSettings("Themes", parts[2], "ThemesProvider")
                .AddSettings("TutorialPages", parts[3], std::string(TournamentsTutorialPagesScriptable::kSettingsType))
                .AddSettings("PopupsPages", parts[4], std::string(TournamentsPopupsPagesScriptable::kSettingsType))
                .AddSettings("NextTimePopup", parts[5], std::string(TournamentsNextTimePopupScriptable::kSettingsType))
                .Finish());
    } catch (const engine::BundleError&) {
        return 0;
    }
    if (const std::shared_ptr<TournamentsBundleData> loaded = TournamentsBundleData::Load(*bundle)) {
        const bool valid = loaded->IsValid("");
        // A valid bundle has every part that the screens open without a check of their own.
        if (valid && (loaded->TutorialPages.empty() || !loaded->Localization || !loaded->ThemesProvider)) std::abort();
        (void)loaded->IsValid("Main");
        const TournamentsBundleDataSettings& settings = loaded->Settings;
        (void)bundle->LoadSettings<TournamentsTutorialPagesScriptable>(settings.TutorialScriptablePath);
        (void)bundle->LoadSettings<TournamentsPopupsPagesScriptable>(settings.PopupsScriptablePath);
        (void)bundle->LoadSettings<TournamentsNextTimePopupScriptable>(settings.NextTimePopupContentPath);
    }
    engine::Problems::Clear();
    return 0;
}
