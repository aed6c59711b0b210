#pragma once

#include <optional>
#include <set>
#include <span>

#include "engine/base/Ref.h"
#include "game_services/level_supply/IGameProgress.h"
#include "game_services/level_supply/LevelsPairSelector.h"

namespace veltrix::game_data {
class GameProfileManager;
}

namespace veltrix::game_services {

/// The order of the core levels: through the sequence once, then round and round its later part.
class CoreLevelsSequence {
public:
    using IdSet = std::set<int32_t>;

    // Taken by reference, so neither can be missing.
    CoreLevelsSequence(game_data::GameProfileManager& gameProfile, IGameProgress<int32_t>& gameProgress);

    /// Null for a missing, short or unreadable file.
    static SequencePtr TryRead(const std::string& path);

    void Load(const SequenceCandidate& candidate);
    /// Falls back to the dummy sequence.
    void LoadData(const std::string& path);
    void CreateDummySequence(std::string_view path);
    void SetUnavailableIds(IdSet ids);

    bool IsLoaded() const { return !_sequence.empty(); }
    const std::vector<int32_t>& Ids() const { return _sequence; }
    int32_t SequenceLength() const { return static_cast<int32_t>(_sequence.size()); }
    int32_t VersionInt() const { return _versionInt; }
    void SetVersionInt(int32_t versionInt) { _versionInt = versionInt; }

    /// An ignored id comes back only when there is no other.
    int32_t GetNextLevelId(const IdSet& ignoredIds = {});
    /// Takes the dummy sequence first when no ids are loaded.
    int32_t GetLevelIdSmart(std::span<const int32_t> completedIds, int64_t completedCount, const IdSet& ignoredIds);
    /// The ids from the loop's start on, less the unavailable ones; built on first use after a change.
    const std::vector<int32_t>& GetLoopIds();

private:
    void Replace(std::vector<int32_t> ids, int32_t versionInt);

    Ref<game_data::GameProfileManager> _gameProfile;
    Ref<IGameProgress<int32_t>> _gameProgress;
    std::vector<int32_t> _sequence;
    IdSet _unavailableIds;
    std::optional<std::vector<int32_t>> _loopIds;
    int32_t _versionInt = 0;
};

}  // namespace veltrix::game_services
