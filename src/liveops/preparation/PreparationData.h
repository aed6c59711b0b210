#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "liveops/events/storage/FinishedEventsMarks.h"
#include "liveops/events/types/EventRecordWrapper.h"
#include "liveops/preparation/PreparationRecords.h"

namespace veltrix::preparation {

inline constexpr std::string_view kTypeName = "holiday";
inline constexpr std::string_view kModuleVersion = "2.12.7";
inline constexpr uint32_t kEventTypeId = 101;
inline constexpr std::string_view kModuleDirectory = "com.tolvane.event.preparation";

events::EventTypeIdentity PreparationIdentity();

/// The module record: every event id the module has seen, with its last state.
class EventsDataController final : public events::EventRecordWrapper<EventsPersistantData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    /// True when no stored copy gave the record in this run.
    bool IsNew() {
        Record();
        return _isNew;
    }
    const std::vector<CachedEventPersistantData>& CachedEvents() { return Record().cachedEvents; }
    /// An empty version reads as "1.0.0", which is then stored.
    std::string Version();
    void SetVersion(std::string version) { Record().version = std::move(version); }
    uint64_t AdditionalFlags() { return Record().additionalFlags; }
    bool IsTutorialPopUpShown() { return Record().isTutorialPopUpShown; }
    void SetTutorialPopUpShown() {
        Record().isTutorialPopUpShown = true;
        KeepFlags();
    }
    bool IsPlayButtonPressed() { return Record().isPlayButtonPressed; }
    void SetPlayButtonPressed() {
        Record().isPlayButtonPressed = true;
        KeepFlags();
    }
    void SetAdditionalFlags(uint64_t flags) {
        Record().additionalFlags = flags;
        KeepFlags();
    }
    /// The marks file keeps a copy of the flags at once, and gives it back to a record made anew.
    void KeepFlagsIn(events::FinishedEventsMarks* marks) { _marks = marks; }
    void KeepFlags();

    void CreateOrUpdateCachedEvent(uint32_t eventId, PreparationEventState state);
    const CachedEventPersistantData* GetEvent(uint32_t eventId);
    bool IsEventCached(uint32_t eventId) { return GetEvent(eventId) != nullptr; }
    bool IsEventFullyFinished(uint32_t eventId);

protected:
    EventsPersistantData Create() override {
        _isNew = true;
        return WithKeptFlags(EventRecordWrapper::Create());
    }
    EventsPersistantData OnReadFailed(const storage::DeserializationResult<EventsPersistantData>& result) override {
        _isNew = true;
        return WithKeptFlags(EventRecordWrapper::OnReadFailed(result));
    }

private:
    EventsPersistantData WithKeptFlags(EventsPersistantData record);

    bool _isNew = false;
    events::FinishedEventsMarks* _marks = nullptr;
};

/// One event's record. The variant accessors read and write the entry of the balance index in use, or the record's
/// own fields for the base balance (index 0). Setters do not save.
class EventDataController final : public events::EventRecordWrapper<EventPersistantData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    EventPersistantData& Fields() { return Record(); }

    PreparationEventState State() { return Record().state; }
    void SetState(PreparationEventState state) { Record().state = state; }

    bool HasFlag(uint64_t flags) { return (Record().additionalFlags & flags) == flags; }
    void SetFlag(uint64_t flags) { Record().additionalFlags |= flags; }
    void SetFlag(uint64_t flags, bool on) {
        if (on) {
            Record().additionalFlags |= flags;
        } else {
            Record().additionalFlags &= ~flags;
        }
    }
    bool IsWin() { return HasFlag(EventFlags::IsWin); }
    bool IsBannerHidden() { return HasFlag(EventFlags::IsBannerHidden); }
    bool IsSegmentSet() { return HasFlag(EventFlags::IsSegmentSet) || Record().startTime != 0; }

    std::string CurrentLevelId();
    float CurrentLevelProgress();
    LevelsMode GetLevelsMode() { return GetLevelsMode(Record().balanceIndex); }
    LevelsMode GetLevelsMode(uint32_t balanceIndex);
    void SetLevelsMode(uint32_t balanceIndex, LevelsMode mode);
    bool IsLevelsModeSet() { return GetIsLevelsModeSet(Record().balanceIndex); }
    bool GetIsLevelsModeSet(uint32_t balanceIndex);
    void SetIsLevelsModeSet(uint32_t balanceIndex, bool value);
    bool NeedWidgetAnimation() {
        return HasWidgetFlag(EventFlags::NeedWidgetAnimation, VariantFlags::NeedWidgetAnimation);
    }
    void SetNeedWidgetAnimation(bool value) {
        SetWidgetFlag(EventFlags::NeedWidgetAnimation, VariantFlags::NeedWidgetAnimation, value);
    }
    bool NeedBadgeOnWidget() { return HasWidgetFlag(EventFlags::NeedBadgeOnWidget, VariantFlags::NeedBadgeOnWidget); }
    void SetNeedBadgeOnWidget(bool value) {
        SetWidgetFlag(EventFlags::NeedBadgeOnWidget, VariantFlags::NeedBadgeOnWidget, value);
    }
    int32_t LastAwardedOnWidgetEventProgress();
    void SetLastAwardedOnWidgetEventProgress(int32_t eventProgress);
    /// The variant's own flags; none for the base balance, where a set changes nothing.
    uint64_t GetVariantFlags();
    void SetVariantFlags(uint64_t flags);

    /// Made on demand, and then saved at once.
    EventVariantPersistantData& GetVariantData(uint32_t balanceIndex);
    EventVariantPersistantData& GetVariantData() { return GetVariantData(Record().balanceIndex); }

    /// -1 in the base record is derived once from the stored level id.
    int32_t GetEventProgress(const SegmentBalance* segment);
    int32_t GetLastAwardedEventProgress();
    void SetEventProgress(int32_t eventProgress, const std::string& levelId, float levelProgress);
    void SetLevelProgress(int32_t eventProgress, const std::string& levelId, float levelProgress) {
        SetEventProgress(eventProgress, levelId, levelProgress);
    }
    void SetLastAwardedEventProgress(int32_t eventProgress);

    /// (currency, earned total, spent total) of the balance index in use.
    std::tuple<uint32_t, uint32_t, uint32_t> GetCurrencyData();
    void SetCurrency(uint32_t currency, uint32_t earnedTotal, uint32_t spentTotal, bool save);
    /// Of a given balance index; 0 is the base balance.
    uint32_t GetCurrency(uint32_t balanceIndex);
    uint32_t GetEarnedTotal(uint32_t balanceIndex);
    uint32_t GetSpentTotal(uint32_t balanceIndex);

protected:
    void ValidateData(EventPersistantData& record) override;
    void ValidateDataAfterRead(EventPersistantData& record) override;

private:
    bool HasWidgetFlag(uint64_t recordFlag, uint64_t variantFlag);
    void SetWidgetFlag(uint64_t recordFlag, uint64_t variantFlag, bool value);

    /// Calls `use` with the fields of that balance index: the record's own for 0, else the variant's.
    template <class Use>
    decltype(auto) Routed(uint32_t balanceIndex, Use&& use) {
        if (balanceIndex == 0) return use(Record());
        return use(GetVariantData(balanceIndex));
    }
    template <class Use>
    decltype(auto) Routed(Use&& use) {
        return Routed(Record().balanceIndex, std::forward<Use>(use));
    }
};

class EventPackagesDataController final : public events::EventRecordWrapper<EventPackagesPersistantData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    std::vector<events::MasterConfigEventPackage>& PackagesCurrent() { return Record().packagesCurrent; }
    std::vector<events::MasterConfigEventPackage>& PackagesUpdate() { return Record().packagesUpdate; }
    bool HasFlag(uint64_t flag) { return (Record().flags & flag) != 0; }
    void SetFlag(uint64_t flag, bool on) {
        if (on) {
            Record().flags |= flag;
        } else {
            Record().flags &= ~flag;
        }
    }
    void SetPackages(std::vector<events::MasterConfigEventPackage> current,
                     std::vector<events::MasterConfigEventPackage> update);
    void ClearPackagesData() { SetPackages({}, {}); }
};

class EventConfigDataController final : public events::EventRecordWrapper<EventConfigData> {
public:
    using EventRecordWrapper::EventRecordWrapper;
    events::MasterConfigEvent& Config() { return Record().config; }
};

/// The module's files under the live-ops save folder, "com.tolvane.event.preparation": the module record and, per
/// event id, the event, packages and config records. Everything that serves one event shares its wrappers.
class PreparationStorage {
public:
    /// `root` is the live-ops save folder.
    PreparationStorage(storage::LocalStorage& storage, const std::string& root);

    EventsDataController& Module() { return *_module; }
    /// The fully finished events, kept apart from the module record.
    events::FinishedEventsMarks& Finished() { return *_finished; }
    EventDataController& Event(uint32_t eventId) { return _events.GetOrCreate(eventId); }
    EventPackagesDataController& Packages(uint32_t eventId) { return _packages.GetOrCreate(eventId); }
    EventConfigDataController& Config(uint32_t eventId) { return _configs.GetOrCreate(eventId); }
    void DeleteConfig(uint32_t eventId) { _configs.DeleteAndDrop(eventId); }
    bool HasStoredConfig(uint32_t eventId) { return Config(eventId).IsExistsOnDisk(); }

    /// The session's save, on the main thread, so no record changes while it is written. A record deleted since stays
    /// deleted, or a finished event's record would come back; one never read is left alone, or a config record opened
    /// only to see whether one is stored would be stored empty, and the next run would take it for the event's entry.
    void SaveAll();

private:
    std::string _eventsFolder;
    std::string _packagesFolder;
    std::string _configsFolder;
    std::unique_ptr<EventsDataController> _module;
    std::unique_ptr<events::FinishedEventsMarks> _finished;
    events::EventRecordRegistry<EventDataController> _events;
    events::EventRecordRegistry<EventPackagesDataController> _packages;
    events::EventRecordRegistry<EventConfigDataController> _configs;
};

}  // namespace veltrix::preparation
