#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "themes/components/ThemedComponent.h"
#include "ui/framework/effects/gradients/UIGradient.h"

// Small moving and themed pieces of the daily challenge's screens, and the corners that carry a flying object from
// one screen's element to another screen.
namespace veltrix::daily_challenge {

class DailyChallengeCircleMeshEffect;

/// Slides in from `_offset` above its place on its first frame, on unscaled time.
class DailyChallengeMovingObject final : public Component {
public:
    float _delay = 0.3f;
    float _time = 1;
    float _offset = 300;
    Easing _curve{Ease::OutBack};

    const Tween& Movement() const { return _sequence; }

protected:
    void Start() override;

private:
    Tween _sequence;
};

/// Turns at `_degreePerSecond` without end while enabled, and goes on from where it stopped.
class DailyChallengeRotatingScript final : public Component {
public:
    float _degreePerSecond = 90;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween _sequence;
};

/// Colours a gradient effect from two theme colours, and again whenever the theme changes.
class DailyThemedGradient : public Component {
public:
    /// The key names that a template may choose from: the common colours, then the daily challenge's.
    static std::vector<std::string> GetOptions();

    void Init();
    virtual void Apply();
    virtual void SelectItem();

    ui::UIGradient* UIGradient() const { return _uiGradient; }
    const std::string& Key1() const { return _key1; }
    const std::string& Key2() const { return _key2; }

    Ref<ui::UIGradient> _uiGradient;
    std::string _key1;
    std::string _key2;

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    bool _isInited = false;
};

/// Colours a circle glow's top and bottom from two theme colours.
class DailyThemedMeshEffectColor : public themes::ThemedComponent {
public:
    virtual void SelectItem();

    Ref<DailyChallengeCircleMeshEffect> MeshEffect;
    std::string ColorKeyTop;
    std::string ColorKeyBottom;

protected:
    void OnApply() override;
    void OnInitialize() override;
};

/// Carries a rectangle over to another canvas through viewport fractions.
struct DailyChallengeUiUtils {
    /// The bottom left and top right corners in viewport fractions, x mirrored in Arabic; zeros without a camera.
    static std::array<Vec2, 2> GetRectCorners(const Node& rect, const Camera* camera, bool isArabic);
    /// The same fractions for a rectangle on a screen-space canvas, which no camera draws: through the canvas to
    /// the screen. Zeros before the screen has a size.
    static std::array<Vec2, 2> GetScreenCorners(const Node& rect);
    /// The centre from the canvas's centre and the size, positive whichever way the corners run.
    static void SetRectByCorners(Vec2 corner0, Vec2 corner1, Vec2& position, Vec2& size, Vec2 canvasSize);
};

}  // namespace veltrix::daily_challenge
