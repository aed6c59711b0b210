#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RawImage.h"

namespace veltrix::ui {

/// Shows a camera in a raw image, through a texture of the image's size.
class RawImageUtils : public Component {
public:
    /// The camera's root is switched on while it renders.
    RawImageUtils(RawImage* rawImage, Camera* targetCamera, Node* targetCameraRoot, float textureScaleFactor = 1)
        : _rawImage(rawImage),
          _targetCamera(targetCamera),
          _targetCameraRoot(targetCameraRoot),
          _textureScaleFactor(textureScaleFactor) {}

    virtual void RenderOneFrame();
    virtual void StartRender();
    /// Deactivates the image and the camera's root.
    virtual void StopRender();
    /// A second call replaces the pending stop.
    void RenderForSeconds(float seconds, bool isRealTime);

protected:
    /// Gives the camera a texture of the right size; false when that would be too small.
    virtual bool Initialize();

private:
    Routine StopAfter(float seconds, bool isRealTime);

    Ref<RawImage> _rawImage;
    Ref<Camera> _targetCamera;
    Ref<Node> _targetCameraRoot;
    float _textureScaleFactor;
};

}  // namespace veltrix::ui
