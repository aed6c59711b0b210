/*
 * Keeps a list of the living cameras and converts points between world, viewport and target
 * pixels. WorldToPixel holds the geometry; the four point conversions apply it or its inverse, and
 * the viewport pair also divides or multiplies by PixelSize.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace veltrix::engine {
namespace {

constexpr float kMinSize = 1e-6f;

std::vector<Camera*> sCameras;

}  // namespace

Camera::Camera() {
    sCameras.push_back(this);
}

Camera::~Camera() {
    std::erase(sCameras, this);
}

std::span<Camera* const> Camera::All() {
    return sCameras;
}

// Goes by order of creation, so depth has no say in which camera is found.
Camera* Camera::Main() {
    for (Camera* camera : sCameras) {
        if (camera->IsActiveAndEnabled() && camera->ShowsScreen()) return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return _targetTexture ? _targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return _aspect > 0 ? _aspect : size.x / size.y;
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return WorldToScreenPoint(world) / PixelSize();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(viewport * PixelSize());
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToPixel().Point(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToPixel().Inverse().Point(screen);
}

Affine Camera::WorldToPixel() const {
    const Vec2 halfPixels = PixelSize() / 2.0f;
    // The floor on the size keeps the division below finite. With size 5 and a target of 800 by
    // 400, the half view is (10, 5) and the half target (400, 200), so a unit spans 40 pixels on
    // both axes.
    const Vec2 halfView = Vec2(Aspect(), 1) * std::max(_orthographicSize, kMinSize);
    return Affine::From(halfPixels, 0, halfPixels / halfView) *
           Affine::From(GetNode()->Position(), GetNode()->Rotation(), {1, 1}).Inverse();
}

void Camera::Render() {
    if (Graphics* graphics = Graphics::Current()) graphics->RenderNow(*this);
}

}  // namespace veltrix::engine
