/*
 * Takes in level packs and sequences as they arrive and decides which pair is played. An offered
 * file goes into `_latest`, and `SelectPair` then weighs it against `_committed`. Whatever wins
 * moves to `_committed`, and a half that does not win stays in `_latest` to be tried again at the
 * next offer. After a selection the milestones and the set of unavailable levels are rebuilt, as
 * both depend on the pack and the sequence together. A sequence that fitted its pack is also saved
 * beside its source file, so that a later run can fall back on it.
 */
#include "game_services/level_supply/LevelsInUse.h"

#include <fmt/format.h>

#include "core/files/Path.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Strings.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/FileUtility.h"
#include "levels/pack/LevelFiles.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

namespace {

using enum platform::HandledExceptionReason;

// Bounds the ids listed in a report, not the count: with 12 missing, the message says 12 and lists
// the first 10.
constexpr size_t kMissingIdsInReport = 10;
constexpr const char* kCommittedSequenceSuffix = ".committed";

std::string Describe(const std::string& path, int32_t versionInt) {
    return fmt::format("{} v{}", core::Path::GetFileName(path), versionInt);
}

// A null candidate gives "-", so a report can be written when only one half is waiting.
template <class Candidate>
std::string Describe(const std::shared_ptr<const Candidate>& candidate) {
    return candidate ? Describe(candidate->path, candidate->versionInt) : "-";
}

}  // namespace

void ReportLevelSupplyFailure(platform::HandledExceptionReason reason, std::string_view target,
                              std::string_view message) {
    platform::ErrorAnalytics::SendHandledException("CoreLevelsWrapper", reason, target, message);
}

LevelsInUse::LevelsInUse(game_data::GameProfileManager& profile, CoreGameGameProgress& progress)
    : _sequence(profile, progress) {}

// A new pack replaces one that is still waiting, so at most one pack waits at a time.
void LevelsInUse::OfferPack(PackPtr pack) {
    _latest.pack = std::move(pack);
    SelectPair();
}

void LevelsInUse::OfferSequence(const std::string& path) {
    if (SequencePtr candidate = CoreLevelsSequence::TryRead(path)) {
        _latest.sequence = std::move(candidate);
        // The saved copy matters only until a sequence is committed in this run, and one
        // successful read of it is enough.
        if (!_committed.sequence && !_backupSequence) {
            _backupSequence = CoreLevelsSequence::TryRead(path + kCommittedSequenceSuffix);
        }
        SelectPair();
    } else if (!_sequence.IsLoaded()) {
        // An unreadable file is ignored once a sequence is loaded. Before that, its path goes
        // straight to `_sequence`, past the pair selection. `_committed.sequence` stays null, so a
        // readable sequence offered later can still take over.
        _sequence.LoadData(path);
        _sequencePath = path;
        RebuildMilestones();
        RefreshUnavailableLevels();
    }
}

std::optional<Bytes> LevelsInUse::LevelBytes(int32_t levelId) const {
    return _committed.pack->parser.ResourceBytes(std::to_string(levelId));
}

// Runs after each offer that yields a candidate. Without at least one pack and one sequence there
// is no choice, and the state stays as it was.
void LevelsInUse::SelectPair() {
    const auto choice = LevelsPairSelector::Select(
        _latest, {_committed.sequence ? _committed.sequence : _backupSequence, _committed.pack});
    if (!choice) return;

    // `std::exchange` stores the new pack and returns the old one, so the manifest is read again
    // only when the pack really changes.
    if (std::exchange(_committed.pack, choice->pack) != choice->pack) {
        _mechanicsManifest = levels::LevelsMechanicsManifest::TryReadManifest(choice->pack->parser);
    }
    if (std::exchange(_committed.sequence, choice->sequence) != choice->sequence) {
        _sequence.Load(*choice->sequence);
        _sequencePath = choice->sequence->path;
    }
    // What is now being played must stop waiting, or `ReportHeldBackHalf` would report it as held
    // back.
    if (_latest.pack == choice->pack) _latest.pack.reset();
    if (_latest.sequence == choice->sequence) _latest.sequence.reset();

    // A pair that does not fit is played but not saved, so the file on disk remains the last
    // sequence known to fit.
    if (choice->isConsistent) SaveCommittedSequence(*choice->sequence);
    ReportHeldBackHalf();
    // Both steps read the ids of `_sequence`, so they must follow its `Load` above.
    RebuildMilestones();
    RefreshUnavailableLevels();
}

void LevelsInUse::SaveCommittedSequence(const SequenceCandidate& sequence) {
    // The shipped folder is not ours to write, and the shipped sequence is always there to fall back on.
    const bool isShipped = core::Path::GetDirectoryName(sequence.path) == BuiltInAssets::Root();
    // The suffix check covers the case where the backup itself was chosen: saving it again would
    // produce a name ending in ".committed.committed".
    if (sequence.path.empty() || isShipped || sequence.path.ends_with(kCommittedSequenceSuffix)) return;
    const std::string path = sequence.path + kCommittedSequenceSuffix;
    try {
        FileUtility::WriteAllBytesAtomic(path, levels::SequenceFile{sequence.versionInt, sequence.ids}.Serialize());
        // From here the committed sequence serves in its place, so the backup is no longer needed.
        _backupSequence.reset();
    } catch (const std::exception& failure) {
        // A failed save costs only the fallback for a later run, so it is reported and the
        // selected pair stays in play.
        ReportLevelSupplyFailure(write_exception, path,
                                 std::string("Cannot save committed sequence: ") + failure.what());
    }
}

void LevelsInUse::ReportHeldBackHalf() {
    if (!_latest.sequence && !_latest.pack) return;
    const std::string sequence = Describe(_latest.sequence);
    const std::string pack = Describe(_latest.pack);
    const std::string key = sequence + "|" + pack;
    // The same waiting files are reported once in a row, however many offers leave them waiting.
    // The key holds only the waiting halves, so a change in the playing pair alone brings no new
    // report.
    if (std::exchange(_lastHoldReportKey, key) == key) return;
    ReportLevelSupplyFailure(
        invalid_value, "ReportHeldBackHalf",
        fmt::format("Levels pair held back: waiting sequence {}, waiting pack {}; playing sequence {}, pack {}",
                    sequence, pack, SequenceText(), Describe(_committed.pack)));
}

void LevelsInUse::RebuildMilestones() {
    // Cleared first, so that a pack without a manifest leaves no milestones from the pack before
    // it.
    _milestones.clear();
    if (_mechanicsManifest) _milestones = _mechanicsManifest->BuildMilestones(_sequence.Ids());
}

void LevelsInUse::RefreshUnavailableLevels() {
    if (!IsReady()) return;
    CoreLevelsSequence::IdSet missing;
    std::vector<std::string> firstMissing;
    for (const int32_t id : _sequence.Ids()) {
        // `insert` returns false for an id already noted, so a level that the sequence repeats is
        // counted and listed once.
        if (_committed.pack->Contains(id) || !missing.insert(id).second) continue;
        if (firstMissing.size() < kMissingIdsInReport) firstMissing.push_back(std::to_string(id));
    }
    // Set even when nothing is missing, so that levels marked against an earlier pack become
    // available again.
    _sequence.SetUnavailableIds(missing);
    // Forgetting the key lets the same gap be reported again if it comes back after a pair that
    // fits.
    if (missing.empty()) return _lastCoverageReportKey.clear();

    const LevelsPackCandidate& pack = *_committed.pack;
    // The key holds the number of missing ids, not the ids themselves, along with both file names
    // and versions.
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}", core::Path::GetFileName(_sequencePath), _sequence.VersionInt(),
                    core::Path::GetFileName(pack.path), pack.versionInt, missing.size());
    const std::string files = fmt::format("sequence {}, pack {}", SequenceText(), Describe(_committed.pack));
    if (std::exchange(_lastCoverageReportKey, key) == key) return;
    ReportLevelSupplyFailure(invalid_value, "RefreshUnavailableLevels",
                             fmt::format("{} of {} sequence ids are missing in the levels pack: {}, first missing: {}",
                                         missing.size(), _sequence.SequenceLength(), files, Join(firstMissing, ",")));
}

std::string LevelsInUse::SequenceText() const {
    return Describe(_sequencePath, _sequence.VersionInt());
}

}  // namespace veltrix::game_services
