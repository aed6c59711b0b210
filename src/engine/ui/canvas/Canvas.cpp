/*
 * Fits root canvases to the screen or their camera, and walks the outline of nodes to draw
 * graphics or report where they stand. Both walks refresh the outline first, start from what the
 * ancestors pass down, and recurse by index with opacity and pointer state handed on by value, so
 * siblings do not affect each other. Drawing applies masks through the draw list, while visiting
 * narrows a screen rectangle instead. Camera and scale are read from the root canvas, so nested
 * canvases share them.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/base/Problems.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/input/EventSystem.h"

namespace veltrix::engine {

// What stays the same through one visit; the visitor is held by reference, so a walk must not
// outlive the call that made it.
struct Canvas::Walk {
    const std::function<void(const PlacedGraphic&)>& visit;
    const Vec2* screenPoint;
    Affine worldToScreen;
};

namespace {

Affine WorldToScreenOf(const Camera* camera) {
    return camera ? camera->WorldToPixel() : Affine{};
}

}  // namespace

std::vector<Canvas*> Canvas::Showing() {
    std::vector<Canvas*> canvases;
    for (Drawable* drawable : Drawable::All()) {
        if (!drawable->HostsRenderers() || !drawable->IsActiveAndEnabled()) continue;
        auto* canvas = dynamic_cast<Canvas*>(drawable);
        if (!canvas || !canvas->DrawsItself() || !canvas->IsShowing()) continue;
        const Camera* camera = canvas->WorldCamera();
        // A canvas whose camera renders to a texture is left out, as it is not on the screen
        // itself.
        if (!camera || !camera->TargetTexture()) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->WorldCamera();
        // False sorts before true, so canvases with a camera come first and those without end up
        // in front. Equal keys keep the order in which the drawables were listed.
        return std::tuple(!camera, camera ? camera->Depth() : 0, canvas->SortingLayer(), canvas->SortingOrder());
    });
    return canvases;
}

Canvas* Canvas::RootCanvas() {
    Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : this;
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : this;
}

void Canvas::SortAt(int order) {
    SetOverrideSorting(true);
    SetSortingOrder(order);
}

Camera* Canvas::WorldCamera() const {
    return RootCanvas()->_worldCamera;
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = RootCanvas()->GetNode()->GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : Screen::Scale();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return WorldToScreenOf(WorldCamera()).Inverse().Point(screenPoint);
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    return WorldToScreenOf(WorldCamera()).Point(worldPoint);
}

Rect Canvas::ToScreen(const Node& node, const Rect& local) const {
    return (WorldToScreenOf(WorldCamera()) * node.LocalToWorld()).Bounds(local);
}

void Canvas::FitToScreen() {
    Node* node = GetNode();
    if (!node || !IsRoot()) return;
    const Vec2 pixels = _worldCamera ? _worldCamera->PixelSize() : Screen::Size();
    const float scaleFactor = ScaleFactor();
    // Both are divided by below, so a fit without a usable size leaves the node as it was.
    if (pixels.y <= 0 || scaleFactor <= 0) return;
    // The orthographic size is half the view's height. With size 5, 1000 pixels and a scale factor
    // of 2, a pixel is 0.01 world units, the node's scale 0.02 and its height 500 units, which
    // covers 10 world units, the whole view.
    const float worldPerPixel = _worldCamera ? 2 * _worldCamera->OrthographicSize() / pixels.y : 1;

    node->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node->SetPivot(Vec2(0.5f));
    node->SetLocalScale(scaleFactor * worldPerPixel);
    node->SetPosition(_worldCamera ? _worldCamera->GetNode()->Position() : pixels / 2.0f);
    node->SetSizeDelta(pixels / scaleFactor);
}

void Canvas::ForEachGraphic(const std::function<void(const PlacedGraphic&)>& visit, const Vec2* screenPoint) {
    _outline.Refresh(*GetNode());
    const Walk walk{visit, screenPoint, WorldToScreenOf(WorldCamera())};
    VisitEntry(walk, 0, _outline.FromAncestors(), Rect::FromMinMax({0, 0}, Screen::Size()));
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    return IsShowing() && camera == WorldCamera();
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;
    _outline.Refresh(*GetNode());
    DrawEntry(list, 0, _outline.FromAncestors());
}

void Canvas::Awake() {
    // Pointers are followed from the first canvas on.
    EventSystem::Current();
    Screen::Changed().Subscribe(this, &Canvas::FitToScreen);
    // The fit also depends on the camera's place and size, which can change without a screen
    // change, so it is repeated every frame.
    Engine::EveryFrame(FramePhase::LateUpdate, {this, &Canvas::FitToScreen});
    FitToScreen();
}

Canvas* Canvas::ParentCanvas() const {
    const Node* parent = GetNode()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsShowing() const {
    // Stops at the first disabled canvas; reaching null means the whole chain is enabled.
    const Canvas* above = this;
    while (above && above->IsEnabled()) above = above->ParentCanvas();
    return above == nullptr;
}

void Canvas::DrawEntry(DrawList& list, size_t index, CanvasOutline::Inherited inherited) {
    if (_outline.IsForeign(index)) return;
    const auto& entries = _outline.Entries();
    const CanvasOutline::Entry& entry = entries[index];
    inherited = inherited.Through(entry);
    // The walk goes on through what is faded out, since a group below may ignore its parents.
    const bool isVisible = inherited.opacity > 0;

    if (isVisible) {
        list.SetOpacity(inherited.opacity);
        // A mask that hides its graphic skips only this drawing; its shape is still drawn below to
        // mask the children.
        if (entry.graphic && (!entry.mask || entry.mask->ShowsGraphic())) Guarded([&] { entry.graphic->Draw(list); });
        for (Renderer* renderer : entry.renderers) list.AddRenderer(*renderer);
    }
    // Without descendants there is nothing to clip or mask, so neither is set up.
    if (entry.end == index + 1) return;

    // The outline keeps a mask only beside a graphic, so the graphic can be used below without a
    // check.
    const bool masks = entry.mask && isVisible;
    if (entry.rectMask) {
        // The clip rectangle is in the node's own space, so the transform has to be set before it
        // is pushed.
        list.SetTransform(entry.node->LocalToWorld());
        list.PushClip(entry.rectMask->Padding().Shrink(entry.node->LocalRect()));
    }
    if (masks) {
        list.BeginMask(entry.mask->IsInverted());
        Guarded([&] { entry.graphic->Draw(list, true); });
        list.EndMask();
    }
    // Each entry's end is the index of its next sibling. If entry 1 ends at 3, the loop goes from
    // 1 to 3 and leaves 2 to the recursion.
    for (size_t child = index + 1; child < entry.end; child = entries[child].end) DrawEntry(list, child, inherited);
    // Undone in the reverse order of the pushes, under the same conditions, to keep the draw list
    // balanced.
    if (masks) list.PopMask();
    if (entry.rectMask) list.PopClip();
}

void Canvas::VisitEntry(const Walk& walk, size_t index, CanvasOutline::Inherited inherited, Rect clip) {
    if (_outline.IsForeign(index)) return;
    const auto& entries = _outline.Entries();
    const CanvasOutline::Entry& entry = entries[index];
    inherited = inherited.Through(entry);
    const bool isHole = entry.mask && entry.mask->IsInverted();
    if (entry.graphic) {
        // A graphic hidden by its own mask is still reported, at opacity 0, so that it can go on
        // catching pointers.
        const float opacity = entry.mask && !entry.mask->ShowsGraphic() ? 0 : inherited.opacity;
        // The clip passed here comes from the nodes above; the node's own mask narrows it only for
        // its children.
        walk.visit({entry.graphic, opacity, clip, inherited.CatchesPointers() && !isHole});
    }

    if (entry.rectMask || entry.mask) {
        const Affine toScreen = walk.worldToScreen * entry.node->LocalToWorld();
        const Rect rect = entry.node->LocalRect();
        if (entry.rectMask) clip = clip.Intersection(toScreen.Bounds(entry.rectMask->Padding().Shrink(rect)));
        // Uses the upright box around the mask, so a rotated mask or a shaped one clips by its
        // bounds here. An inverted mask cannot be expressed as a smaller rectangle and leaves the
        // clip alone.
        if (entry.mask && !isHole) clip = clip.Intersection(toScreen.Bounds(rect));
        if (walk.screenPoint && !clip.Contains(*walk.screenPoint)) return;
        // Inside an inverted mask's box the children count as hidden, so the subtree is skipped.
        if (walk.screenPoint && isHole && toScreen.Bounds(rect).Contains(*walk.screenPoint)) return;
    }
    for (size_t child = index + 1; child < entry.end; child = entries[child].end) {
        VisitEntry(walk, child, inherited, clip);
    }
}

}  // namespace veltrix::engine
