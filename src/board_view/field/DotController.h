#pragma once

#include "board_view/field/DotModel.h"

namespace veltrix::board_view {

/// The game's handle on a dot: what the model offers, without the renderer's bookkeeping.
class DotController : private DotModel {
public:
    explicit DotController(DotModel model) : DotModel(std::move(model)) {}
    DotController(const DotController&) = delete;
    DotController& operator=(const DotController&) = delete;

    DotModel& Model() { return *this; }

    using DotModel::AttachArrow;
    using DotModel::AttachedArrow;
    using DotModel::DetachArrow;
    using DotModel::GetColor;
    using DotModel::GetIndex;
    using DotModel::GetPosition;
    using DotModel::GetRadius;
    using DotModel::IsEnabled;
    using DotModel::SetColor;
    using DotModel::SetEnabled;
    using DotModel::SetPosition;
    using DotModel::SetRadius;
    using DotModel::ToString;
};

}  // namespace veltrix::board_view
