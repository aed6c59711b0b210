/*
 * Supplies the visual effects of the postcard screens: easing curves, a two-part themed
 * background, a particle burst drawn through its own camera into a texture, a progress ring and
 * helpers for a button's graphics. The background and the ring build their nodes in a static
 * Template, and Awake then finds the children by index, so the two must change together.
 * Initialize comes after Awake in both, since it uses what Awake found. The particle maker also
 * needs its image and reference node before it can render; its timed calls start a render and
 * leave a routine to stop it.
 */
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/particles/ParticleLooks.h"
#include "liveops/postcard/PostcardController.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::postcard {

// Takes the two inner handles of a curve that runs from (0, 0) to (1, 1). A handle lying exactly
// on its own corner gives no direction, so it is replaced by a flat one: (0, 0, 0.58, 1) becomes
// (1/3, 0, 0.58, 1).
Curve PostcardAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    const bool startAtCorner = x1 == 0 && y1 == 0;
    const bool endAtCorner = x2 == 1 && y2 == 1;
    // A side without weight reaches a third of the segment along its flat tangent.
    if (startAtCorner) return Curve::CubicBezier(1.0f / 3, 0, x2, y2);
    // The mirror case: the handle sits a third back from the end, so (0.42, 0, 1, 1) becomes
    // (0.42, 0, 2/3, 1).
    if (endAtCorner) return Curve::CubicBezier(x1, y1, 2.0f / 3, 1);
    return Curve::CubicBezier(x1, y1, x2, y2);
}

Curve PostcardAnimationUtils::CreateSpringCurve(float tension, float friction, int keyCount, float maxTime) {
    return ui::SpringCurve::CreateCurve(tension, friction, keyCount, maxTime);
}

const Curve& PostcardAnimationUtils::DefaultCurve() {
    // Built on the first call and shared from then on, which is why a reference can be returned.
    // The other named curves work the same way.
    static const Curve curve = CreateCurve(0.25f, 0.1f, 0.58f, 1);
    return curve;
}
const Curve& PostcardAnimationUtils::EaseOutCurve() {
    static const Curve curve = CreateCurve(0, 0, 0.58f, 1);
    return curve;
}
const Curve& PostcardAnimationUtils::EaseInCurve() {
    static const Curve curve = CreateCurve(0.42f, 0, 1, 1);
    return curve;
}
const Curve& PostcardAnimationUtils::SpringCurve() {
    static const Curve curve = CreateSpringCurve(381.47f, 20.17f, 120, 2);
    return curve;
}
const Curve& PostcardAnimationUtils::CustomFlyCurve() {
    // The negative first handle makes the value dip to about -0.1 before it rises, so whatever
    // uses this curve must accept values below 0.
    static const Curve curve = CreateCurve(0.6f, -0.5f, 0.85f, 1);
    return curve;
}
const Curve& PostcardAnimationUtils::ScaleCurve() {
    // The second handle lies above 1, so the value climbs to about 1.09 and then settles back to
    // 1. Clamping the result to 1 would remove the overshoot.
    static const Curve curve = CreateCurve(0.25f, 0.1f, 0.42f, 1.44f);
    return curve;
}

// Background.

ui::Element PostcardScreenBackgroundGradient::Template(const PostcardScreenBackgroundSettings& settings) {
    // Awake reads Top as child 0 and Bottom as child 1, so their order matters. Both are flexible
    // with no spacing, which lets them share the height without a gap.
    return ui::Column(
               {.spacing = 0, .stretch = true},
               ui::Fill(Color::White()).Name("Top").Flex().With<ui::UIGradient>(Color::White(), Color::White(), 0),
               ui::Fill(Color::White()).Name("Bottom").Flex().With<ui::UIGradient>(Color::White(), Color::White(), 0))
        .Name("Background")
        .Inset()
        .IgnoreInput()
        .With<PostcardScreenBackgroundGradient>(settings);
}

void PostcardScreenBackgroundGradient::Awake() {
    if (GetNode()->ChildCount() < 2) return;
    _gradientTop = GetNode()->Child(0)->GetComponent<ui::UIGradient>();
    _gradientBottom = GetNode()->Child(1)->GetComponent<ui::UIGradient>();
}

// May be called again for another event: the id and colours are replaced while the subscription is
// made once. With IsNeedSetColor off, the gradients keep the white from the Template.
void PostcardScreenBackgroundGradient::Initialize(uint32_t eventId) {
    _eventId = eventId;
    if (!_settings.IsNeedSetColor) return;
    PostcardController* controller = PostcardController::Instance();
    // The flag prevents a second handler, which would run SetColors twice for each theme change.
    // It stays false while there is no controller, so a later call can still subscribe.
    if (controller && !_subscribed) {
        controller->Themes().ThemeChanged.Subscribe({this, &PostcardScreenBackgroundGradient::SetColors});
        _subscribed = true;
    }
    SetColors();
}

void PostcardScreenBackgroundGradient::SetColors() {
    PostcardController* controller = PostcardController::Instance();
    if (!_gradientTop || !_gradientBottom || !controller) return;
    // With both fallbacks off, a colour the lookup does not find comes back empty and is drawn as
    // fully transparent, not in a substitute colour.
    const events_ui::ThemeLookup none{.globalFallback = false, .otherFallback = false};
    const Color side =
        controller->Themes().GetColor(_eventId, _settings.KeyColorSide, none).value_or(Color(0, 0, 0, 0));
    const Color center =
        controller->Themes().GetColor(_eventId, _settings.KeyColorCenter, none).value_or(Color(0, 0, 0, 0));
    // Each runs from its first colour at the top to its second at the foot, so both meet in the centre colour.
    _gradientTop->color1 = side;
    _gradientTop->color2 = center;
    _gradientBottom->color1 = center;
    _gradientBottom->color2 = side;
    _gradientTop->ManualUpdate();
    _gradientBottom->ManualUpdate();
}

void PostcardScreenBackgroundGradient::OnDestroy() {
    // The handler holds a pointer to this component, so it has to be removed before the component
    // goes. The controller may already be gone by then, hence the test.
    if (PostcardController* controller = PostcardController::Instance(); controller && _subscribed) {
        controller->Themes().ThemeChanged.UnsubscribeAll(this);
    }
}

// Particles.

namespace {

// Shared by the camera's mask and the particle nodes. A node left on another layer would not be
// drawn by this camera.
constexpr int kParticlesLayer = 30;

// One burst at time 0 that does not loop. Landscape gets 90 faster particles and portrait 70
// slower ones. The duration and the longest lifetime also decide how long
// RenderForSecondsFromParticles keeps rendering.
ParticleSettings Burst(const PostcardParticleMakerSettings& settings, bool landscape) {
    ParticleSettings burst;
    burst.duration = 1.2f;
    burst.loop = false;
    burst.useRealTime = true;
    burst.lifetime = {1.4f, 2.2f};
    burst.speed = landscape ? FloatRange{6, 11} : FloatRange{5, 9};
    burst.size = {0.25f, 0.5f};
    burst.rotation = {0, 360};
    burst.spin = {-360, 360};
    burst.velocity = {0, -6};
    burst.bursts = {ParticleBurst{.count = landscape ? 90 : 70, .time = 0}};
    // An empty colour list in the settings selects the built-in palette, so the burst has colours
    // either way.
    burst.palette = settings.Colors.empty()
                        ? std::vector<Color>{Color::Hex(0xFF5A7A), Color::Hex(0xFFC93C), Color::Hex(0x4BC3FF),
                                             Color::Hex(0x7CE38B), Color::Hex(0xB98CFF)}
                        : settings.Colors;
    return burst;
}

}  // namespace

ui::Element PostcardParticleMaker::Template(const PostcardParticleMakerSettings& settings, bool isNew) {
    return ui::Element(isNew ? "PostcardParticleMakerNew" : "PostcardParticleMaker")
        .Size(0, 0)
        .With<PostcardParticleMaker>(settings, isNew);
}

// Builds the camera under a root that starts inactive, so nothing renders until StartRender
// switches it on.
void PostcardParticleMaker::Awake() {
    Node* root = Node::Create("CameraRoot", GetNode());
    root->SetLayer(kParticlesLayer);
    _targetCameraRoot = root;
    _targetCamera = root->AddComponent<Camera>();
    _targetCamera->SetOrthographicSize(5);
    _targetCamera->SetCullingMask(LayerMask(1) << kParticlesLayer);
    root->SetActive(false);
    // The older variant has one portrait burst and can build it now. The new one waits for
    // SetupRawImageAndReferenceRect and picks its burst by the orientation at that moment.
    if (!_isNew) MakeParticles();
}

void PostcardParticleMaker::MakeParticles() {
    // Removes the previous burst first, since a second call would otherwise leave two systems
    // under the same camera.
    if (_particleSystemInstance) Destroy(_particleSystemInstance->GetNode());
    const bool landscape = _isNew && core::ScreenUtils::IsLandscape();
    Node* node = Node::Create(landscape ? "Landscape" : "Portrait", _targetCameraRoot);
    node->SetLayer(kParticlesLayer);
    node->SetLocalPosition({0, 1.5f});
    // The burst is drawn for the camera's fixed orthographic size, so it needs no scale set from the camera.
    _particleSystemInstance = node->AddComponent<ParticleSystem>(Burst(_settings, landscape));
}

// Has to run before the first render, because Initialize refuses to work without both nodes. It
// also has to follow Awake, which creates the root that the new variant's burst is attached to.
void PostcardParticleMaker::SetupRawImageAndReferenceRect(RawImage* rawImage, Node* reference) {
    _rawImage = rawImage;
    _referenceRect = reference;
    if (_isNew) MakeParticles();
}

// Prepares the texture for the reference node's current size and returns false if nothing can be
// drawn. StartRender calls it each time, so a changed layout is picked up on the next render.
bool PostcardParticleMaker::Initialize() {
    // A zero factor would divide by zero below and a negative one would give a negative size.
    if (_settings.TextureFactor <= 0 || !_rawImage || !_referenceRect || !_targetCamera) return false;
    Vec2 size = _referenceRect->Size();
    // On tablets the older variant draws into a square with the longer side, so 300 by 400 becomes
    // 400 by 400. On other devices it leaves the image's own size alone.
    if (!_isNew && core::ScreenUtils::IsTablet()) {
        const float side = std::max(size.x, size.y);
        size = {side, side};
        _rawImage->GetNode()->SetSize(size);
    } else if (_isNew) {
        _rawImage->GetNode()->SetSize(size);
    }
    // The factor lowers the resolution: 400 by 300 with a factor of 2 gives a texture of 200 by
    // 150. The fraction is cut off, and a result under 4 pixels on either side is refused, as for
    // a node not laid out yet.
    const int width = int(size.x / _settings.TextureFactor);
    const int height = int(size.y / _settings.TextureFactor);
    if (width < 4 || height < 4) return false;
    // The texture is kept while its size still matches. A new one must be given to both the camera
    // and the image, or the image would go on showing the old one.
    if (!_texture || _texture->Width() != width || _texture->Height() != height) {
        _texture = RenderTexture::Create(width, height);
        _targetCamera->SetTargetTexture(_texture);
        _rawImage->SetTexture(_texture);
    }
    _targetCamera->SetClearMode(CameraClear::Color);
    // Clearing to zero alpha leaves the texture transparent wherever there is no particle, so the
    // screen behind the image stays visible.
    _targetCamera->SetBackgroundColor(_targetCamera->BackgroundColor().WithAlpha(0));
    return true;
}

void PostcardParticleMaker::StartRender() {
    // A burst dropped by a rotation is made again for the orientation now.
    if (_isNew && !_particleSystemInstance && _targetCameraRoot) MakeParticles();
    // Leaves before anything is switched on, so a failed setup does not show an image without a
    // texture.
    if (!Initialize()) return;
    _rawImage->GetNode()->SetActive(true);
    _targetCameraRoot->SetActive(true);
    if (_particleSystemInstance) _particleSystemInstance->Play();
    // Draws at once, so the texture has fresh content before the image is next shown and
    // RenderOneFrame gets its picture before it stops.
    _targetCamera->Render();
}

void PostcardParticleMaker::StopRender() {
    if (_rawImage) _rawImage->GetNode()->SetActive(false);
    if (_targetCameraRoot) _targetCameraRoot->SetActive(false);
}

void PostcardParticleMaker::RenderOneFrame() {
    StartRender();
    StopRender();
}

namespace {

// Waits in real or in game time as asked. The maker is tested after the wait, because it may have
// gone in the meantime.
Routine StopAfter(Ref<PostcardParticleMaker> maker, float seconds, bool isRealtime) {
    co_await (isRealtime ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
    if (maker) maker->StopRender();
}

}  // namespace

void PostcardParticleMaker::RenderForSeconds(float seconds, bool isRealtime) {
    StartRender();
    // Cancels the stop left by an earlier call, which would otherwise cut the new render short.
    // After a 3-second call, a second one made at 2 seconds would end after only 1.
    _stopRoutine.Stop();
    _stopRoutine = StartRoutine(StopAfter(this, seconds, isRealtime));
}

void PostcardParticleMaker::RenderForSecondsFromParticles(bool isRealtime) {
    // The burst has to exist before its settings are read. Otherwise a new maker whose burst was
    // dropped by a rotation would get a time of 0.
    if (_isNew && !_particleSystemInstance && _targetCameraRoot) MakeParticles();
    const ParticleSettings* settings = _particleSystemInstance ? &_particleSystemInstance->Settings() : nullptr;
    // The last particle may be born at the end of the duration and live for the longest lifetime,
    // so Burst's values give 1.2 + 2.2 = 3.4 seconds.
    RenderForSeconds(settings ? settings->duration + settings->lifetime.max : 0, isRealtime);
}

// Only drops the burst; the replacement is left to the next start. The older variant uses the same
// burst in both orientations and ignores the call.
void PostcardParticleMaker::OnOrientationChanged() {
    if (!_isNew || !_particleSystemInstance) return;
    Destroy(_particleSystemInstance->GetNode());
    _particleSystemInstance = nullptr;
}

bool PostcardParticleMaker::IsRendering() const {
    return _targetCameraRoot && _targetCameraRoot->IsActiveSelf();
}

void PostcardParticleMaker::OnDestroy() {
    _stopRoutine.Stop();
}

// Progress ring.

ui::Element PostcardLevelProgressBar::Template(float diameter) {
    // The holder fills the ring and the small circle sits at its foot, shifted by 3.5, half its
    // diameter of 7. Turning the holder therefore carries the dot along the ring.
    const auto dot = [](const char* name) {
        return ui::Element(name).Inset().IgnoreInput().Add(
            ui::Circle(7, Color::White()).At(Align::Bottom, {0, -3.5f}).IgnoreInput());
    };
    return ui::Box(ui::Circle(diameter, Color::White()).Name("Background").IgnoreInput(),
                   ui::Circle(diameter, Color::White()).Name("LoadingBar").IgnoreInput(), dot("DotStatic"),
                   dot("DotDynamic"))
        .Name("ProgressBar")
        .Size(diameter)
        .With<PostcardLevelProgressBar>();
}

void PostcardLevelProgressBar::Awake() {
    Node* node = GetNode();
    // The four children are read in the order the Template adds them. With fewer, the members stay
    // unset, which the other methods test for.
    if (node->ChildCount() < 4) return;
    _background = node->Child(0)->GetComponent<Image>();
    _loadingBar = node->Child(1)->GetComponent<Image>();
    _dotStatic = node->Child(2);
    _dotDynamic = node->Child(3);
    if (_loadingBar) _loadingBar->SetFill({.method = FillMethod::Radial, .amount = 0, .origin = FillOrigin::Bottom});
}

// Must run before SetProgress, which measures the moving dot's angle from the start angle set
// here. Direction and origin are read from the bar, so the dots follow its fill settings.
void PostcardLevelProgressBar::Initialize() {
    if (_loadingBar) {
        _isClockwise = _loadingBar->Fill().clockwise;
        _origin = int(_loadingBar->Fill().origin);
    }
    _startAngle = float(_origin) * 90 + 180;
    if (_dotStatic) _dotStatic->SetLocalRotation(_startAngle);
    if (_dotDynamic) _dotDynamic->SetLocalRotation(_startAngle);
}

// Only values within 0.0001 of 1 count as complete: 0.99995 passes through unchanged, while others
// above the limit are held there. Bar and dot both use the adjusted value, so they stay together.
void PostcardLevelProgressBar::SetProgress(float value) {
    // Short of completion the ring never closes.
    const float shown = std::abs(value - 1) > 0.0001f && value > kVisualProgressLimit ? kVisualProgressLimit : value;
    if (_loadingBar) _loadingBar->SetFillAmount(shown);
    if (_dotDynamic) _dotDynamic->SetLocalRotation(GetAngle(shown));
}

float PostcardLevelProgressBar::ShownProgress() const {
    return _loadingBar ? _loadingBar->FillAmount() : 0;
}

float PostcardLevelProgressBar::GetAngle(float amount) const {
    // From a start angle of 180, a quarter of progress gives 180 - 90 = 90 clockwise and 180 + 90
    // = 270 the other way.
    return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
}

// The front colour covers the bar and both dots, so the dots blend in as its rounded ends. The
// dots' holders have no graphic of their own, hence the search through their children.
void PostcardLevelProgressBar::SetColor(Color color, bool isFront) {
    if (!isFront) {
        if (_background) _background->SetColor(color);
        return;
    }
    if (_loadingBar) _loadingBar->SetColor(color);
    for (Node* dot : {_dotDynamic.Get(), _dotStatic.Get()}) {
        if (!dot) continue;
        for (Graphic* graphic : dot->GetComponentsInChildren<Graphic>(true)) graphic->SetColor(color);
    }
}

// Button.

namespace {

// Appends without looking for duplicates, so a graphic passed twice is listed twice. Entries
// already in the list are kept.
void Concat(std::vector<Ref<Graphic>>& list, const std::vector<Graphic*>& added) {
    for (Graphic* graphic : added) list.emplace_back(graphic);
}

}  // namespace

void PostcardMultiGraphicButton::AddGraphics(const std::vector<Graphic*>& added) {
    Concat(graphics, added);
}

void PostcardMultiGraphicButton::AddInverseGraphics(const std::vector<Graphic*>& added) {
    Concat(flippedAlphaGraphics, added);
}

}  // namespace veltrix::postcard
