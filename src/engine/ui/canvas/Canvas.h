#pragma once

#include <functional>

#include "engine/render/Drawable.h"
#include "engine/ui/canvas/CanvasOutline.h"

namespace veltrix::engine {

/// A graphic as it stands on the screen.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    float opacity = 1;
    /// What the masks above it leave of the screen, in pixels.
    Rect clip;
    bool catchesPointers = true;
};

/// Draws the graphics at and under its node, parents before children and earlier siblings first.
///
/// A root canvas makes its node cover the screen. Without a camera it is drawn over all cameras and the world's units
/// are screen pixels; with one it fills that camera's view and is sorted among whatever else the camera sees.
/// A canvas under another is drawn in its place there, unless it overrides sorting. Disabled, it shows nothing.
class Canvas : public Drawable {
public:
    /// Those that are drawn on their own and are showing, back to front.
    static std::vector<Canvas*> Showing();

    bool IsRoot() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;

    /// A nested canvas then takes its place by its own sorting order, for drawing and for hits, and escapes the masks
    /// above it.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    /// Overrides sorting and sets the order.
    void SortAt(int order);

    /// These are the root canvas's.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// The upright box on the screen around a rectangle in the space of a node under the canvas.
    Rect ToScreen(const Node& node, const Rect& local) const;

    /// Brings a root canvas's node in line with the screen and the camera, which also happens by itself.
    void FitToScreen();

    /// Visits the enabled graphics that this canvas draws, back to front. With a screen point, it leaves out those
    /// that a mask hides there. The visitor must not change the scene.
    void ForEachGraphic(const std::function<void(const PlacedGraphic&)>& visit, const Vec2* screenPoint = nullptr);

    bool IsSeenBy(const Camera* camera) const override;
    bool HostsRenderers() const override { return true; }
    void Draw(DrawList& list) override;

protected:
    void Awake() override;
    void OnEnable() override { FitToScreen(); }
    void OnParentChanged() override { FitToScreen(); }

private:
    struct Walk;

    Canvas* ParentCanvas() const;
    bool DrawsItself() const { return _overrideSorting || IsRoot(); }
    /// It and all the canvases above it are enabled.
    bool IsShowing() const;
    void DrawEntry(DrawList& list, size_t index, CanvasOutline::Inherited inherited);
    void VisitEntry(const Walk& walk, size_t index, CanvasOutline::Inherited inherited, Rect clip);

    CanvasOutline _outline;
    Ref<Camera> _worldCamera;
    bool _overrideSorting = false;
};

}  // namespace veltrix::engine
