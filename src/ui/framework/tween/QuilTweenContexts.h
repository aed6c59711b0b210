#pragma once

#include <map>
#include <set>

#include "engine/render/Material.h"
#include "engine/tween/ClipPlayer.h"
#include "ui/framework/tween/model/QuilTweenTrack.h"

namespace veltrix::ui {

/// Gives the material that a material lane animates, or null.
class IQuilTweenMaterialSource {
public:
    virtual ~IQuilTweenMaterialSource() = default;

    virtual MaterialPtr MaterialFor(const QuilTweenTrack& lane) = 0;
};

/// Poses animators with clips. The implementation must be an `Object`, since tweens hold on to it.
class IQuilTweenClipSampler {
public:
    virtual ~IQuilTweenClipSampler() = default;

    virtual void Pose(ClipPlayer* animator, const Clip* clip, float time) = 0;
    virtual void Release(ClipPlayer* animator) = 0;
};

/// Where a node rests before a sequence plays.
struct QuilTweenRestPose {
    Vec2 local{0, 0};
    Vec2 anchored{0, 0};
};

/// For previews, which build while the nodes are away from their rest.
class IQuilTweenRestPoseSource {
public:
    virtual ~IQuilTweenRestPoseSource() = default;

    virtual std::optional<QuilTweenRestPose> TryGet(const Node& node) const = 0;
};

/// What a build draws on. Any may be null.
struct QuilTweenSources {
    IQuilTweenMaterialSource* materials = nullptr;
    IQuilTweenClipSampler* clips = nullptr;
    const IQuilTweenRestPoseSource* restPose = nullptr;
};

/// What a step needs to become a tween. Any source or fill left out is null.
struct QuilTweenStepContext {
    QuilTweenSources sources;
    const std::map<std::string, WaypointFill>* pathFills = nullptr;

    MaterialPtr MaterialFor(const QuilTweenTrack& lane) const;
    /// The step's own rows, merged with the fill of its key if there is one.
    Waypoints WaypointsFor(const QuilTweenStep& step) const;
    /// Without a source, the node's present pose. Accepts null.
    QuilTweenRestPose RestOf(const Node* node) const;
};

/// One build or length calculation, on its way through nested sequences.
struct TweenWalkContext {
    bool runsFills = false;
    /// An empty placeholder counts its authored duration.
    bool usesExpectedLengths = false;
    QuilTweenSources sources;
    /// Made by fills and not yet placed.
    std::map<const QuilTweenStep*, Tween> filledTweens;
    std::set<const QuilTweenSequence*> ancestors;

    /// Starts a walk afresh.
    void Reset(bool runs, bool usesExpected, IQuilTweenMaterialSource* materials, IQuilTweenClipSampler* clips,
               const IQuilTweenRestPoseSource* restPose) {
        ancestors.clear();
        filledTweens.clear();
        runsFills = runs;
        usesExpectedLengths = usesExpected;
        sources = {materials, clips, restPose};
    }
    /// False if it was on the path already.
    bool Enter(const QuilTweenSequence* sequence) { return ancestors.insert(sequence).second; }
    void Leave(const QuilTweenSequence* sequence) { ancestors.erase(sequence); }
    bool IsOnPath(const QuilTweenSequence* sequence) const { return ancestors.contains(sequence); }
};

}  // namespace veltrix::ui
