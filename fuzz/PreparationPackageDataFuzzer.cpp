/*
 * Feeds one input text to every settings type in turn, so no selector byte is needed. Read puts
 * the text through the shared round trip, and ReadAndCheck adds the type's own check to it. The
 * field, items, groups and sprites that decode are kept, since the later checks need item ids
 * gathered from the first two. A type that does not decode gives null, so each later step tests
 * its pointer first.
 */
#include <cstdlib>

#include "SettingsRoundTrip.h"
#include "engine/assets/Settings.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

using namespace veltrix;
using namespace veltrix::preparation;

namespace {

template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    return fuzz::ReadSettings<T>(json);
}

template <class T>
std::shared_ptr<T> ReadAndCheck(std::string_view json) {
    std::shared_ptr<T> settings = Read<T>(json);
    std::string error;
    // Aborts on both mismatches: true with a problem named, and false with the text left empty.
    // Valid data gives true != true, which passes.
    if (settings && settings->IsDataValid(error) != error.empty()) std::abort();
    return settings;
}

}  // namespace

/// The settings files of an event's Banner and Resources packages: no text crashes a reader or a check, a check fails
/// exactly when it names a problem, and the screen's checks across the field, its sprite groups and their pictures
/// run on whatever reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    // The result is dropped; the call is made only to see that it survives whatever decoded.
    if (const auto descriptor = ReadAndCheck<EventPreparationData>(json)) descriptor->RequiredPaths();
    if (const auto banner = ReadAndCheck<EventPreparationBannerData>(json)) banner->GetBanner(true);
    ReadAndCheck<EventPreparationFieldTabletSettings>(json);
    ReadAndCheck<EventPreparationWalletAnimationSettings>(json);
    Read<EventPreparationPromoWidgetScriptable>(json);
    Read<EventPreparationSpriteScriptable>(json);

    const auto field = ReadAndCheck<EventPreparationFieldSettings>(json);
    const auto items = ReadAndCheck<EventPreparationItemsSettings>(json);
    const auto groups = ReadAndCheck<EventPreparationSpritesGroupsSettings>(json);
    const auto sprites = ReadAndCheck<EventPreparationSpritesSettings>(json);
    // Ids are appended as they come, the field's own items first, so the same id can reach the
    // checks below twice.
    std::vector<uint32_t> ids;
    // Shared by the cross checks and not cleared between them, which is harmless because neither
    // it nor their results are read.
    std::string error;
    if (field && field->ItemsSettings()) {
        const EventPreparationItemsSettings& own = *field->ItemsSettings();
        for (const EventPreparationItemSettings& item : own.Items()) ids.push_back(item.Id());
        if (items) own.IsDataValid(*items, error);
    }
    if (items) {
        for (const EventPreparationItemSettings& item : items->Items()) ids.push_back(item.Id());
    }
    if (groups) {
        groups->IsDataValid(ids, error);
        groups->GetGroupsNames(ids);
        for (const uint32_t id : ids) groups->GetGroupName(id);
    }
    if (sprites) {
        sprites->IsDataValid(ids, error);
        sprites->GetSprites(ids);
    }
    return 0;
}
