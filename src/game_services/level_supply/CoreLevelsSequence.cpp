/*
 * Holds the ordered level ids and picks the next one to play. Ids come from a parsed file, a ready
 * candidate or a generated dummy list, and all of them enter through `Replace`. A pick first looks
 * for an id not yet won, then cycles through the later part of the sequence by the number of wins.
 * That later part is cached, and dropped whenever the ids or the unavailable set change.
 */
#include "game_services/level_supply/CoreLevelsSequence.h"

#include <numeric>
#include <unordered_set>

#include <fmt/format.h>

#include "core/files/File.h"
#include "game_data/profiles/GameProfileManager.h"
#include "levels/pack/LevelFiles.h"
#include "levels/pack/SequencePackValidator.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

namespace {

// Zero-based, so the loop begins with the 50th id.
constexpr size_t kStartIndexInLoop = 49;
constexpr int kDummySequenceLength = 98;

void Report(std::string_view path, const std::string& message) {
    platform::ErrorAnalytics::SendHandledException("CoreLevelsSequence",
                                                   platform::HandledExceptionReason::invalid_value, path, message);
}

}  // namespace

CoreLevelsSequence::CoreLevelsSequence(game_data::GameProfileManager& gameProfile, IGameProgress<int32_t>& gameProgress)
    : _gameProfile(gameProfile), _gameProgress(gameProgress) {}

// A missing file or one that the parser rejects gives null without a report; only an exception is
// reported.
SequencePtr CoreLevelsSequence::TryRead(const std::string& path) {
    if (!core::File::Exists(path)) return nullptr;
    try {
        auto file = levels::SequenceFile::Parse(core::File::ReadAllBytes(path));
        if (file) return std::make_shared<SequenceCandidate>(path, file->versionInt, std::move(file->ids));
    } catch (const std::exception& failure) {
        Report(path, std::string("Cannot read sequence candidate: ") + failure.what());
    }
    return nullptr;
}

void CoreLevelsSequence::Load(const SequenceCandidate& candidate) {
    Replace(candidate.ids, candidate.versionInt);
}

// Unlike `TryRead`, this leaves a usable sequence after a failed read or parse, with the ids 1 to
// 98 and version 0.
void CoreLevelsSequence::LoadData(const std::string& path) {
    std::optional<levels::SequenceFile> file;
    try {
        file = levels::SequenceFile::Parse(core::File::ReadAllBytes(path));
    } catch (const std::exception&) {
        return CreateDummySequence(path);
    }
    if (file) return Replace(std::move(file->ids), file->versionInt);
    CreateDummySequence(path);
    Report(path, "File too small to contain sequence: " + path);
}

void CoreLevelsSequence::CreateDummySequence(std::string_view path) {
    Report(path, fmt::format("File corrupted: {}, create dummy sequence with {} length", path, kDummySequenceLength));
    std::vector<int32_t> ids(kDummySequenceLength);
    std::iota(ids.begin(), ids.end(), 1);
    Replace(std::move(ids), 0);
}

void CoreLevelsSequence::SetUnavailableIds(IdSet ids) {
    _unavailableIds = std::move(ids);
    // The cached loop was filtered by the old set.
    _loopIds.reset();
}

int32_t CoreLevelsSequence::GetNextLevelId(const IdSet& ignoredIds) {
    return GetLevelIdSmart(_gameProgress->CompletedLevelsIds(),
                           _gameProfile->GetLevelsCompleted(game_data::GameMode::Default), ignoredIds);
}

int32_t CoreLevelsSequence::GetLevelIdSmart(std::span<const int32_t> completedIds, int64_t completedCount,
                                            const IdSet& ignoredIds) {
    // With no ids there is no last one to fall back on.
    if (!IsLoaded()) CreateDummySequence("Missing sequence object");
    const std::unordered_set<int32_t> completed(completedIds.begin(), completedIds.end());
    // Sequence order decides, not the size of the id: with 5, 3, 9, where 5 is won and 3 is
    // ignored, the pick is 9.
    for (const int32_t id : _sequence) {
        if (!completed.contains(id) && !ignoredIds.contains(id) && !_unavailableIds.contains(id)) return id;
    }
    // A short sequence has no loop: its last id comes back, even though it is excluded.
    if (std::ssize(_sequence) < levels::SequencePackValidator::kMinValidIdsCount) return _sequence.back();
    const std::vector<int32_t>& loop = GetLoopIds();
    if (loop.empty()) return _sequence.back();

    // With 100 available ids the loop holds 51. After 60 wins the offset is 11, which is index 60
    // of the sequence; after 100 wins it is 51, which wraps to the loop's start. Below 49 wins the
    // clamp gives 0, as a negative value would turn huge in `size_t`.
    const size_t offset = std::max<int64_t>(0, completedCount - int64_t{kStartIndexInLoop});
    for (size_t step = 0; step < loop.size(); ++step) {
        const int32_t id = loop[(offset + step) % loop.size()];
        if (!ignoredIds.contains(id)) return id;
    }
    // Every id in the loop is ignored, so the one due by count comes back anyway.
    return loop[offset % loop.size()];
}

void CoreLevelsSequence::Replace(std::vector<int32_t> ids, int32_t versionInt) {
    _sequence = std::move(ids);
    _versionInt = versionInt;
    _loopIds.reset();
}

const std::vector<int32_t>& CoreLevelsSequence::GetLoopIds() {
    // An empty optional means not built yet; an empty list is a valid result and is not built
    // again.
    if (!_loopIds) {
        _loopIds.emplace();
        for (size_t i = kStartIndexInLoop; i < _sequence.size(); ++i) {
            if (!_unavailableIds.contains(_sequence[i])) _loopIds->push_back(_sequence[i]);
        }
    }
    return *_loopIds;
}

}  // namespace veltrix::game_services
