/*
 * Watches two ends and lays an image between them while their distance is in range. LateUpdate
 * does the work only when an end has moved, decides whether the arc is connected, and calls
 * OnBreak when a connected arc is pulled too far. LightningArcUpdate answers that call with
 * particles prepared in Start.
 */
#include "board_view/effects/LightningArc.h"

#include "board_view/arrows/Polyline.h"

namespace veltrix::board_view {

namespace {

constexpr float kMinVisibleDistance = 1;

}  // namespace

void LightningArc::Awake() {
    if (!_settings.arcImage) _settings.arcImage = GetNode()->GetComponentInChildren<Graphic>(true);
}

void LightningArc::OnDisable() {
    // Forgetting the ends makes the next LateUpdate lay the arc out even if they have not moved.
    // Clearing the flag keeps a separation during the pause from counting as a break.
    _lastEnds.reset();
    _wasConnected = false;
}

void LightningArc::LateUpdate() {
    if (!_settings.endA || !_settings.endB || !_settings.arcImage) return;
    const Vec2 a = _settings.endA->LocalPosition();
    const Vec2 b = _settings.endB->LocalPosition();
    if (_lastEnds && IsSamePosition(a, _lastEnds->first) && IsSamePosition(b, _lastEnds->second)) return;
    _lastEnds = {a, b};

    const float distance = glm::distance(a, b);
    const bool isConnected = distance > kMinVisibleDistance && distance <= _settings.maxDist;
    // The exchange stores the new state and yields the old, so a break is reported once. With a
    // limit of 100, going from 95 to 101 breaks the arc, while going from 2 to 0.5 only hides it.
    if (std::exchange(_wasConnected, isConnected) && distance > _settings.maxDist) OnBreak();
    _settings.arcImage->SetEnabled(isConnected);
    // A hidden arc is not laid out, the plain one neither: it shows nothing, and the ends must move for it to show
    // again, which lays it out anew.
    if (isConnected) ShowArc(a, b);
}

void LightningArc::ShowArc(Vec2 a, Vec2 b) {
    Graphic& image = *_settings.arcImage;
    const float distance = glm::distance(a, b);
    image.GetNode()->SetAnchoredPosition((a + b) / 2.0f);
    image.GetNode()->SetSizeDelta({distance, _settings.railHeight});
    image.GetNode()->SetLocalRotation(AngleOf(b - a));

    // The material is cloned once, so that the values set below do not reach other users of the
    // original. Without a material the image is still laid out.
    if (!_runtime && image.GetMaterial()) {
        _runtime = image.GetMaterial()->Clone();
        image.SetMaterial(_runtime);
    }
    if (!_runtime) return;
    // The limits are passed far to near, so closeness raises the intensity. With 90 and 100, a
    // distance of 95 gives 0.5, and the default thicknesses then give 0.035.
    const float intensity = InverseLerp(_settings.maxDist, _settings.minDist, distance);
    _runtime->SetFloat("_Intensity", intensity);
    _runtime->SetFloat("_Thickness", Lerp(_settings.thickFar, _settings.thickNear, intensity));
}

void LightningArcUpdate::Start() {
    if (!_breakParticlesTemplate) return;
    for (Ref<Node>* particles : {&_particlesA, &_particlesB}) {
        *particles = _breakParticlesTemplate(GetNode()->Parent());
        (*particles)->SetActive(false);
    }
}

void LightningArcUpdate::OnBreak() {
    const auto burstAt = [this](Node& end, Node* particles) {
        if (particles) {
            particles->SetPosition(end.Position());
            particles->SetActive(true);
        }
        if (_hideEndpointsOnBreak) end.SetActive(false);
    };
    burstAt(*Settings().endA, _particlesA);
    burstAt(*Settings().endB, _particlesB);
}

}  // namespace veltrix::board_view
