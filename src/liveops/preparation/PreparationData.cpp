/*
 * Implements the stored records of the preparation module: bounds checks on what was read,
 * upgrades of older records, field access and the folder layout. An event's progress, level and
 * currency fields exist once on the record itself, for balance index 0, and once more in each
 * entry of its variants map; most accessors go through Routed, which picks the copy by index. Some
 * setters save and others leave that to the caller, so look at the body before relying on the
 * file. The module record mirrors its flags into the finished-events marks and takes them back
 * when it has to be made anew.
 */
#include "liveops/preparation/PreparationData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "storage/RecordRules.h"

namespace veltrix::preparation {
namespace {

/// -1 stands for none; every count of steps reached or shown is at least that.
constexpr bool IsStoredStepCount(int32_t count) {
    return count >= -1;
}

}  // namespace

bool EventsPersistantData::IsSound() const {
    // An empty list passes. One state out of range fails the record as a whole, not just its
    // entry.
    return std::ranges::all_of(cachedEvents, [](const CachedEventPersistantData& event) {
        return storage::IsStoredUpTo(event.state, PreparationEventState::DisappearedFromConfig);
    });
}

bool EventVariantPersistantData::IsSound() const {
    // One failing field rejects the variant and, through the event record's check below, the whole
    // event record. The level ids, flags and currency totals are not looked at here.
    return storage::IsStoredUpTo(levelsMode, LevelsMode::Currency) && storage::IsStoredFraction(currentLevelProgress) &&
           IsStoredStepCount(eventProgress) && IsStoredStepCount(lastAwardedEventProgress) &&
           IsStoredStepCount(lastAwardedOnWidgetEventProgress);
}

bool EventPersistantData::IsSound() const {
    // The record's own fields serve balance index 0 and face the same bounds as a variant's. An
    // empty map of variants passes.
    return storage::IsStoredUpTo(state, PreparationEventState::DisappearedFromConfig) &&
           storage::IsStoredUpTo(levelsMode, LevelsMode::Currency) && storage::IsStoredFraction(currentLevelProgress) &&
           IsStoredStepCount(eventProgress) && IsStoredStepCount(lastAwardedEventProgress) &&
           IsStoredStepCount(lastAwardedOnWidgetEventProgress) &&
           std::ranges::all_of(variants, [](const auto& entry) { return entry.second.IsSound(); });
}

events::EventTypeIdentity PreparationIdentity() {
    return {std::string(kTypeName), std::string(kModuleVersion)};
}

// Module record.

std::string EventsDataController::Version() {
    if (Record().version.empty()) {
        Record().version = "1.0.0";
        // From here on the field is filled, so later calls return it without another save.
        Save();
    }
    return Record().version;
}

// Looks the id up first, so the list gains no second entry for an id it holds. With entries for 7
// and 9, a call for 9 overwrites the second entry's state, while a call for 12 appends a third
// entry.
void EventsDataController::CreateOrUpdateCachedEvent(uint32_t eventId, PreparationEventState state) {
    std::vector<CachedEventPersistantData>& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    if (found != cached.end()) {
        found->state = state;
    } else {
        cached.push_back({eventId, state});
    }
    Save();
}

const CachedEventPersistantData* EventsDataController::GetEvent(uint32_t eventId) {
    const std::vector<CachedEventPersistantData>& cached = Record().cachedEvents;
    const auto found = std::ranges::find(cached, eventId, &CachedEventPersistantData::eventId);
    // The pointer aims into the vector itself. A later CreateOrUpdateCachedEvent that appends may
    // reallocate the vector and leave it dangling, so copy what you need before such a call.
    return found == cached.end() ? nullptr : &*found;
}

bool EventsDataController::IsEventFullyFinished(uint32_t eventId) {
    const CachedEventPersistantData* cached = GetEvent(eventId);
    // An id that was never cached counts as not finished.
    return cached && cached->state == PreparationEventState::FullyFinished;
}

// Event record.

void EventDataController::ValidateData(EventPersistantData& record) {
    // Strings and collections read back empty, which is their default; nothing else needs filling in.
    (void)record;
}

// The migration bit keeps the shift from being applied twice: a stored 4 becomes 5 once, and a
// second load finds the bit and leaves 5 alone. A stored -1 stays -1, because it means that no
// step was awarded and is not a count. This method does not save, but the number and its bit sit
// in the same record and so reach the disk together.
void EventDataController::ValidateDataAfterRead(EventPersistantData& record) {
    ValidateData(record);
    // Records from before the levels mode was fixed counted the last awarded progress one lower.
    if (!record.isLevelsModeSet && (record.additionalFlags & EventFlags::IsLastAwardedEventProgressMigrated) == 0) {
        if (record.lastAwardedEventProgress != -1) ++record.lastAwardedEventProgress;
        record.lastAwardedLevelId.clear();
        record.additionalFlags |= EventFlags::IsLastAwardedEventProgressMigrated;
    }
    // Each variant has its own bit and is judged alone, so one entry may be shifted while its
    // neighbour or the record's own fields are left as they are.
    for (auto& [index, variant] : record.variants) {
        if (variant.isLevelsModeSet || (variant.flags & VariantFlags::IsLastAwardedEventProgressMigrated) != 0) {
            continue;
        }
        if (variant.lastAwardedEventProgress != -1) ++variant.lastAwardedEventProgress;
        variant.flags |= VariantFlags::IsLastAwardedEventProgressMigrated;
    }
}

// Finds the entry or makes a default one. Index 0 gets no special treatment: asking for it would
// create an entry that the routed accessors never read, so the callers in this file handle 0
// before they come here.
EventVariantPersistantData& EventDataController::GetVariantData(uint32_t balanceIndex) {
    auto& variants = Record().variants;
    if (const auto found = variants.find(balanceIndex); found != variants.end()) return found->second;
    variants[balanceIndex] = EventVariantPersistantData();
    Save();
    // Looked up again after the save, so that no reference taken before it has to survive it.
    return Record().variants[balanceIndex];
}

std::string EventDataController::CurrentLevelId() {
    // The lambda's return type is deduced by value, so the caller gets a copy and not a reference
    // into the record.
    return Routed([](auto& fields) { return fields.currentLevelId; });
}

float EventDataController::CurrentLevelProgress() {
    return Routed([](auto& fields) { return fields.currentLevelProgress; });
}

LevelsMode EventDataController::GetLevelsMode(uint32_t balanceIndex) {
    // Reading can write: for a variant index not seen before, Routed has GetVariantData make a
    // default entry and save it.
    return Routed(balanceIndex, [](auto& fields) { return fields.levelsMode; });
}

void EventDataController::SetLevelsMode(uint32_t balanceIndex, LevelsMode mode) {
    // Changes memory only. If the variant is made by this very call, its save comes before the
    // assignment, so the new mode still needs a save by the caller. The other setters without a
    // Save of their own work the same way.
    Routed(balanceIndex, [&](auto& fields) { fields.levelsMode = mode; });
}

bool EventDataController::GetIsLevelsModeSet(uint32_t balanceIndex) {
    return Routed(balanceIndex, [](auto& fields) { return fields.isLevelsModeSet; });
}

void EventDataController::SetIsLevelsModeSet(uint32_t balanceIndex, bool value) {
    Routed(balanceIndex, [&](auto& fields) { fields.isLevelsModeSet = value; });
}

// The base balance keeps the widget's flags among the record's bits, a variant among its own, at other values.
bool EventDataController::HasWidgetFlag(uint64_t recordFlag, uint64_t variantFlag) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) return HasFlag(recordFlag);
    // Here one matching bit is enough, while HasFlag wants all the bits it is given. The two agree
    // as long as each argument is a single bit.
    return (GetVariantData(index).flags & variantFlag) != 0;
}

void EventDataController::SetWidgetFlag(uint64_t recordFlag, uint64_t variantFlag, bool value) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) {
        SetFlag(recordFlag, value);
        return;
    }
    uint64_t& flags = GetVariantData(index).flags;
    // The reference leads into the map entry, so this assignment changes the record in memory.
    // With flags 0110 and variantFlag 0010, true leaves 0110 and false gives 0100.
    flags = value ? flags | variantFlag : flags & ~variantFlag;
}

int32_t EventDataController::LastAwardedOnWidgetEventProgress() {
    return Routed([](auto& fields) { return fields.lastAwardedOnWidgetEventProgress; });
}

void EventDataController::SetLastAwardedOnWidgetEventProgress(int32_t eventProgress) {
    Routed([&](auto& fields) { fields.lastAwardedOnWidgetEventProgress = eventProgress; });
}

uint64_t EventDataController::GetVariantFlags() {
    const uint32_t index = Record().balanceIndex;
    return index == 0 ? 0 : GetVariantData(index).flags;
}

void EventDataController::SetVariantFlags(uint64_t flags) {
    if (const uint32_t index = Record().balanceIndex; index != 0) GetVariantData(index).flags = flags;
}

// A variant's value is returned as stored, even -1; only the base record is derived. If the stored
// level id sits at index 3 of the segment, the progress becomes 3 and the progress within the
// level is kept. The result is saved, so the first call settles it with the segment it was given,
// and later calls return the stored number.
int32_t EventDataController::GetEventProgress(const SegmentBalance* segment) {
    EventPersistantData& record = Record();
    if (record.balanceIndex != 0) return GetVariantData(record.balanceIndex).eventProgress;
    if (record.eventProgress != -1) return record.eventProgress;
    const int32_t found = segment && !segment->levels.empty() ? segment->GetLevelIndexById(record.currentLevelId) : -1;
    const int32_t progress = std::max(found, 0);
    // Without a matching level the event restarts at step 0, and a fraction reached in some other
    // level must not carry over to it.
    if (found < 0) record.currentLevelProgress = 0;
    record.eventProgress = progress;
    Save();
    return progress;
}

int32_t EventDataController::GetLastAwardedEventProgress() {
    return Routed([](auto& fields) { return fields.lastAwardedEventProgress; });
}

void EventDataController::SetEventProgress(int32_t eventProgress, const std::string& levelId, float levelProgress) {
    // The step, the level id and the fraction describe one position, so they change together ahead
    // of a single save. Saving between them could pair a new step with the old level.
    Routed([&](auto& fields) {
        fields.eventProgress = eventProgress;
        fields.currentLevelId = levelId;
        fields.currentLevelProgress = levelProgress;
    });
    Save();
}

void EventDataController::SetLastAwardedEventProgress(int32_t eventProgress) {
    Routed([&](auto& fields) { fields.lastAwardedEventProgress = eventProgress; });
    Save();
}

std::tuple<uint32_t, uint32_t, uint32_t> EventDataController::GetCurrencyData() {
    return Routed([](auto& fields) {
        return std::tuple{fields.currency, fields.currencyEarnedTotal, fields.currencySpentTotal};
    });
}

void EventDataController::SetCurrency(uint32_t currency, uint32_t earnedTotal, uint32_t spentTotal, bool save) {
    Routed([&](auto& fields) {
        fields.currency = currency;
        fields.currencyEarnedTotal = earnedTotal;
        fields.currencySpentTotal = spentTotal;
    });
    // With save false the new totals live in memory only, and the caller has to save them.
    if (save) Save();
}

uint32_t EventDataController::GetCurrency(uint32_t balanceIndex) {
    return Routed(balanceIndex, [](auto& fields) { return fields.currency; });
}

uint32_t EventDataController::GetEarnedTotal(uint32_t balanceIndex) {
    return Routed(balanceIndex, [](auto& fields) { return fields.currencyEarnedTotal; });
}

uint32_t EventDataController::GetSpentTotal(uint32_t balanceIndex) {
    return Routed(balanceIndex, [](auto& fields) { return fields.currencySpentTotal; });
}

// Module record.

namespace {

// The copy packs the two flags of their own beside the additional ones, which keep the low bits.
constexpr uint64_t kTutorialPopUpShownCopy = uint64_t{1} << 62;
// Bits 62 and 63 have to stay free among the additional flags. One stored there would read back
// from the copy as one of these two booleans.
constexpr uint64_t kPlayButtonPressedCopy = uint64_t{1} << 63;

}  // namespace

// Does nothing until KeepFlagsIn has attached the marks. The copy is joined with what it already
// holds, so clearing an additional flag in the record does not clear it there.
void EventsDataController::KeepFlags() {
    if (!_marks) return;
    const EventsPersistantData& record = Record();
    uint64_t flags = record.additionalFlags;
    if (record.isTutorialPopUpShown) flags |= kTutorialPopUpShownCopy;
    if (record.isPlayButtonPressed) flags |= kPlayButtonPressedCopy;
    // What was seen stays seen, whichever of the two files says so.
    _marks->KeepModuleFlags(_marks->ModuleFlags() | flags);
}

EventsPersistantData EventsDataController::WithKeptFlags(EventsPersistantData record) {
    if (!_marks) return record;
    const uint64_t kept = _marks->ModuleFlags();
    record.isTutorialPopUpShown = record.isTutorialPopUpShown || (kept & kTutorialPopUpShownCopy) != 0;
    record.isPlayButtonPressed = record.isPlayButtonPressed || (kept & kPlayButtonPressedCopy) != 0;
    // The two packed bits are masked out, since they have just gone into their own fields. A copy
    // with bit 62 and the low bits 101 sets isTutorialPopUpShown and adds only 101 to the
    // additional flags.
    record.additionalFlags |= kept & ~(kTutorialPopUpShownCopy | kPlayButtonPressedCopy);
    return record;
}

// Packages record.

void EventPackagesDataController::SetPackages(std::vector<events::MasterConfigEventPackage> current,
                                              std::vector<events::MasterConfigEventPackage> update) {
    // Both lists are replaced, not merged, under one save. Two empty lists clear the packages and
    // leave the record's flags alone.
    Record().packagesCurrent = std::move(current);
    Record().packagesUpdate = std::move(update);
    Save();
}

// The module's files.

PreparationStorage::PreparationStorage(storage::LocalStorage& storage, const std::string& root)
    : _eventsFolder(core::Path::Combine(root, kModuleDirectory, "events")),
      _packagesFolder(core::Path::Combine(_eventsFolder, "event_packages")),
      _configsFolder(core::Path::Combine(_eventsFolder, "event_configs")),
      _events(storage, _eventsFolder, PreparationIdentity()),
      _packages(storage, _packagesFolder, PreparationIdentity()),
      _configs(storage, _configsFolder, PreparationIdentity()) {
    // The folder strings are declared ahead of the registries in the class, and members are built
    // in that order. Moving a registry above its folder would hand it a string not yet built.
    const std::string moduleFolder = core::Path::Combine(root, kModuleDirectory);
    // Has to come before the wrapper for the same folder and name is made, so that the wrapper
    // reads what the migration left.
    events::MigratePlainRecordFile(storage, moduleFolder, "common_data");
    _module = storage.CreateDataWrapper<EventsDataController>(moduleFolder, "common_data", PreparationIdentity());
    _finished =
        storage.CreateDataWrapper<events::FinishedEventsMarks>(moduleFolder, "finished_events", PreparationIdentity());
    // Attached before anyone can ask for the module record. Create and OnReadFailed take the kept
    // flags through this pointer, and with it still null a record made anew would start without
    // them.
    _module->KeepFlagsIn(_finished.get());
}

void PreparationStorage::SaveAll() {
    _module->SaveIfKept();
    _finished->SaveIfKept();
    _events.SaveAll();
    _packages.SaveAll();
    _configs.SaveAll();
}

}  // namespace veltrix::preparation
