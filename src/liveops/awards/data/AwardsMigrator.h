#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/awards/models/WireModels.h"

namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsManager;
struct AwardsDataModel;
struct AwardsManagerSettings;

/// A data generation of two to four numbers. A part left out ranks below 0, so 2.0 is below 2.0.0.
struct DataVersion {
    std::array<int32_t, 4> parts{0, 0, -1, -1};

    /// Text that is no such version reads as 0.0, the generation of data that was never versioned.
    static DataVersion Parse(std::string_view text);
    auto operator<=>(const DataVersion&) const = default;
};

/// Carries the legacy awards into the present layout, asking the catalog server for their numbers.
class AwardsMigrator final : public Object {
public:
    /// A legacy award of either list.
    using LegacyAward = std::variant<AwardChallenge*, AwardEvent*>;

    AwardsMigrator(AwardsDataManager& dataManager, AwardsBackendController& backend, AwardsManager& manager,
                   const core::IJsonProvider& jsonProvider);

    /// Gives the legacy cups their text ids; a stored options word of 0 takes the settings'. True when the legacy
    /// record changed.
    bool ActualizeFor160(const AwardsManagerSettings& settings);
    /// Completes at once, or once the catalog server has answered.
    void ActualizeFor200();

    DataVersion GetDataVersion();
    /// The module data's generation; only without module data the legacy record's. 0.0 for an empty text.
    static DataVersion GetDataVersion(const AwardsDataModel* moduleData, const AwardsManagerData* legacy);
    /// The legacy text id of a month's cup: month and two-digit year, 0523 for May 2023.
    static std::string GetChallengeId(int32_t month, int32_t year);
    /// The accepted legacy awards that the server has not numbered yet, cups first, in list order. A text id
    /// that comes twice is asked for once, and its first award takes the answer.
    OrderedMap<std::string, LegacyAward> GetLegacyAwardsIdsAsList();

    /// Sets a month's progress on the legacy cup of that month, adding the cup when it is missing. True when the
    /// legacy record changed.
    bool ChallengeAwardProgressChangedForCustomChallengeAwards(int32_t year, int32_t month, int32_t progress);

    bool MigrationCompleted() const { return _migrationCompleted; }
    /// Whether any award was added.
    Event<bool> OnMigrationCompleted;

private:
    void ReportMissing(const OrderedMap<std::string, LegacyAward>& sent,
                       const std::vector<AwardsMigrationResponseAwardModel>& awards);
    void OnMigrated(const std::vector<AwardsMigrationResponseAwardModel>& awards);
    void OnMigrateFailed();
    void MarkMigrated();

    AwardsDataManager& _dataManager;
    AwardsBackendController& _backend;
    AwardsManager& _manager;
    const core::IJsonProvider& _jsonProvider;
    bool _migrationCompleted = false;
    /// The legacy ids of the request in flight.
    std::vector<std::string> _sentIds;
};

}  // namespace veltrix::awards
