#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"
#include "liveops/events/gradual/IGradualController.h"
#include "storage/LazyDataWrapper.h"
#include "storage/SerializerFacade.h"

namespace veltrix::storage {
class LocalStorage;
}

// The gradual launch: condition sets handed to the event types in the order their banners first may show.
namespace veltrix::events {

/// Entries older than three months are dropped on read, and done types with no entry left go too.
class GradualConditionsSaveDataWrapper final : public storage::LazyDataWrapper<GradualConditionsCommonDataModel> {
public:
    static constexpr std::string_view kFileName = "gradual_conditions";

    static std::unique_ptr<GradualConditionsSaveDataWrapper> Create(storage::LocalStorage& storage);

    GradualConditionsSubItem* FindSub(uint32_t subId);
    bool IsDone(uint32_t subId);

protected:
    void ValidateDataAfterRead(GradualConditionsCommonDataModel& data) override;
};

struct GradualConditionsSettings {
    /// A `GradualConditionsMasterConfig` container.
    Bytes defaultConfigAsset;

    bool IsValid(std::string& error) const;
};

class GradualConditionsConfigController {
public:
    explicit GradualConditionsConfigController(GradualConditionsSaveDataWrapper& saveData) : _saveData(saveData) {}

    /// Decodes a configuration; one that does not decode leaves none.
    bool LoadConfig(ByteView bytes);
    void SetMasterConfig(std::optional<GradualConditionsMasterConfig> config) { _masterConfig = std::move(config); }
    bool IsConfigValid() const { return _masterConfig.has_value(); }

    /// The set to hand out next; once all are out, the last one.
    bool TryGetNextEventCondition(uint32_t& id, const GradualConditionsEventCondition*& condition);
    /// An id past the end gives the last set.
    bool TryGetEventCondition(uint32_t id, const GradualConditionsEventCondition*& condition) const;

private:
    GradualConditionsSaveDataWrapper& _saveData;
    std::optional<GradualConditionsMasterConfig> _masterConfig;
};

class IGradualConditionsService {
public:
    virtual ~IGradualConditionsService() = default;
    /// Records the set that an event of a type holds, and writes the record.
    virtual void SaveConditions(uint32_t subId, uint32_t eventId, uint32_t configConditionId,
                                const GradualConditionsEventCondition& condition) = 0;
    /// Whether the type may keep that set: it already holds it, or claims it now as the next one.
    virtual bool TryApplyConditionIdForSub(uint32_t subId, uint32_t configConditionId) = 0;
    virtual bool GetNewCondition(uint32_t& configConditionId, GradualConditionsEventCondition& condition) = 0;
};

class GradualConditionsService final : public IGradualConditionsService {
public:
    GradualConditionsService(GradualConditionsSaveDataWrapper& saveData, GradualConditionsConfigController& config)
        : _saveData(saveData), _config(config) {}

    void SaveConditions(uint32_t subId, uint32_t eventId, uint32_t configConditionId,
                        const GradualConditionsEventCondition& condition) override;
    bool TryApplyConditionIdForSub(uint32_t subId, uint32_t configConditionId) override;
    bool GetNewCondition(uint32_t& configConditionId, GradualConditionsEventCondition& condition) override;

private:
    GradualConditionsSaveDataWrapper& _saveData;
    GradualConditionsConfigController& _config;
};

/// The configuration and the stored record; any other type gives "Type '...' is not supported by
/// 'GradualConditionsSerializer' facade" and nothing.
using GradualConditionsSerializer =
    storage::SerializerFacade<"GradualConditionsSerializer", GradualConditionsMasterConfig,
                              GradualConditionsCommonDataModel>;

/// Whether one event's banner may show: one counter reaching its value.
class GradualConditionsPersonalBannerVisibleController {
public:
    GradualConditionsPersonalBannerVisibleController(const IAdapterGradual& adapter,
                                                     GradualConditionsCondition condition)
        : _adapter(adapter), _condition(condition) {}

    void SetCondition(GradualConditionsCondition condition) { _condition = condition; }
    const GradualConditionsCondition& Condition() const { return _condition; }
    bool IsReached() const { return _adapter.GetConditionCount(_condition.conditionId) >= _condition.conditionValue; }

private:
    const IAdapterGradual& _adapter;
    GradualConditionsCondition _condition;
};

/// Counts the unlock conditions of one event as the game's counters move.
class GradualConditionsPersonalEventActivateController {
public:
    GradualConditionsPersonalEventActivateController(const IAdapterGradual& adapter,
                                                     GradualConditionsEventCondition condition, Action onAllReached)
        : _adapter(adapter), _condition(std::move(condition)), _onAllReached(std::move(onAllReached)) {}

    void SetCondition(GradualConditionsEventCondition condition) { _condition = std::move(condition); }
    /// Starts the count again from the counters' present values.
    void Evaluate();
    void OnCountChanged(uint32_t conditionId, uint32_t count);
    std::vector<GradualConditionsProgress> GetCurrentConditions() const;

private:
    void CheckAllReached();

    const IAdapterGradual& _adapter;
    GradualConditionsEventCondition _condition;
    Action _onAllReached;
    /// Condition id to target value, of those not reached yet.
    std::map<uint32_t, uint32_t> _activeConditions;
    uint32_t _reachedConditionsCount = 0;
    uint32_t _targetConditionsCount = 1;
};

/// One event's gate: locked, then its banner may show (its type has claimed a set), then unlocked.
class GradualConditionsPersonalController final : public Object, public IGradualPersonalController {
public:
    struct Setup {
        bool isUnlocked = false;
        std::optional<GradualConditionsEventCondition> condition;
        IAdapterGradual& adapter;
        uint32_t subId = 0;
        uint32_t eventId = 0;
        uint32_t configConditionId = 0;
        /// Null for an unlocked one.
        IGradualConditionsService* service = nullptr;
    };

    explicit GradualConditionsPersonalController(Setup setup);

    bool IsBannerShowConditionReached() const override { return _isBannerConditionCompleted; }
    bool IsEventUnlockConditionsReached() const override { return _isCompleted; }
    std::vector<GradualConditionsProgress> GetCurrentConditions() const override;
    uint32_t ConfigConditionId() const { return _configConditionId; }
    const std::optional<GradualConditionsEventCondition>& Condition() const { return _condition; }

    /// (sub-module id, event id).
    Event<uint32_t, uint32_t> AllConditionsReached;

private:
    /// Whether the event moved to another set.
    bool CheckConditionId();
    void OnCountChanged(uint32_t conditionId, uint32_t count);
    void OnAllReached();
    void Save();

    IAdapterGradual& _adapter;
    IGradualConditionsService* _service;
    uint32_t _subId;
    uint32_t _eventId;
    uint32_t _configConditionId;
    std::optional<GradualConditionsEventCondition> _condition;
    std::optional<GradualConditionsPersonalBannerVisibleController> _banner;
    std::optional<GradualConditionsPersonalEventActivateController> _activate;
    bool _isCompleted = false;
    bool _isBannerConditionCompleted = false;
};

/// The personal controllers of this run, by type and event.
class GradualConditionsPersonalControllersManagerBase {
public:
    explicit GradualConditionsPersonalControllersManagerBase(GradualConditionsConfigController& config)
        : _config(config) {}
    virtual ~GradualConditionsPersonalControllersManagerBase() = default;

    bool TryGetPersonalController(uint32_t subId, uint32_t eventId, IGradualPersonalController*& controller);

protected:
    virtual std::unique_ptr<GradualConditionsPersonalController> TryCreatePersonalController(uint32_t subId,
                                                                                             uint32_t eventId) = 0;
    GradualConditionsPersonalController* FindCached(uint32_t subId, uint32_t eventId) const;

    GradualConditionsConfigController& _config;

private:
    std::map<uint32_t, std::map<uint32_t, std::unique_ptr<GradualConditionsPersonalController>>> _controllers;
};

class GradualConditionsPersonalControllersManager final : public Object,
                                                          public GradualConditionsPersonalControllersManagerBase {
public:
    GradualConditionsPersonalControllersManager(GradualConditionsConfigController& config,
                                                GradualConditionsSaveDataWrapper& saveData, IAdapterGradual& adapter,
                                                IGradualConditionsService& service)
        : GradualConditionsPersonalControllersManagerBase(config),
          _saveData(saveData),
          _adapter(adapter),
          _service(service) {}

protected:
    std::unique_ptr<GradualConditionsPersonalController> TryCreatePersonalController(uint32_t subId,
                                                                                     uint32_t eventId) override;

private:
    void OnAllConditionsReached(uint32_t subId, uint32_t eventId);

    GradualConditionsSaveDataWrapper& _saveData;
    IAdapterGradual& _adapter;
    IGradualConditionsService& _service;
};

/// The gradual-launch service. The game's counters come through the adapter, which must outlive it.
class GradualConditionsController final : public IGradualController {
public:
    /// Without a valid default configuration the service is inactive, and says why in the log.
    static std::unique_ptr<GradualConditionsController> Create(storage::LocalStorage& storage,
                                                               const GradualConditionsSettings& settings,
                                                               IAdapterGradual& adapter, bool isConfigEnabled);

    GradualConditionsController(std::unique_ptr<GradualConditionsSaveDataWrapper> saveData, IAdapterGradual& adapter,
                                bool isConfigEnabled);

    bool IsControllerActive() const override { return _isConfigEnabled && _config.IsConfigValid(); }
    bool TryGetGradualPersonalController(uint32_t subId, uint32_t eventId,
                                         IGradualPersonalController*& controller) override;
    GradualConditionsConfigController& ConfigController() { return _config; }

private:
    std::unique_ptr<GradualConditionsSaveDataWrapper> _saveData;
    GradualConditionsConfigController _config;
    GradualConditionsService _service;
    GradualConditionsPersonalControllersManager _manager;
    bool _isConfigEnabled;
};

}  // namespace veltrix::events
