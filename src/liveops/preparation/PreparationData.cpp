#include "liveops/preparation/PreparationData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/files/Path.h"

namespace veltrix::preparation {

events::EventTypeIdentity PreparationIdentity() {
    return {std::string(kTypeName), std::string(kModuleVersion)};
}

// Module record.

std::string EventsDataController::Version() {
    if (Record().version.empty()) {
        Record().version = "1.0.0";
        Save();
    }
    return Record().version;
}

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
    return found == cached.end() ? nullptr : &*found;
}

bool EventsDataController::IsEventFullyFinished(uint32_t eventId) {
    const CachedEventPersistantData* cached = GetEvent(eventId);
    return cached && cached->state == PreparationEventState::FullyFinished;
}

// Event record.

void EventDataController::ValidateData(EventPersistantData& record) {
    // Strings and collections read back empty, which is their default; nothing else needs filling in.
    (void)record;
}

void EventDataController::ValidateDataAfterRead(EventPersistantData& record) {
    ValidateData(record);
    // Records from before the levels mode was fixed counted the last awarded progress one lower.
    if (!record.isLevelsModeSet && (record.additionalFlags & EventFlags::IsLastAwardedEventProgressMigrated) == 0) {
        if (record.lastAwardedEventProgress != -1) ++record.lastAwardedEventProgress;
        record.lastAwardedLevelId.clear();
        record.additionalFlags |= EventFlags::IsLastAwardedEventProgressMigrated;
    }
    for (auto& [index, variant] : record.variants) {
        if (variant.isLevelsModeSet || (variant.flags & VariantFlags::IsLastAwardedEventProgressMigrated) != 0) {
            continue;
        }
        if (variant.lastAwardedEventProgress != -1) ++variant.lastAwardedEventProgress;
        variant.flags |= VariantFlags::IsLastAwardedEventProgressMigrated;
    }
}

EventVariantPersistantData& EventDataController::GetVariantData(uint32_t balanceIndex) {
    auto& variants = Record().variants;
    if (const auto found = variants.find(balanceIndex); found != variants.end()) return found->second;
    variants[balanceIndex] = EventVariantPersistantData();
    Save();
    return Record().variants[balanceIndex];
}

std::string EventDataController::CurrentLevelId() {
    const uint32_t index = Record().balanceIndex;
    return index == 0 ? Record().currentLevelId : GetVariantData(index).currentLevelId;
}

float EventDataController::CurrentLevelProgress() {
    const uint32_t index = Record().balanceIndex;
    return index == 0 ? Record().currentLevelProgress : GetVariantData(index).currentLevelProgress;
}

LevelsMode EventDataController::GetLevelsMode(uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().levelsMode : GetVariantData(balanceIndex).levelsMode;
}

void EventDataController::SetLevelsMode(uint32_t balanceIndex, LevelsMode mode) {
    if (balanceIndex == 0) {
        Record().levelsMode = mode;
    } else {
        GetVariantData(balanceIndex).levelsMode = mode;
    }
}

bool EventDataController::GetIsLevelsModeSet(uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().isLevelsModeSet : GetVariantData(balanceIndex).isLevelsModeSet;
}

void EventDataController::SetIsLevelsModeSet(uint32_t balanceIndex, bool value) {
    if (balanceIndex == 0) {
        Record().isLevelsModeSet = value;
    } else {
        GetVariantData(balanceIndex).isLevelsModeSet = value;
    }
}

bool EventDataController::NeedWidgetAnimation() {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) return HasFlag(EventFlags::NeedWidgetAnimation);
    return (GetVariantData(index).flags & VariantFlags::NeedWidgetAnimation) != 0;
}

void EventDataController::SetNeedWidgetAnimation(bool value) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) {
        SetFlag(EventFlags::NeedWidgetAnimation, value);
        return;
    }
    uint64_t& flags = GetVariantData(index).flags;
    flags = value ? flags | VariantFlags::NeedWidgetAnimation : flags & ~VariantFlags::NeedWidgetAnimation;
}

int32_t EventDataController::GetEventProgress(const SegmentBalance* segment) {
    EventPersistantData& record = Record();
    if (record.balanceIndex != 0) return GetVariantData(record.balanceIndex).eventProgress;
    if (record.eventProgress != -1) return record.eventProgress;
    const int32_t found = segment && !segment->levels.empty() ? segment->GetLevelIndexById(record.currentLevelId) : -1;
    const int32_t progress = std::max(found, 0);
    if (found < 0) record.currentLevelProgress = 0;
    record.eventProgress = progress;
    Save();
    return progress;
}

int32_t EventDataController::GetLastAwardedEventProgress() {
    const uint32_t index = Record().balanceIndex;
    return index == 0 ? Record().lastAwardedEventProgress : GetVariantData(index).lastAwardedEventProgress;
}

void EventDataController::SetEventProgress(int32_t eventProgress, const std::string& levelId, float levelProgress) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) {
        Record().eventProgress = eventProgress;
        Record().currentLevelId = levelId;
        Record().currentLevelProgress = levelProgress;
    } else {
        EventVariantPersistantData& variant = GetVariantData(index);
        variant.eventProgress = eventProgress;
        variant.currentLevelId = levelId;
        variant.currentLevelProgress = levelProgress;
    }
    Save();
}

void EventDataController::SetLastAwardedEventProgress(int32_t eventProgress) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) {
        Record().lastAwardedEventProgress = eventProgress;
    } else {
        GetVariantData(index).lastAwardedEventProgress = eventProgress;
    }
    Save();
}

std::tuple<uint32_t, uint32_t, uint32_t> EventDataController::GetCurrencyData() {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) return {Record().currency, Record().currencyEarnedTotal, Record().currencySpentTotal};
    const EventVariantPersistantData& variant = GetVariantData(index);
    return {variant.currency, variant.currencyEarnedTotal, variant.currencySpentTotal};
}

void EventDataController::SetCurrency(uint32_t currency, uint32_t earnedTotal, uint32_t spentTotal, bool save) {
    const uint32_t index = Record().balanceIndex;
    if (index == 0) {
        Record().currency = currency;
        Record().currencyEarnedTotal = earnedTotal;
        Record().currencySpentTotal = spentTotal;
    } else {
        EventVariantPersistantData& variant = GetVariantData(index);
        variant.currency = currency;
        variant.currencyEarnedTotal = earnedTotal;
        variant.currencySpentTotal = spentTotal;
    }
    if (save) Save();
}

// Packages record.

void EventPackagesDataController::SetPackages(std::vector<events::MasterConfigEventPackage> current,
                                              std::vector<events::MasterConfigEventPackage> update) {
    Record().packagesCurrent = std::move(current);
    Record().packagesUpdate = std::move(update);
    Save();
}

// The module's files.

PreparationStorage::PreparationStorage(storage::LocalStorage& storage, const std::string& root)
    : _events(storage, core::Path::Combine(root, kModuleDirectory, "events"), PreparationIdentity()),
      _packages(storage, core::Path::Combine(root, kModuleDirectory, "events", "event_packages"),
                PreparationIdentity()),
      _configs(storage, core::Path::Combine(root, kModuleDirectory, "events", "event_configs"), PreparationIdentity()) {
    _module = storage.CreateDataWrapper<EventsDataController>(core::Path::Combine(root, kModuleDirectory),
                                                              "common_data", PreparationIdentity());
}

void PreparationStorage::SaveAll() {
    _module->SaveIfKept();
    _events.SaveAll();
    _packages.SaveAll();
    _configs.SaveAll();
}

}  // namespace veltrix::preparation
