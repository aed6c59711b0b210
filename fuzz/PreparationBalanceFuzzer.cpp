#include <cstdlib>

#include "RecordRoundTrip.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Settings.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

using namespace veltrix;
using namespace veltrix::preparation;

namespace {

/// A settings file of a package as one of its descriptors; none when it does not decode.
template <class T>
std::shared_ptr<T> ParseSettings(std::string_view json) {
    try {
        return veltrix::engine::SettingsTypes::Parse<T>(json);
    } catch (const veltrix::engine::BundleError&) {
        return nullptr;
    }
}

template <class T>
void CheckSettings(std::string_view json) {
    if (const auto settings = ParseSettings<T>(json)) {
        std::string error;
        settings->IsDataValid(error);
    }
}

/// The descriptors and settings of the Banner and Resources packages, and the checks that the screen runs across
/// them when it opens.
void CheckPackageSettings(std::string_view json) {
    if (const auto data = ParseSettings<EventPreparationData>(json)) {
        std::string error;
        data->IsDataValid(error);
        data->RequiredPaths();
    }
    CheckSettings<EventPreparationBannerData>(json);
    CheckSettings<EventPreparationFieldTabletSettings>(json);
    CheckSettings<EventPreparationSpritesSettings>(json);
    CheckSettings<EventPreparationWalletAnimationSettings>(json);
    const auto field = ParseSettings<EventPreparationFieldSettings>(json);
    const auto groups = ParseSettings<EventPreparationSpritesGroupsSettings>(json);
    std::string error;
    if (groups) groups->IsDataValid(error);
    if (!field) return;
    field->IsDataValid(error);
    if (!field->ItemsSettings()) return;
    const EventPreparationItemsSettings& items = *field->ItemsSettings();
    items.IsDataValid(items, error);
    std::vector<uint32_t> ids;
    for (const EventPreparationItemSettings& item : items.Items()) ids.push_back(item.Id());
    if (groups) {
        groups->IsDataValid(ids, error);
        groups->GetGroupsNames(ids);
    }
}

}  // namespace

/// A Levels package's balance and segments, the records read back from disk and the settings files of the other
/// packages: no bytes crash a reader, a segment that reads can be checked and prepared in every levels mode, and
/// settings that read can be checked against each other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    if (const auto balance = fuzz::CheckRecordRoundTrip<EventBalance>(bytes)) {
        std::string error;
        balance->IsDataValid(error);
    }
    if (const auto segment = fuzz::CheckRecordRoundTrip<SegmentBalance>(bytes)) {
        for (const LevelsMode mode : {LevelsMode::Default, LevelsMode::AnyLevel, LevelsMode::ScorePoints,
                                      LevelsMode::Currency, LevelsMode{7}}) {
            SegmentBalance prepared = *segment;
            std::string error;
            prepared.IsDataValid({mode}, error);
            prepared.IsDataValid(std::vector<uint32_t>{1, 2}, std::vector<uint32_t>{3}, error);
            prepared.Prepare(mode);
            bool isLast = false;
            for (const int32_t progress : {-1, 0, 5, 1 << 30}) prepared.GetRewardInfo(progress, isLast);
            prepared.GetRewardsInfo(0, 1 << 30);
        }
    }
    fuzz::CheckRecordRoundTrip<EventPersistantData>(bytes);
    fuzz::CheckRecordRoundTrip<EventsPersistantData>(bytes);
    fuzz::CheckRecordRoundTrip<EventPackagesPersistantData>(bytes);
    fuzz::CheckRecordRoundTrip<EventConfigData>(bytes);
    CheckPackageSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
