#pragma once

#include "engine/render/Material.h"
#include "ui/framework/tween/model/QuilTweenIssues.h"
#include "ui/framework/tween/model/QuilTweenTrack.h"

namespace veltrix::ui {

/// The material of a lane's graphic or renderer.
class QuilTweenMaterialTarget {
public:
    static constexpr const char* kDefaultColorProperty = "_Color";

    static bool IsMaterialKind(QuilTweenTargetKind kind);
    static std::string PropertyOrColor(const QuilTweenTrack& lane);
    /// Before any copy is made. Null stands for the default material.
    static MaterialPtr Shared(const QuilTweenTrack& lane);
    /// For a lane that has its target. Only a colour lane may leave the property out.
    static QuilTweenLaneIssue Issue(const QuilTweenTrack& lane);
};

}  // namespace veltrix::ui
