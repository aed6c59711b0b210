#include "game_services/level_supply/CoreGameGameProgress.h"

#include <bit>
#include <cstring>
#include <unordered_set>

#include "core/files/File.h"
#include "engine/base/Log.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/level_supply/DataPathStorage.h"
#include "game_services/level_supply/FileUtility.h"
#include "levels/pack/SequencePackValidator.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

namespace {

using enum platform::HandledExceptionReason;
using platform::ErrorAnalytics;

static_assert(std::endian::native == std::endian::little, "The file holds the ids as they lie in memory");

constexpr std::string_view kSource = "CoreGameGameProgress";
constexpr std::string_view kProgressFileName = "progress.dat";

}  // namespace

CoreGameGameProgress::CoreGameGameProgress(const game_data::GameProfileManager& profile)
    : _filePath(DataPathStorage::GetLocalSavePath(kProgressFileName)) {
    LoadLevelsProgress();
    // No sequence has ids beyond this; a damaged count of billions would otherwise fill memory with made-up ids.
    MigrateProgress(std::min<uint32_t>(profile.GetLevelsCompleted(game_data::GameMode::Default),
                                       levels::SequencePackValidator::kMaxPlausibleLevelId));
}

void CoreGameGameProgress::SetCompletedLevelsIds(std::vector<int32_t> ids) {
    _completedLevelsIds = std::move(ids);
    SaveLevelsProgress();
}

void CoreGameGameProgress::AddCompletedLevel(int32_t levelId) {
    const auto earlier = std::ranges::find(_completedLevelsIds, levelId);
    if (earlier != _completedLevelsIds.end()) _completedLevelsIds.erase(earlier);
    _completedLevelsIds.push_back(levelId);
    SaveLevelsProgress();
}

void CoreGameGameProgress::MigrateProgress(int32_t levelsCompleted) {
    const std::unordered_set<int32_t> known(_completedLevelsIds.begin(), _completedLevelsIds.end());
    if (known.contains(levelsCompleted)) return;
    // A list as long as the count is whole already: with a sequence out of id order it need not hold the count as an
    // id, and filling in 1..N there would mark levels never played as won, so that the next-level choice skips them.
    if (std::ssize(_completedLevelsIds) < levelsCompleted) {
        for (int32_t id = 1; id <= levelsCompleted; ++id) {
            if (!known.contains(id)) _completedLevelsIds.push_back(id);
        }
    }
    SaveLevelsProgress();
}

void CoreGameGameProgress::LoadLevelsProgress() {
    if (!core::File::Exists(_filePath)) return;
    try {
        const Bytes bytes = core::File::ReadAllBytes(_filePath);
        if (bytes.size() < sizeof(int32_t)) return;
        if (bytes.size() % sizeof(int32_t) != 0) Log::Error("[GameProgress] File size is not aligned to int");
        _completedLevelsIds.resize(bytes.size() / sizeof(int32_t));
        std::memcpy(_completedLevelsIds.data(), bytes.data(), _completedLevelsIds.size() * sizeof(int32_t));
    } catch (const std::exception& failure) {
        ErrorAnalytics::SendHandledException(kSource, invalid_value, _filePath, failure.what());
    }
}

void CoreGameGameProgress::SaveLevelsProgress() const {
    // Renamed over the old file rather than deleting it first, so that a kill between the two never loses the list.
    try {
        const auto* first = reinterpret_cast<const uint8_t*>(_completedLevelsIds.data());
        FileUtility::WriteAllBytesAtomic(_filePath, {first, _completedLevelsIds.size() * sizeof(int32_t)});
    } catch (const std::exception& failure) {
        ErrorAnalytics::SendHandledException(kSource, write_exception, _filePath,
                                             std::string("Failed to save progress: ") + failure.what());
    }
}

}  // namespace veltrix::game_services
