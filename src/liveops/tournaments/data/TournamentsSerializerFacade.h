#pragma once

#include "liveops/tournaments/data/TournamentsEventProgressData.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "storage/SerializerFacade.h"

namespace veltrix::tournaments {

/// Every record the module keeps in its files or sends, in the order they are tested. The facade's `TrySerialize` and
/// `TryDeserialize` are the generic operations, typed at compile time (see `storage::SerializerFacade`).
using TournamentsSerializerFacade =
    storage::SerializerFacade<"TournamentsSerializerFacade", CachedResourcesData, CommonPersistentData, LastRequestData,
                              SavedGameInfoData, api_migration::TournamentInfoData, TournamentsEventProgressData,
                              api_migration::TournamentsMigrationData, TournamentsRequestData, TournamentsResponseData,
                              TournamentsResponseTournamentData, TournamentsSavedGameResultsData,
                              TournamentsSavedExtraScoresData, TournamentsUiData, UserTokenData, TournamentsKdmData>;

}  // namespace veltrix::tournaments
