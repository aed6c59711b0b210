#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "liveops/events_ui/common/CommonEventScreenFader.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/buttons/MultiGraphicsButton.h"

namespace veltrix::postcard {

/// The curve builders of the postcard screens, and the curves that they share.
class PostcardAnimationUtils {
public:
    /// The cubic Bézier timing curve; a control point at its key's own corner takes the unweighted third instead.
    static Curve CreateCurve(float x1, float y1, float x2, float y2);
    static Curve CreateCurve(const Vec4& points) { return CreateCurve(points.x, points.y, points.z, points.w); }
    /// The step response of an under-damped spring, over times 0 to 1. Named apart from the Bézier builder: with
    /// four plain numbers an overload would be chosen by the literals' types.
    static Curve CreateSpringCurve(float tension, float friction, int keyCount, float maxTime);

    static const Curve& DefaultCurve();
    static const Curve& EaseOutCurve();
    static const Curve& EaseInCurve();
    static const Curve& SpringCurve();
    static const Curve& CustomFlyCurve();
    static const Curve& ScaleCurve();
};

/// The screen's cover: the framework's fader.
using PostcardEventScreenFader = events_ui::CommonEventScreenFader;

/// The themed background: two gradients meeting in the middle, the side colour at the edges.
class PostcardScreenBackgroundGradient final : public Component {
public:
    static ui::Element Template(const PostcardScreenBackgroundSettings& settings);

    explicit PostcardScreenBackgroundGradient(PostcardScreenBackgroundSettings settings)
        : _settings(std::move(settings)) {}

    void Initialize(uint32_t eventId);
    void SetColors();

private:
    void Awake() override;
    void OnDestroy() override;

    PostcardScreenBackgroundSettings _settings;
    Ref<ui::UIGradient> _gradientTop;
    Ref<ui::UIGradient> _gradientBottom;
    uint32_t _eventId = 0;
    bool _subscribed = false;
};

/// A particle burst drawn inside the UI: a camera of its own renders the particles into a texture that a raw image
/// shows. The new maker picks a portrait or a landscape burst; the old one has one burst and squares its texture on
/// tablets.
class PostcardParticleMaker : public Component {
public:
    static ui::Element Template(const PostcardParticleMakerSettings& settings, bool isNew);

    PostcardParticleMaker(PostcardParticleMakerSettings settings, bool isNew)
        : _settings(std::move(settings)), _isNew(isNew) {}

    void SetupRawImageAndReferenceRect(RawImage* rawImage, Node* reference);
    bool Initialize();
    void StartRender();
    void StopRender();
    void RenderOneFrame();
    void RenderForSeconds(float seconds, bool isRealtime);
    void RenderForSecondsFromParticles(bool isRealtime);
    /// The new maker drops its burst; the next render makes one for the orientation then.
    void OnOrientationChanged();

    bool IsRendering() const;
    ParticleSystem* ParticleInstance() const { return _particleSystemInstance; }
    const RenderTexturePtr& Texture() const { return _texture; }

private:
    void Awake() override;
    void OnDestroy() override;
    void MakeParticles();

    PostcardParticleMakerSettings _settings;
    bool _isNew;
    Ref<RawImage> _rawImage;
    Ref<Node> _referenceRect;
    Ref<Camera> _targetCamera;
    Ref<Node> _targetCameraRoot;
    Ref<ParticleSystem> _particleSystemInstance;
    RenderTexturePtr _texture;
    RoutineHandle _stopRoutine;
};

/// The ring of a level's progress around its tile.
class PostcardLevelProgressBar final : public Component {
public:
    static constexpr float kVisualProgressLimit = 0.975f;

    static ui::Element Template(float diameter);

    void Initialize();
    void SetProgress(float value);
    float GetAngle(float amount) const;
    void SetColor(Color color, bool isFront);
    void SetActive(bool isActive) { GetNode()->SetActive(isActive); }

    float ShownProgress() const;
    float StartAngle() const { return _startAngle; }
    Node* DynamicDot() const { return _dotDynamic; }

private:
    void Awake() override;

    Ref<Image> _background;
    Ref<Image> _loadingBar;
    Ref<Node> _dotStatic;
    Ref<Node> _dotDynamic;
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 180;
};

/// A multi-graphic button whose two lists can grow at run time.
class PostcardMultiGraphicButton final : public kit::MultiGraphicsButton {
public:
    void AddGraphics(const std::vector<Graphic*>& graphics);
    void AddInverseGraphics(const std::vector<Graphic*>& graphics);
};

}  // namespace veltrix::postcard
