/*
 * Turns lanes of steps into one tween sequence, in two passes. Measure lays all steps out in flat
 * lists of inputs, slots and issues, and runs the registered fills on the way, because their
 * tweens decide how long a step lasts. Build then inserts a tween for each step that can play at
 * its slot's start. Nested sequences go through both passes with the same walk, whose path of
 * ancestors stops cycles. The lists outlive the calculation, and the lookups by lane and index
 * read them.
 */
#include "ui/framework/tween/QuilTweenSequence.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "ui/framework/tween/QuilTweenFail.h"
#include "ui/framework/tween/steps/QuilTweenLaneKey.h"
#include "ui/framework/tween/steps/QuilTweenPathFill.h"
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

namespace veltrix::ui {

namespace {

/// A walk that leaves no fill running that it never placed, however it ends.
struct BuildWalk : TweenWalkContext {
    // PlaceStep takes out each tween that it inserts, so what remains belongs to steps that were
    // never placed or to a build that threw.
    ~BuildWalk() {
        for (const auto& [step, tween] : filledTweens) tween.Kill();
    }
};

void RefuseArgument(const std::string& message, const Component* context) {
    QuilTweenFail::Raise(std::invalid_argument(message), context);
}

/// With the sequence's place in the scene after it, as failures carry theirs, since the log takes no context object.
void Warn(const std::string& message, const Component& context) {
    Log::Warning(message + " (" + context.GetNode()->Path() + ")");
}

void RefuseNull(std::string_view parameter, const Component* context) {
    RefuseArgument(fmt::format("'{}' must not be null.", parameter), context);
}

}  // namespace

void QuilTweenSequence::SetTracks(std::vector<QuilTweenTrack> tracks) {
    // The lanes are pointers to the old tracks, so they have to go before the tracks do.
    ForgetLayout();
    _tracks = std::move(tracks);
}

void QuilTweenSequence::OnEnable() {
    if (_settings.playOnEnable) Play();
}

void QuilTweenSequence::OnDestroy() {
    // The material copies are kept from one play to the next and given back only here, whereas the
    // clips are released each time a played sequence is killed.
    _runtimeMaterials.Destroy();
    _runtimeClips.ReleaseAll();
}

Sequence QuilTweenSequence::Play(Action onComplete) {
    // The earlier run must be killed first: its kill callback releases all animators, and would
    // otherwise free those that the new run has taken.
    Stop();
    // Only the clips are handed over. With no material source, PlaceStep falls back to the runtime
    // copies.
    _sequence = BuildSequence({.clips = &_runtimeClips});
    _sequence.OnKill({&_runtimeClips, &QuilTweenRuntimeClips::ReleaseAll}).OnComplete(std::move(onComplete)).Play();
    return _sequence;
}

void QuilTweenSequence::Stop() {
    // The member is cleared before the kill, so a callback that runs during it finds no current
    // sequence.
    std::exchange(_sequence, nullptr).Kill();
}

Sequence QuilTweenSequence::BuildSequence(const QuilTweenSources& sources) {
    // Each public build walks with a context of its own rather than one shared context reset at its start: a fill
    // may build another sequence in the middle of this walk, and a shared one would lose this walk's path.
    BuildWalk walk;
    // This walk runs fills and does not count the authored length of empty placeholders.
    walk.Reset(true, false, sources.materials, sources.clips, sources.restPose);
    const Sequence sequence = Build(walk);
    sequence.SetLink(GetNode(), LinkBehaviour::KillOnDisable)
        .SetId(Owner(GetNode()))
        .SetAutoKill(false)
        .SetRealTime(_settings.ignoreTimeScale);
    // A count of 0 means one pass; other values go through as they are.
    if (_settings.loop) sequence.SetLoops(_settings.loops == 0 ? 1 : _settings.loops, _settings.loopType);
    return sequence;
}

float QuilTweenSequence::CalculateLength(bool useExpectedLengths) {
    TweenWalkContext walk;
    // No fills run here, so measuring starts no tweens. It still replaces the layout that SlotOf
    // and StepIssueOf read.
    walk.Reset(false, useExpectedLengths, nullptr, nullptr, nullptr);
    return Measure(walk);
}

void QuilTweenSequence::ForgetLayout() {
    _lanes.clear();
    // Each lane's list keeps its room for the next calculation.
    for (TweenTimelineLane& lane : _laneInputs) lane.steps.clear();
    _inputs.clear();
    _laneStarts.clear();
    _slots.clear();
    _laneIssues.clear();
    _stepIssues.clear();
}

// Calculates the length and leaves the layout behind. Build calls it again for each nested
// sequence that the parent has measured already; fills that are still waiting in the walk are
// reused then, not run twice.
float QuilTweenSequence::Measure(TweenWalkContext& walk) {
    ForgetLayout();
    QuilTweenTrackTree::Lanes(_tracks, &_lanes);
    const std::set<size_t> duplicates = QuilTweenDuplicateLanes::Find(_lanes);
    // The list only grows, to keep the room of its lanes, so it may be longer than _lanes. Only
    // its first part goes to the timeline.
    if (_laneInputs.size() < _lanes.size()) _laneInputs.resize(_lanes.size());
    // This sequence has to be on the path before its lanes are looked at, so that a lane or fill
    // that leads back here is seen as a cycle. Otherwise the recursion would not end, and would
    // clear these lists in the middle of the loop.
    const bool entered = walk.Enter(this);
    for (size_t index = 0; index < _lanes.size(); ++index) {
        using enum QuilTweenLaneIssue;
        const QuilTweenTrack& lane = *_lanes[index];
        QuilTweenLaneIssue issue = QuilTweenStepKinds::LaneIssueOf(lane, index, duplicates);
        if (issue == None && lane.IsNested() && walk.IsOnPath(lane.SequenceTarget())) issue = Cycle;
        _laneIssues.push_back(issue);
        // The index of the lane's first step in the flat lists. Lanes with 2, 0 and 3 steps give
        // 0, 2, 2 and, with the closing entry after the loop, 5.
        _laneStarts.push_back(static_cast<int>(_inputs.size()));

        TweenTimelineLane& timed = _laneInputs[index];
        timed.mode = lane.mode;
        timed.insertTime = lane.InsertTime();
        timed.isWait = lane.IsWait();
        // A skipped lane still adds its steps to every list, or the flat indices of the lanes
        // after it would shift.
        timed.skipped = issue != None || !lane.enabled;
        timed.steps.clear();
        for (const QuilTweenStep& step : lane.steps) {
            _stepIssues.push_back(QuilTweenStepKinds::StepIssue(lane, step));
            timed.steps.push_back(MeasureStep(lane, step, issue != None, walk));
            _inputs.push_back(timed.steps.back());
        }
    }
    _laneStarts.push_back(static_cast<int>(_inputs.size()));
    // Only the call that put the sequence on the path takes it off, so an inner call cannot remove
    // an outer one's entry.
    if (entered) walk.Leave(this);
    return TweenTimeline::Calculate(std::span(_laneInputs).first(_lanes.size()), _slots);
}

TweenTimelineInput QuilTweenSequence::MeasureStep(const QuilTweenTrack& lane, const QuilTweenStep& step,
                                                  bool laneHasIssue, TweenWalkContext& walk) {
    // Starts from the authored values and corrects them for the first case that fits. A fill comes
    // first, because its tween replaces whatever the lane would have played.
    TweenTimelineInput input = step.ToTimelineInput(lane.action, step.Duration());
    if (const Tween fill = ResolveFill(lane, step, walk)) {
        input.duration = fill.Duration();
        // ResolveFill has already put the loops on the tween itself, so they must not count again.
        input.loops = 1;
    } else if (step.IsMarker(lane.action)) {
        input.duration = 0;
    } else if (lane.action == QuilTweenStepAction::PlayClip) {
        input.duration = step.ClipLength();
    } else if (lane.IsEmptyPlaceholder()) {
        // A real build gives the empty placeholder no time, while an estimate may keep its
        // authored duration.
        if (!walk.usesExpectedLengths) input.duration = 0;
    } else if (lane.IsNested()) {
        // With an issue the target is not entered at all, which is what ends the recursion on a
        // cycle.
        input.duration = laneHasIssue ? 0 : lane.SequenceTarget()->Measure(walk);
    }
    return input;
}

// Gives the tween that the lane's key was filled with, or an empty one when fills are off, the
// step is disabled or nothing is registered. Every enabled step with the key runs the recipe for
// itself.
Tween QuilTweenSequence::ResolveFill(const QuilTweenTrack& lane, const QuilTweenStep& step, TweenWalkContext& walk) {
    if (!walk.runsFills || !step.enabled || !lane.HasKey()) return {};
    // Made by an earlier measurement in this walk and not yet placed. Once placed it is gone from
    // the map, so a sequence nested in two lanes gets a fresh tween for its second place.
    if (walk.filledTweens.contains(&step)) return walk.filledTweens.at(&step);
    const auto fill = _fills.find(lane.key);
    if (fill == _fills.end()) return {};

    const Tween tween = fill->second(walk);
    if (!tween) {
        const std::string message = fmt::format(
            "The Fill registered on '{}' for the Key '{}' returned no tween. A recipe must always make one.", Name(),
            lane.key);
        // Unless this throws, the step goes on as if nothing had been filled in.
        return QuilTweenFail::Raise(std::logic_error(message), Tween(), this);
    }
    // The step's loops apply only when the recipe chose none. A tween with 3 loops keeps them; one
    // with -1 is first cut to 1 and then takes the step's.
    if (tween.Loops() < 1) tween.SetLoops(1);
    if (tween.Loops() == 1) step.ApplyLoops(lane.action, tween);
    return walk.filledTweens[&step] = tween;
}

Sequence QuilTweenSequence::Build(TweenWalkContext& walk) {
    // Has to come first: PlaceStep reads the lists it fills. It enters and leaves the path by
    // itself, so the path is entered again for the placing.
    const float length = Measure(walk);
    const Sequence sequence = Sequence::Create(this);
    const bool entered = walk.Enter(this);
    try {
        for (size_t lane = 0; lane < _lanes.size(); ++lane) {
            if (!QuilTweenLaneRun::Runs(_lanes[lane]->enabled, _laneIssues[lane])) continue;
            for (size_t step = 0; step < _lanes[lane]->steps.size(); ++step) PlaceStep(sequence, lane, step, walk);
        }
    } catch (...) {
        // A half-built sequence would otherwise stay alive in the tween library, holding what it already animates.
        sequence.Kill();
        // Each enclosing Build kills its own half in the same way as the exception passes up.
        throw;
    }
    if (entered) walk.Leave(this);
    // It lasts the whole timeline, even when the last slots hold no tween.
    return sequence.InsertCallback(length, [] {});
}

void QuilTweenSequence::PlaceStep(const Sequence& sequence, size_t laneIndex, size_t stepIndex,
                                  TweenWalkContext& walk) {
    const QuilTweenTrack& lane = *_lanes[laneIndex];
    const QuilTweenStep& step = lane.steps[stepIndex];
    // The third step of a lane that starts at 5 has stepIndex 2, so its slot and issue are at 7.
    const size_t flat = _laneStarts[laneIndex] + stepIndex;
    // Issues are kept apart from the timeline's inputs, so a step can have a slot and still play
    // nothing.
    if (!_slots[flat].placed || _stepIssues[flat] != QuilTweenStepIssue::None) return;
    const float start = _slots[flat].startTime;

    QuilTweenStepContext context{walk.sources, &_pathFills};
    // Set on the local copy, not on the walk, so that a nested sequence falls back to its own
    // materials and not to its parent's.
    if (!context.sources.materials) context.sources.materials = &_runtimeMaterials;

    if (const auto filled = walk.filledTweens.extract(&step)) {
        // Extracting hands the tween over to the sequence, so the end of the walk no longer kills
        // it.
        sequence.Insert(start, filled.mapped());
    } else if (lane.IsEmptyPlaceholder()) {
        Warn(fmt::format("QuilTweenSequence '{}': Lane {} is a Placeholder with the Key '{}' and nothing was Filled "
                         "into it, so it plays nothing. The Rig always says this, because nothing can be Filled at "
                         "edit time.",
                         Name(), laneIndex, lane.key),
             *this);
    } else if (step.HasPathKey() &&
               QuilTweenPathFill::Issue(context.WaypointsFor(step), step.pathType) != QuilTweenStepIssue::None) {
        Warn(fmt::format("QuilTweenSequence '{}': Step {} of Lane {} travels a path with the Key '{}' whose waypoints "
                         "are not ready to travel — nothing was Filled into it, or what was Filled has lost an object "
                         "since — so it plays nothing and keeps its Duration. The editor preview always says this for "
                         "a Key nothing was Filled into, because nothing can be Filled at edit time.",
                         Name(), stepIndex, laneIndex, step.pathKey),
             *this);
    } else if (lane.IsNested()) {
        // Build and not BuildSequence: the child's own link, loop and time settings are for when
        // it plays by itself. Here the ease and loops come from the step that holds it.
        const Sequence child = lane.SequenceTarget()->Build(walk);
        step.ApplyEase(child);
        step.ApplyLoops(lane.action, child);
        sequence.Insert(start, child);
    } else if (const Tween tween = QuilTweenStepKinds::CreateTween(lane, step, context)) {
        sequence.Insert(QuilTweenStep::InsertTimeFor(start, step.IsMarker(lane.action), tween.Duration()), tween);
    }
}

void QuilTweenSequence::FillPlaceholder(const std::string& key, TweenFactory factory) {
    if (!factory) return RefuseNull("factory", this);
    // The factory is only stored here. It runs in each build, once for each step that needs it, so
    // it should make a new tween every time.
    RegisterFill(key, [factory = std::move(factory)](TweenWalkContext&) { return factory(); });
}

void QuilTweenSequence::FillPlaceholder(const std::string& key, QuilTweenSequence* child) {
    if (!child) return RefuseNull("child", this);
    // Held by a Ref, since the child may be destroyed before a build. The empty tween is then
    // reported by ResolveFill.
    RegisterFill(key, [child = Ref(child)](TweenWalkContext& walk) -> Tween {
        if (!child) return {};
        // The child joins the present walk, so its own fills and nested lanes are checked against
        // the same path.
        if (!walk.IsOnPath(child)) return child->Build(walk);
        const std::string message = fmt::format(
            "Filling '{}' here closes a cycle: it is already on its way down this build, so it would hold itself.",
            child->Name());
        return QuilTweenFail::Raise(std::logic_error(message), Tween(), child.Get());
    });
}

void QuilTweenSequence::RegisterFill(const std::string& key, Fill fill) {
    if (!HasLaneWithKey(key)) {
        return RefuseArgument(
            fmt::format("No Lane of '{}' carries the Key '{}', so nothing would ever play this Fill.", Name(), key),
            this);
    }
    // Replaces an earlier fill for the key. Fills stay registered when SetTracks brings new
    // tracks.
    _fills[key] = std::move(fill);
}

void QuilTweenSequence::FillPlaceholder(QuilTweenSequence* child) {
    if (child && child->Key().empty()) {
        return RefuseArgument(
            fmt::format("'{}' carries no Key of its own, so name one: FillPlaceholder(key, child).", child->Name()),
            this);
    }
    // A null child is passed on as well, since the other overload reports it.
    FillPlaceholder(child ? child->Key() : std::string(), child);
}

void QuilTweenSequence::FillPath(const std::string& key, WaypointFill waypoints) {
    bool isMatched = false;
    bool isValid = true;
    QuilTweenTrackTree::Lanes(_tracks, &_lanes);
    for (const QuilTweenTrack* lane : _lanes) {
        for (const QuilTweenStep& step : lane->steps) {
            if (!lane->TravelsPath(step) || !step.HasPathKey() || step.pathKey != key) continue;
            isMatched = true;
            // Every matching step is checked, with no early exit. They share one entry, so a
            // single step that cannot take the waypoints refuses them for all.
            isValid &= !QuilTweenPathFill::Validate(step.pathPoints, waypoints, step.pathType).empty();
        }
    }
    if (!isMatched) {
        return RefuseArgument(fmt::format("No Path Step of '{}' carries the Key '{}', so nothing would ever travel "
                                          "these waypoints. A Placeholder with the same Key is not a match.",
                                          Name(), key),
                              this);
    }
    // Refused waypoints leave an earlier fill of the key as it was.
    if (isValid) _pathFills[key] = std::move(waypoints);
}

bool QuilTweenSequence::HasLaneWithKey(const std::string& key) {
    QuilTweenTrackTree::Lanes(_tracks, &_lanes);
    return std::ranges::any_of(_lanes, [&](const QuilTweenTrack* lane) { return lane->HasKey() && lane->key == key; });
}

int QuilTweenSequence::FlatIndexOf(const QuilTweenTrack* lane, int index) const {
    // An unknown lane gives an index equal to the size. The pointer is only followed after that
    // has been ruled out, so null or a lane from old tracks simply ends in -1.
    const size_t laneIndex = std::ranges::find(_lanes, lane) - _lanes.begin();
    // The starts end with the count of all steps, once a calculation has laid these lanes out.
    const bool isLaidOut = _laneStarts.size() == _lanes.size() + 1;
    if (!isLaidOut || laneIndex >= _lanes.size() || index < 0 || index >= std::ssize(lane->steps)) return -1;
    return _laneStarts[laneIndex] + index;
}

TweenTimelineSlot QuilTweenSequence::SlotOf(const QuilTweenTrack* lane, int index) const {
    const int flat = FlatIndexOf(lane, index);
    return flat < 0 ? TweenTimeline::kNoTime : _slots.at(flat);
}

QuilTweenStepIssue QuilTweenSequence::StepIssueOf(const QuilTweenTrack* lane, int index) const {
    const int flat = FlatIndexOf(lane, index);
    // None is also the answer for a step that has not been laid out, so it does not prove that the
    // step was checked.
    return flat < 0 ? QuilTweenStepIssue::None : _stepIssues.at(flat);
}

}  // namespace veltrix::ui
