#pragma once

#include <optional>

#include "board/camera/CameraMoveSettings.h"
#include "board/input/GestureHandler.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace veltrix::board {

/// Pans and zooms the board's camera, by gestures while it is enabled and by script at any time. Positions are local
/// ones of the camera's node, whose parent is the board's space.
class CameraMoveController : public Component {
public:
    /// `rect` shows the camera's picture. The camera's present size becomes the default one.
    CameraMoveController(Camera& camera, Node& rect, GestureHandler& gestureHandler, CameraMoveSettings settings = {});

    /// Scales the zoom limits to the size of a cell, the closest zoom going in far enough for a cell to be a touch
    /// target on the picture's rectangle as it is now. Call it before `SetFieldLimits`.
    void ApplyDensityScale(float scale);
    /// The size is in board units.
    void SetFieldLimits(Vec2 fieldSize);

    /// Glides to the target unless `validationBounds` is wholly in view, and calls back after a short pause.
    Tween MoveTo(Vec2 target, const Rect& validationBounds, Action onComplete = {}, bool forceMove = false,
                 bool instantWhenNoMove = false);
    void AnimateToCenterAndZoomOut(Action onComplete = {});
    /// Glides back to the view that the last `AnimateToCenterAndZoomOut` left, unless the player has panned or zoomed
    /// since: a booster takes the whole board into view only for its own animation.
    void ReturnFromZoomOut();

    /// The view, shrunk by the inset on every side.
    Rect GetViewportRect(float inset = 0) const;
    float GetViewportAspect() const;
    /// Edges count.
    bool IsLocalPointVisible(Vec2 point, float inset = 0) const;
    /// Whether any of it is in view.
    bool IsBoundsVisible(const Rect& bounds, float inset = 0) const;

    /// From 0 at the default size to 1 when fully zoomed out.
    float ZoomRadiusFactor() const { return _zoomRadiusFactor; }
    float ZoomInMax() const { return _zoomInMax; }
    float ZoomOutMax() const { return _zoomOutMax; }
    float CurrentOrthoSize() const { return _camera->OrthographicSize(); }
    /// The camera's size as it was made, before any density scale: the view that a level starts from.
    float BaseDefaultOrthoSize() const { return _baseDefaultOrthographicSize; }
    /// The closest zoom, before any density scale.
    float BaseZoomInMax() const { return _settings.zoomInMax; }
    /// In board units, as the board last set it.
    Vec2 FieldSize() const { return _fieldSize; }
    /// One cell in board units: the density scale last applied.
    float CellSize() const { return _cellSize; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPan(Vec2 delta);
    void OnHold(Vec2 point);
    void OnZoom(float ratio);
    void OnZoomFinished();
    void OnRelease();

    Vec2 Position() const { return _camera->GetNode()->LocalPosition(); }
    /// Within the limits; gives how far it moved.
    Vec2 MoveBy(Vec2 offset);
    Vec2 Clamped(Vec2 position) const;
    void UpdateLimits();
    void ApplyLimits();
    void UpdateZoomRadiusFactor();
    void StopInertia();
    void StopGestures();
    Tween Settle(Action onComplete);

    Ref<Camera> _camera;
    Ref<Node> _rect;
    Ref<GestureHandler> _gestureHandler;
    CameraMoveSettings _settings;
    float _baseDefaultOrthographicSize;
    float _defaultOrthographicSize;
    float _zoomInMax;
    float _zoomOutMax;
    float _zoomRadiusFactor = 0;

    Vec2 _fieldSize{10, 13};
    float _cellSize = 1;
    /// How far beyond the field's edge the view may reach.
    float _extraLimit = 8;
    /// How far from the centre the camera may go.
    Vec2 _panRange{0, 0};

    bool _isDragging = false;
    bool _isZooming = false;
    bool _isInertiaActive = false;
    double _lastZoomTime = 0;
    double _lastPanTime = 0;
    Vec2 _velocity{0, 0};

    /// The player's view before a scripted zoom-out, until it is given back.
    struct View {
        Vec2 position;
        float size;
    };
    std::optional<View> _viewBeforeZoomOut;
};

}  // namespace veltrix::board
