#include <cmath>
#include <cstdlib>

#include "SettingsRoundTrip.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"
#include "liveops/map/ui/popups/MapSimplePopupContents.h"

using namespace veltrix;
using namespace veltrix::map;

namespace {

/// The Levels package's balance: whatever decodes goes through every check of the package, a refused one is
/// reported as exactly one problem, and an accepted one writes and reads back to the same bytes.
void CheckBalance(ByteView bytes) {
    int problems = 0;
    const auto count = [&problems](std::string_view) { ++problems; };
    const std::shared_ptr<const MapSimpleEventBalanceData> balance = MapSimpleValidatorLevels::ValidateBalanceBytes(
        Bytes(bytes.begin(), bytes.end()), "map_simple_balance", count, count);
    if (!balance) {
        if (problems != 1) std::abort();
        return;
    }
    if (problems != 0) std::abort();
    const std::optional<Bytes> written = MapSimpleBalanceSerializer::TrySerialize(*balance);
    if (!written) std::abort();
    const auto again = MapSimpleBalanceSerializer::TryDeserialize<MapSimpleEventBalanceData>(*written);
    if (!again || MapSimpleBalanceSerializer::TrySerialize(*again) != written) std::abort();
}

/// The descriptors of the Banner and Resources packages, the assets that the UI sub-controller reads and the
/// parameters of the package's templates: no text crashes a reader, and what the screens take from them holds.
void CheckSettings(std::string_view json) {
    if (const auto bundle = fuzz::ReadSettings<MapSimpleEventBundleData>(json)) {
        std::string error;
        const std::vector<std::string> paths = MapSimpleValidatorResources::RequiredPaths(*bundle, error);
        if (error.empty() == paths.empty()) std::abort();
    }
    if (const auto banner = fuzz::ReadSettings<MapSimpleEventBannerData>(json)) {
        banner->GetBannerPath(true);
        banner->GetBannerPath(false);
    }
    if (const auto screen = fuzz::ReadSettings<MapSimpleEventScreenSettingsScriptable>(json)) {
        screen->scrollSettings.Look();
        // The screen scrolls by this offset: it must be a number.
        if (!std::isfinite(screen->scrollSettings.bridgeVerticalOffset)) std::abort();
    }
    if (const auto pages = fuzz::ReadSettings<MapEventRewardsSliderPagesScriptable>(json)) {
        const std::vector<MapSimpleEventBalanceReward> rewards{{.rewardType = 1, .level = 3, .amount = 1},
                                                               {.rewardType = 2, .level = 3, .amount = 30},
                                                               {.rewardType = 2, .level = 3, .amount = 20}};
        const auto composed =
            events_ui::ComposeRewardPages(*pages, 1131, rewards, [](const std::string& name) { return !name.empty(); });
        // The award shows once at most, and first when it shows.
        const auto awards = std::ranges::count_if(composed, &events_ui::CommonEventRewardPage::isAward);
        if (awards > 1 || (awards == 1 && !composed.front().isAward)) std::abort();
    }
    fuzz::ReadSettings<events_ui::CommonTutorialSliderPagesScriptable>(json);
    fuzz::ReadSettings<MapSimpleEventPromoWidgetScriptable>(json);
    fuzz::ReadSettings<MapSimpleUiSceneSettingsScriptable>(json);
    fuzz::ReadSettings<MapSimpleBannerSettings>(json);
    if (const auto finish = fuzz::ReadSettings<MapSimpleFinishContentSettings>(json)) {
        if (!std::isfinite(finish->Height)) std::abort();
    }
    if (const auto page = fuzz::ReadSettings<MapSimpleSliderPageSettings>(json)) {
        if (!std::isfinite(page->PictureHeight)) std::abort();
    }
}

}  // namespace

/// An event's package data: the balance bytes of its Levels package and the settings files of the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckBalance(ByteView(data, size));
    CheckSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
