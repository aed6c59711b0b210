/*
 * Measures the way from the last mechanic tutorial to the next milestone whose mechanics are not
 * all taught. Refresh combines the completed level count, the milestones and the tutorial flags,
 * and stores the results that the getters return until the next Refresh. It has to run after the
 * won level has been counted, since it takes one level off to get the progress before the win.
 */
#include "game_data/tutorials/MechanicProgressDataProvider.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game_data/profiles/GameProfileManager.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_data {

namespace {

// With 5 completed levels Refresh leaves the results unavailable; with 6 it goes on.
constexpr int32_t kMinLevelsToShow = 6;

// A milestone is expected to bring one mechanic. Several are reported, but Refresh still goes on
// and shows the first of them.
void ReportMultipleMechanics(const MechanicMilestone& milestone) {
    std::vector<std::string> names;
    for (const levels::ArrowMechanic mechanic : milestone.mechanics) names.push_back(EnumName(mechanic));
    platform::ErrorAnalytics::SendHandledException(
        "MechanicProgressDataProvider", platform::HandledExceptionReason::invalid_value,
        std::to_string(milestone.levelId),
        fmt::format("Multiple mechanics at milestone seq={}, level={}: {}", milestone.sequenceIndex, milestone.levelId,
                    Join(names, ", ")));
}

}  // namespace

MechanicProgressDataProvider::MechanicProgressDataProvider() {
    DependsOn<GameProfileManager, IMechanicMilestones, MechanicTutorialDataProvider>();
}

void MechanicProgressDataProvider::OnInitialize() {
    _gameProfileManager = core::ProjectContext::GetInstance<GameProfileManager>();
    _levelsWrapper = core::ProjectContext::GetInstance<IMechanicMilestones>();
    _tutorialDataProvider = core::ProjectContext::GetInstance<MechanicTutorialDataProvider>();
    SetInitialized();
}

void MechanicProgressDataProvider::Refresh() {
    // Cleared first and set again as the last step, so an early return leaves no old result marked
    // as available.
    _isAvailable = false;
    _nextTargetMechanic.reset();
    if (!_gameProfileManager || !_levelsWrapper) return;
    const auto completed = static_cast<int32_t>(_gameProfileManager->GetLevelsCompleted(GameMode::Default));
    if (completed < kMinLevelsToShow) return;

    // The stored value is -1 before the first tutorial; counting then starts from 0.
    const int32_t lastTutorial = std::max(0, _tutorialDataProvider->LastTutorialShownInLevel());
    const std::vector<const MechanicMilestone*> unseen = UnseenMilestones(lastTutorial);
    if (unseen.empty()) return;
    const MechanicMilestone& target = *unseen[0];
    // A mechanic can be taught outside the core sequence (a daily puzzle, an event level). Counting from that
    // tutorial would restart the way to a target not yet reached and show the player's progress falling back, so the
    // segment then begins no later than the milestone before the target.
    const bool isTargetReached = std::ranges::any_of(target.mechanics, [&](levels::ArrowMechanic mechanic) {
        return _tutorialDataProvider->IsTutorialCompleted(mechanic);
    });
    const int32_t segmentStart =
        isTargetReached ? lastTutorial : std::min(lastTutorial, PreviousMilestoneIndex(target.sequenceIndex));
    if (unseen.size() > 1) {
        // The next segment's length is set along with this mechanic and is not reset, so it has a
        // meaning only while the mechanic has a value.
        _nextTargetMechanic = unseen[1]->mechanics.front();
        _nextSegmentLength = unseen[1]->sequenceIndex - target.sequenceIndex;
    }
    if (target.mechanics.size() > 1) ReportMultipleMechanics(target);

    // With milestones at 10 and 20, the last tutorial at 10 and 14 completed levels, this gives 14
    // - 10 - 1 = 3 of a segment of 10, so progress goes from 0.3 to 0.4. Right after a tutorial at
    // 10 the difference is -1, hence the lower bound.
    _levelFrom = std::max(0, completed - segmentStart - 1);
    _segmentLength = target.sequenceIndex - segmentStart;
    _targetMechanic = target.mechanics.front();
    _isAvailable = true;
}

// The pointers refer to the elements of the supplier's vector and hold only while it is unchanged;
// Refresh copies what it needs from them. The order of the sequence is kept, which makes the first
// entry the nearest target.
std::vector<const MechanicMilestone*> MechanicProgressDataProvider::UnseenMilestones(int32_t firstIndex) const {
    const auto isSeen = [&](levels::ArrowMechanic mechanic) {
        return _tutorialDataProvider->IsTutorialCompleted(mechanic);
    };
    std::vector<const MechanicMilestone*> unseen;
    for (const MechanicMilestone& milestone : _levelsWrapper->Milestones()) {
        // A milestone stays unseen until all its mechanics are taught. all_of is true for an empty
        // list, so a milestone without mechanics is dropped, and Refresh relies on that when it
        // calls front().
        if (milestone.sequenceIndex >= firstIndex && !std::ranges::all_of(milestone.mechanics, isSeen)) {
            unseen.push_back(&milestone);
        }
    }
    return unseen;
}

int32_t MechanicProgressDataProvider::PreviousMilestoneIndex(int32_t sequenceIndex) const {
    // Stays 0 when no milestone comes earlier, so the first segment begins at the start of the
    // sequence.
    int32_t previous = 0;
    for (const MechanicMilestone& milestone : _levelsWrapper->Milestones()) {
        if (milestone.sequenceIndex < sequenceIndex) previous = std::max(previous, milestone.sequenceIndex);
    }
    return previous;
}

float MechanicProgressDataProvider::ProgressAt(int32_t levelsWon) const {
    // A segment without levels is complete from the start.
    if (_segmentLength <= 0) return 1;
    return std::clamp(static_cast<float>(levelsWon) / _segmentLength, 0.0f, 1.0f);
}

}  // namespace veltrix::game_data
