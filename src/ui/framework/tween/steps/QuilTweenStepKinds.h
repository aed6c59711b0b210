#pragma once

#include "engine/base/TypeKey.h"
#include "ui/framework/tween/QuilTweenContexts.h"
#include "ui/framework/tween/model/QuilTweenIssues.h"

namespace veltrix::ui {

/// Something that a step drives: a whole node or component, one property of it, or an animator with a clip.
struct QuilTweenTargetRef {
    const Object* target = nullptr;
    std::string propertyName;
    const Clip* clip = nullptr;

    bool IsWholeComponent() const { return propertyName.empty() && !clip; }
    bool IsMotion() const { return clip != nullptr; }
    bool operator==(const QuilTweenTargetRef&) const = default;
    size_t Hash() const;
    /// "Bone <- wave", "Card.active" or "Card".
    std::string ToString() const;
};

/// Whether a lane plays, and whether tools should say anything of it: a disabled lane without an issue is quiet.
struct QuilTweenLaneRun {
    static bool Runs(bool laneEnabled, QuilTweenLaneIssue issue) {
        return laneEnabled && issue == QuilTweenLaneIssue::None;
    }
    /// False for null.
    static bool Runs(const QuilTweenTrack* lane);
    static bool Speaks(bool laneEnabled, QuilTweenLaneIssue issue) {
        return laneEnabled || issue != QuilTweenLaneIssue::None;
    }
};

/// Rules the step kinds share.
struct QuilTweenStepKindRules {
    /// The node a transform-driven step moves; null without a lane.
    static Node* TransformFor(const QuilTweenTrack* lane) { return lane ? lane->TransformTarget() : nullptr; }
    static QuilTweenLaneIssue RequireTarget(const Object* component) {
        return component ? QuilTweenLaneIssue::None : QuilTweenLaneIssue::MissingTarget;
    }
    /// As a whole component, when there is one.
    static void Add(std::vector<QuilTweenTargetRef>& targets, const Object* component) {
        if (component) targets.push_back({component});
    }
};

/// Checks the lanes and steps of each action, and turns a step into its tween. One dispatch over the action stands
/// for twelve stateless kinds behind an interface and a registry: they would hold nothing, and nine forwarding members
/// each would only spread these switches over twelve classes. The capabilities are `QuilTweenActions`.
class QuilTweenStepKinds {
public:
    /// How tools name a node's active flag.
    static constexpr const char* kActiveProperty = "active";

    /// What a target of that kind must be; nothing for `None` and for a list.
    static TypeKey TargetType(QuilTweenTargetKind kind);
    /// The lane's single target, if it is of the right type.
    static Object* TargetOf(const QuilTweenTrack& lane);

    /// Duplicates and cycles are for the sequence to find.
    static QuilTweenLaneIssue LaneIssue(const QuilTweenTrack& lane);
    /// With the duplicates, by lane index, that `QuilTweenDuplicateLanes` found.
    static QuilTweenLaneIssue LaneIssueOf(const QuilTweenTrack& lane, size_t index, const std::set<size_t>& duplicates);
    static QuilTweenStepIssue StepIssue(const QuilTweenTrack& lane, const QuilTweenStep& step);
    /// For tools that must know what a sequence touches.
    static std::vector<QuilTweenTargetRef> CollectTargets(const QuilTweenTrack& lane, const QuilTweenStep& step);
    static void CollectTargets(const QuilTweenTrack& lane, const QuilTweenStep& step,
                               std::vector<QuilTweenTargetRef>& targets);

    /// With its ease and loops. Empty for a wait, a nested sequence, and anything with an issue.
    static Tween CreateTween(const QuilTweenTrack& lane, const QuilTweenStep& step,
                             const QuilTweenStepContext& context = {});
};

}  // namespace veltrix::ui
