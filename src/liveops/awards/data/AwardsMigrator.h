#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/awards/models/WireModels.h"

namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsManager;
struct AwardsManagerSettings;

/// Carries the legacy awards into the present layout, asking the catalog server for their numbers.
class AwardsMigrator final : public Object {
public:
    AwardsMigrator(AwardsDataManager& dataManager, AwardsBackendController& backend, AwardsManager& manager,
                   const core::IJsonProvider& jsonProvider);

    /// Gives the legacy cups their text ids; a stored options word of 0 takes the settings'. True when the legacy
    /// record changed.
    bool ActualizeFor160(const AwardsManagerSettings& settings);
    /// Completes at once, or once the catalog server has answered.
    void ActualizeFor200();

    bool MigrationCompleted() const { return _migrationCompleted; }
    /// Whether any award was added.
    Event<bool> OnMigrationCompleted;

private:
    /// An accepted legacy award that the server has not numbered yet, under its text id.
    struct LegacyEntry {
        std::string id;
        Award* award = nullptr;
        bool isEvent = false;
    };

    std::vector<LegacyEntry> UnnumberedLegacyAwards() const;
    void ReportMissing(const std::vector<AwardsMigrationResponseAwardModel>& awards);
    void OnMigrated(const std::vector<AwardsMigrationResponseAwardModel>& awards);
    void OnMigrateFailed();
    void MarkMigrated();

    AwardsDataManager& _dataManager;
    AwardsBackendController& _backend;
    AwardsManager& _manager;
    const core::IJsonProvider& _jsonProvider;
    bool _migrationCompleted = false;
};

}  // namespace veltrix::awards
