#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace veltrix::engine {

class Camera;
class DrawList;

/// A component that shows something while it is active and enabled: a mesh, a sprite, particles, a canvas.
/// All are drawn in one order: sorting layer, sorting order, then order of creation.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Every drawable that exists, in order of creation.
    static std::span<Drawable* const> All();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// 0 is the default layer; higher ones cover it whatever their sorting order.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }

    /// Whether the camera draws it: by default, when the camera's mask holds the node's layer. Null asks about the
    /// overlay, which is drawn over all cameras with screen pixels as its world.
    virtual bool IsSeenBy(const Camera* camera) const;

    /// True for canvases, which take charge of the renderers beneath them (see `Renderer`).
    virtual bool HostsRenderers() const { return false; }

    /// Adds what it shows. Called for every frame that may be drawn, and the renderer itself notices when nothing
    /// changed. It must not create or destroy drawables.
    virtual void Draw(DrawList& list) = 0;

private:
    int _sortingOrder = 0;
    int _sortingLayer = 0;
};

}  // namespace veltrix::engine
