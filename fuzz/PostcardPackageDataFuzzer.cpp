#include <cstdlib>

#include "SettingsRoundTrip.h"
#include "engine/assets/Settings.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"

using namespace veltrix;
using namespace veltrix::postcard;

namespace {

template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    return fuzz::ReadSettings<T>(json);
}

/// The Levels package's balance: whatever decodes goes through every check of the package, a refused one is
/// reported as exactly one problem, an accepted one writes and reads back to the same bytes, and its stages are the
/// square sizes that the card is cut into.
void CheckBalance(ByteView bytes) {
    int problems = 0;
    const auto count = [&problems](std::string_view) { ++problems; };
    const std::shared_ptr<const PostcardEventBalanceData> balance = PostcardValidatorLevels::ValidateBalanceBytes(
        Bytes(bytes.begin(), bytes.end()), "postcard_balance", 0, count, count);
    if (!balance) {
        if (problems != 1) std::abort();
        return;
    }
    if (problems != 0) std::abort();
    const std::optional<Bytes> written = PostcardBalanceSerializer::TrySerialize(*balance);
    if (!written) std::abort();
    const auto again = PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(*written);
    if (!again || PostcardBalanceSerializer::TrySerialize(*again) != written) std::abort();
    for (const PostcardEventBalanceStage& stage : balance->stages) {
        const size_t levels = stage.levels.size();
        size_t side = 1;
        while (side * side < levels) ++side;
        if (side * side != levels || side > 15) std::abort();
    }
}

/// The descriptors of the Banner, Resources and Localization packages and the assets that the UI sub-controller
/// reads: no text crashes a reader, and the checks that the validators run take whatever reads.
void CheckSettings(std::string_view json) {
    if (const auto bundle = Read<PostcardEventBundleData>(json)) {
        std::string error;
        const std::vector<std::string> paths = PostcardValidatorResources::RequiredPaths(*bundle, error);
        if (error.empty() == paths.empty()) std::abort();
    }
    if (const auto banner = Read<PostcardEventBannerData>(json)) {
        banner->GetBannerPath(true);
        banner->GetBannerPath(false);
    }
    if (const auto swaps = Read<PostcardLocalizationSwapDictData>(json)) {
        std::optional<std::vector<LocalizationItem>> items;
        if (swaps->array) {
            items.emplace();
            for (const auto& item : *swaps->array) items->push_back({item.key, item.value});
        }
        PostcardLocalizationKeysSwapDictionary dictionary(std::move(items));
        std::string error;
        if (dictionary.Validate(error) != error.empty()) std::abort();
        dictionary.InitDictionary();
    }
    if (const auto pages = Read<PostcardEventRewardsSliderPagesScriptable>(json)) {
        SubControllerUi::ComposeRewardPages(*pages, 1, {{.rewardType = 1, .amount = 1}, {.rewardType = 2, .amount = 3}},
                                            [](const std::string&) { return true; });
    }
    Read<PostcardTutorialSliderPagesScriptable>(json);
    Read<PostcardPopupBackgroundScriptable>(json);
    Read<PostcardUiSceneSettingsScriptable>(json);
    Read<PostcardEventPromoWidgetScriptable>(json);
    Read<PostcardEventWalletWidgetScriptableData>(json);
    Read<PostcardEventPostcardSpritesScriptable>(json);
}

}  // namespace

/// An event's package data: the balance bytes of its Levels package and the settings files of the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckBalance(ByteView(data, size));
    CheckSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
