#pragma once

#include "engine/base/TypeKey.h"
#include "engine/render/Material.h"
#include "ui/framework/tween/model/QuilTweenIssues.h"
#include "ui/framework/tween/model/QuilTweenTrack.h"

namespace veltrix::ui {

struct QuilTweenTargetRef;

/// The material of a lane's graphic or renderer.
class QuilTweenMaterialTarget {
public:
    static constexpr const char* kDefaultColorProperty = "_Color";
    /// How tools name a graphic's material.
    static constexpr const char* kGraphicMaterialProperty = "material";

    static bool IsMaterialKind(QuilTweenTargetKind kind);
    /// The graphic or renderer, by the lane's kind; null for any other kind.
    static Object* Component(const QuilTweenTrack& lane);
    static std::string PropertyFor(const QuilTweenTrack& lane, std::string_view fallback);
    static std::string PropertyOrColor(const QuilTweenTrack& lane) { return PropertyFor(lane, kDefaultColorProperty); }
    static int IndexOf(const QuilTweenTrack& lane) { return lane.MaterialIndex(); }
    static TypeKey TargetType(QuilTweenTargetKind kind);
    /// Before any copy is made. Null stands for the default material.
    static MaterialPtr Shared(const QuilTweenTrack& lane);
    /// Only a colour lane has a fallback property.
    static QuilTweenLaneIssue Issue(const QuilTweenTrack& lane, std::string_view fallback);
    static QuilTweenLaneIssue Issue(const QuilTweenTrack& lane);
    /// Empty for a lane that names no material.
    static std::string ReferenceProperty(const QuilTweenTrack& lane);
    static std::string RendererMaterialProperty(int index);
    static void CollectTargets(const QuilTweenTrack& lane, std::vector<QuilTweenTargetRef>& targets);
};

}  // namespace veltrix::ui
