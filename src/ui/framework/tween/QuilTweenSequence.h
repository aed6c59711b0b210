#pragma once

#include "ui/framework/tween/QuilTweenRuntimeSources.h"
#include "ui/framework/tween/model/QuilTweenIssues.h"

namespace veltrix::ui {

/// All but `key` and `playOnEnable` count only for the sequence that is played, not for one inside another.
struct QuilTweenSettings {
    /// For `FillPlaceholder(child)`.
    std::string key;
    bool playOnEnable = false;
    bool ignoreTimeScale = false;
    bool loop = false;
    /// -1 is endless.
    int loops = -1;
    LoopType loopType = LoopType::Restart;
};

/// An animation that is declared as a tree of tracks and built into one sequence when it plays:
///
///     sequence->SetTracks({{.action = QuilTweenStepAction::Fade, .target = group, .steps = {{.floatValue = 1}}}});
///     sequence->Play({this, &Card::OnShown});
///
/// Lanes and steps with an issue are skipped silently; `LaneIssues` and `StepIssues` tell why.
class QuilTweenSequence : public Component {
public:
    /// It must not build, play or measure the sequence that it fills.
    using TweenFactory = std::function<Tween()>;

    explicit QuilTweenSequence(QuilTweenSettings settings = {}, std::vector<QuilTweenTrack> tracks = {})
        : _settings(std::move(settings)), _tracks(std::move(tracks)) {}

    const std::string& Key() const { return _settings.key; }
    const std::vector<QuilTweenTrack>& Tracks() const { return _tracks; }
    void SetTracks(std::vector<QuilTweenTrack> tracks);

    /// Replaces the one that is playing. It stays alive after its end, until stopped or deactivated.
    Sequence Play(Action onComplete = {});
    void Stop();
    void Complete() { _sequence.Complete(); }
    void Rewind() { _sequence.Rewind(); }
    bool IsPlaying() const { return _sequence.IsPlaying(); }

    /// It starts as the tween library starts any new sequence.
    Sequence BuildSequence(const QuilTweenSources& sources = {});
    /// In seconds, without running fills. Expected lengths are the durations of empty placeholders.
    float CalculateLength(bool useExpectedLengths = true);

    // Fills serve every later build; a new one replaces the old one of its key.
    void FillPlaceholder(const std::string& key, TweenFactory factory);
    void FillPlaceholder(const std::string& key, QuilTweenSequence* child);
    void FillPlaceholder(QuilTweenSequence* child);
    void FillPath(const std::string& key, WaypointFill waypoints);
    /// Lays the tree out in lanes again, as `FillPath` does.
    bool HasLaneWithKey(const std::string& key);

    // As of the last build or length calculation (the lanes also of the last fill). Steps are numbered lane after lane.
    const QuilTweenLanes& Lanes() const { return _lanes; }
    const std::vector<TweenTimelineInput>& Inputs() const { return _inputs; }
    const std::vector<TweenTimelineSlot>& Slots() const { return _slots; }
    const std::vector<QuilTweenLaneIssue>& LaneIssues() const { return _laneIssues; }
    const std::vector<QuilTweenStepIssue>& StepIssues() const { return _stepIssues; }
    /// -1 when there is no such step.
    int FlatIndexOf(const QuilTweenTrack* lane, int index) const;
    TweenTimelineSlot SlotOf(const QuilTweenTrack* lane, int index) const;
    QuilTweenStepIssue StepIssueOf(const QuilTweenTrack* lane, int index) const;

    QuilTweenRuntimeMaterials& RuntimeMaterials() { return _runtimeMaterials; }
    QuilTweenRuntimeClips& RuntimeClips() { return _runtimeClips; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    using Fill = std::function<Tween(TweenWalkContext&)>;

    void RegisterFill(const std::string& key, Fill fill);
    const std::string& Name() const { return GetNode()->Name(); }
    void ForgetLayout();
    float Measure(TweenWalkContext& walk);
    TweenTimelineInput MeasureStep(const QuilTweenTrack& lane, const QuilTweenStep& step, bool laneHasIssue,
                                   TweenWalkContext& walk);
    Tween ResolveFill(const QuilTweenTrack& lane, const QuilTweenStep& step, TweenWalkContext& walk);
    Sequence Build(TweenWalkContext& walk);
    void PlaceStep(const Sequence& sequence, size_t laneIndex, size_t stepIndex, TweenWalkContext& walk);

    QuilTweenSettings _settings;
    std::vector<QuilTweenTrack> _tracks;
    std::map<std::string, Fill> _fills;
    std::map<std::string, WaypointFill> _pathFills;

    QuilTweenLanes _lanes;
    /// By lane index, and never shrunk, so that each lane's list is reused; only the first `_lanes.size()` count.
    std::vector<TweenTimelineLane> _laneInputs;
    std::vector<TweenTimelineInput> _inputs;
    /// The number of each lane's first step, then the number of all steps.
    std::vector<int> _laneStarts;
    std::vector<TweenTimelineSlot> _slots;
    std::vector<QuilTweenLaneIssue> _laneIssues;
    std::vector<QuilTweenStepIssue> _stepIssues;

    Sequence _sequence;
    QuilTweenRuntimeMaterials _runtimeMaterials;
    QuilTweenRuntimeClips _runtimeClips;
};

}  // namespace veltrix::ui
