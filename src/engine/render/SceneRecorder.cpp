/*
 * Turns the active cameras and drawables into draw commands for one target. Collect fills two
 * sorted lists, and the Record methods only read them, so they cover what was active at the last
 * Collect. Each starts a DrawList of its target's size and passes it to AddCamera, which clears,
 * lays the background and then walks the drawables.
 */
#include "engine/render/SceneRecorder.h"

#include "engine/base/Problems.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {
namespace {

DrawList StartList(Recording& recording, const Texture& target) {
    return {recording, target.Width(), target.Height(), static_cast<float>(Time::Now())};
}

}  // namespace

void SceneRecorder::Collect() {
    const auto isActive = [](const Component* component) { return component->IsActiveAndEnabled(); };

    _cameras.clear();
    std::ranges::copy_if(Camera::All(), std::back_inserter(_cameras), isActive);
    std::ranges::stable_sort(_cameras, {}, &Camera::Depth);

    _drawables.clear();
    std::ranges::copy_if(Drawable::All(), std::back_inserter(_drawables), isActive);
    // The layer outranks the order: (0, 5) draws before (1, -3). Equal pairs keep their order from
    // Drawable::All().
    std::ranges::stable_sort(_drawables, {}, [](const Drawable* drawable) {
        return std::pair(drawable->SortingLayer(), drawable->SortingOrder());
    });
}

void SceneRecorder::RecordScreen(Recording& recording, const RenderTexture& screen) const {
    DrawList list = StartList(recording, screen);
    list.Clear(Color::White());
    for (const Camera* camera : _cameras) {
        if (camera->ShowsScreen()) AddCamera(list, *camera);
    }
    // Drops the last camera's view, so that the overlay, drawn with a null camera, does not
    // inherit it.
    list.SetView({});
    AddDrawables(list, nullptr);
}

void SceneRecorder::RecordTexture(Recording& recording, const RenderTexture& target) const {
    DrawList list = StartList(recording, target);
    for (const Camera* camera : _cameras) {
        if (camera->TargetTexture().get() == &target) AddCamera(list, *camera);
    }
}

void SceneRecorder::RecordCamera(Recording& recording, const Camera& camera) const {
    // The camera must have a target texture here.
    DrawList list = StartList(recording, *camera.TargetTexture());
    AddCamera(list, camera);
}

void SceneRecorder::AddCamera(DrawList& list, const Camera& camera) const {
    if (camera.ClearMode() == CameraClear::Color) {
        // Without a target texture the alpha is forced to 1, so a background of alpha 0.3 still
        // covers the screen fully.
        list.Clear(camera.TargetTexture() ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1));
    }
    if (const MaterialPtr& background = camera.BackgroundMaterial()) {
        // The rectangle is given in pixels, so the camera's own view may only be set after it.
        list.SetView({});
        list.AddRect(Rect::FromMinMax({0, 0}, camera.PixelSize()), {.material = background.get()});
    }
    list.SetView(camera.WorldToPixel());
    AddDrawables(list, &camera);
}

void SceneRecorder::AddDrawables(DrawList& list, const Camera* camera) const {
    for (Drawable* drawable : _drawables) {
        if (!drawable->IsSeenBy(camera)) continue;
        list.SetTransform(drawable->GetNode()->LocalToWorld());
        Guarded([&] { drawable->Draw(list); });
        list.ResetState();
    }
}

}  // namespace veltrix::engine
