#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Namespace.h"
#include "engine/base/Ref.h"

namespace veltrix::board_view {

class ArrowController;

/// One dot of the grid, and the arrow that lies on it.
class DotModel {
public:
    DotModel(Vec2Int index, Vec2 position, float radius, Color color, bool isEnabled = false)
        : _position(position), _index(index), _radius(radius), _color(color), _isEnabled(isEnabled) {}

    /// After every accepted change.
    Event<DotModel&> OnChanged;

    /// Its cell.
    Vec2Int GetIndex() const { return _index; }
    Vec2 GetPosition() const { return _position; }
    float GetRadius() const { return _radius; }
    Color GetColor() const { return _color; }
    bool IsEnabled() const { return _isEnabled; }

    /// These ignore a change too small to see.
    void SetPosition(Vec2 position);
    void SetRadius(float radius);
    void SetColor(Color color);
    /// Counts as a change even when it is none.
    void SetEnabled(bool isEnabled);

    /// Null for a free cell, and once the arrow is gone.
    ArrowController* AttachedArrow() const { return _arrow.Get(); }
    void AttachArrow(ArrowController* arrow);
    void DetachArrow() { _arrow = nullptr; }

    bool IsDirty() const { return _dirty; }
    void MarkDirty();
    void ClearDirtyFlag() { _dirty = false; }
    /// Its place in the renderer's batch.
    size_t BatchIndex() const { return _batchIndex; }
    void SetBatchIndex(size_t index) { _batchIndex = index; }

    std::string ToString() const;

private:
    Vec2 _position;
    Vec2Int _index;
    float _radius;
    Color _color;
    bool _isEnabled;
    bool _dirty = true;
    size_t _batchIndex = 0;
    Ref<ArrowController> _arrow;
};

}  // namespace veltrix::board_view
