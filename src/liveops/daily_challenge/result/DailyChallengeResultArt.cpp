/*
 * Draws the result screens' art without image files: the rays and the star are triangle fans
 * worked out from their node's size and pivot whenever their mesh is populated, and the confetti
 * is a set of small tinted boxes moved by tweens. The star is one outline filled twice, a body and
 * a smaller, lighter face. The burst builds its pieces on the first Play and reuses them on later
 * ones.
 */
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"

#include <array>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/UiMesh.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "themes/Themed.h"

namespace veltrix::daily_challenge {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRaysStrength = 0.9f;
// A full turn takes 60 seconds.
constexpr float kRaysDegreesPerSecond = -6;
// The notches' distance from the centre as a share of the tips': a star of size 52 has tips at 26
// and notches at 12.48.
constexpr float kStarInnerRatio = 0.48f;
constexpr float kStarFaceRatio = 0.62f;

Vec2 Polar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// A star's outline, point up, as ten vertices round its centre.
std::array<Vec2, 10> StarOutline(Vec2 center, float outer) {
    std::array<Vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees, straight up, and goes on in steps of 36; even vertices are tips,
        // odd ones notches.
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        points[i] = center + Polar(i % 2 == 0 ? outer : outer * kStarInnerRatio, angle);
    }
    return points;
}

void FillStar(UiMesh& mesh, Vec2 center, float outer, Color color) {
    const uint32_t hub = mesh.AddVertex({center, {0, 0}, color});
    const auto outline = StarOutline(center, outer);
    std::array<uint32_t, 10> ids{};
    for (int i = 0; i < 10; ++i) ids[i] = mesh.AddVertex({outline[i], {0, 0}, color});
    // The modulo closes the outline: the last triangle joins vertex 9 to vertex 0.
    for (int i = 0; i < 10; ++i) mesh.AddTriangle(hub, ids[i], ids[(i + 1) % 10]);
}

}  // namespace

ui::Element DailyChallengeRays::Template() {
    return ui::Element("Fan")
        .With<DailyChallengeRays>()
        .With<DailyChallengeRotatingScript>()
        .Set<DailyChallengeRotatingScript>(
            [](DailyChallengeRotatingScript& turn) { turn._degreePerSecond = kRaysDegreesPerSecond; });
}

void DailyChallengeRays::OnPopulateMesh(UiMesh& mesh) {
    // The centre relative to the pivot, where the mesh has its origin: a middle pivot gives (0,
    // 0), a pivot of (0, 0) on a 52 square gives (26, 26).
    const Vec2 hub = (0.5f - GetNode()->Pivot()) * GetNode()->Size();
    const float radius = std::max(GetNode()->Width(), GetNode()->Height()) / 2;
    // The alpha that the scenery sets on the rays arrives here, so a moving star dims the mesh.
    const Color lit = GetColor().WithAlpha(Alpha() * kRaysStrength);
    const uint32_t center = mesh.AddVertex({hub, {0, 0}, lit});
    for (int ray = 0; ray < kRayCount; ++ray) {
        const float from = 2 * kPi * static_cast<float>(ray) / kRayCount;
        // Each ray lights half of its share of the circle: with 14 rays the share is about 25.7
        // degrees, of which 12.9 are lit and the rest is a gap.
        const float to = from + kPi / kRayCount;
        // The rim has no alpha, so blending across the triangle makes the fade.
        const uint32_t a = mesh.AddVertex({hub + Polar(radius, from), {0, 0}, lit.WithAlpha(0)});
        const uint32_t b = mesh.AddVertex({hub + Polar(radius, to), {0, 0}, lit.WithAlpha(0)});
        mesh.AddTriangle(center, a, b);
    }
}

ui::Element DailyChallengeStar::Template(float size) {
    return ui::Element("Star").Size(size).With<DailyChallengeStar>().Tint(ui::Themed("dc_result_star"));
}

void DailyChallengeStar::OnPopulateMesh(UiMesh& mesh) {
    const Vec2 center = (0.5f - GetNode()->Pivot()) * GetNode()->Size();
    const float outer = std::min(GetNode()->Width(), GetNode()->Height()) / 2;
    const Color body = GetColor();
    FillStar(mesh, center, outer, body);
    // Channels are capped at 1: a blue of 0.9 stays at 1 instead of reaching 1.2. The alpha is the
    // body's.
    const Color face =
        Color(std::min(body.r + 0.18f, 1.0f), std::min(body.g + 0.18f, 1.0f), std::min(body.b + 0.3f, 1.0f), body.a);
    // Added after the body so that it lies on top, and raised a little: 1.04 for an outer radius
    // of 26.
    FillStar(mesh, center + Vec2(0, outer * 0.04f), outer * kStarFaceRatio, face);
}

ui::Element DailyChallengeBurst::Template() {
    return ui::Element("Burst").Size(0).At(Align::Top, {0, -120}).IgnoreInput().With<DailyChallengeBurst>();
}

// May be called again: every surviving piece goes back to the middle, fully visible, and starts
// anew.
void DailyChallengeBurst::Play() {
    static constexpr std::array<std::string_view, 4> kColors = {"dc_result_confetti_1", "dc_result_confetti_2",
                                                                "dc_result_confetti_3", "dc_result_confetti_4"};
    if (!_built) {
        _built = true;
        for (int i = 0; i < kPieces; ++i) {
            const float width = i % 3 == 0 ? 8.0f : 14.0f;
            Node* piece = ui::Element("Piece")
                              .Size(width, 6)
                              .Background({.color = ui::Themed(std::string(kColors[i % kColors.size()])), .radius = 2})
                              .Build(GetNode());
            _pieces.emplace_back(piece);
        }
    }
    // The same scatter every time, so that a screenshot shows it where it was.
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = _pieces[i].Get();
        // The pieces are held by reference and may be gone by a later play.
        if (!piece) continue;
        const float angle = kPi * (0.1f + 0.8f * static_cast<float>((i * 7) % kPieces) / kPieces);
        // Between 160 and 320 in steps of 16: piece 1 gives 37 % 11 = 4, so 224.
        const float reach = 160.0f + static_cast<float>((i * 37) % 11) * 16.0f;
        // The negated angle throws the pieces downwards. Piece 0, at 18 degrees and a reach of
        // 160, ends near (152, -109).
        const Vec2 end = Polar(reach, -angle) + Vec2(0, -60);
        piece->SetAnchoredPosition({0, 0});
        piece->SetLocalRotation(static_cast<float>(i * 29 % 180));
        // Tweens left from an earlier play would pull the piece along with the new ones.
        tween::Kill(piece);
        tween::AnchorPos(piece, end, kDuration).SetEase(Ease::OutCubic).SetLink(piece);
        tween::Rotate(piece, static_cast<float>(i * 53 % 360) + 360, kDuration).SetLink(piece);
        if (auto* group = piece->GetOrAddComponent<CanvasGroup>()) {
            group->SetAlpha(1);
            // Waits 0.96 s and fades for 0.64 s, so it ends together with the flight at 1.6 s.
            tween::Fade(group, 0, kDuration * 0.4f).SetDelay(kDuration * 0.6f).SetLink(piece);
        }
    }
}

}  // namespace veltrix::daily_challenge
