#include "engine/particles/ParticleLooks.h"

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {
namespace {

constexpr float kPictureSize = 64;
constexpr int kSamplesPerSide = 3;
/// Shapes stop short of the picture's edge, where nothing would smooth them.
constexpr float kReach = 0.94f;
constexpr float kRingHole = 0.8f;

/// The point runs from -1 to 1 across the shape.
float Coverage(ParticleLook look, Vec2 point) {
    const float distance = glm::length(point);
    const Vec2 folded = glm::abs(point);
    switch (look) {
        case ParticleLook::Disc: return distance <= 1 ? 1 : 0;
        case ParticleLook::Glow: return SmoothStep(1, 0, distance) * Clamp01(1 - distance / 2);
        case ParticleLook::Square: return std::max(folded.x, folded.y) <= 1 ? 1 : 0;
        case ParticleLook::Ring: return distance <= 1 && distance >= kRingHole ? 1 : 0;
        case ParticleLook::Sparkle: return std::pow(folded.x, 0.6f) + std::pow(folded.y, 0.6f) <= 1 ? 1 : 0;
    }
    return 0;
}

Bitmap PaintLook(ParticleLook look, int width, int height) {
    Bitmap bitmap(width, height, {255, 255, 255, 0});
    const Vec2 size(width, height);
    // Every look is symmetric about both axes, so a quarter is painted and mirrored: a flash's glow is painted up to
    // 512 pixels square, nine samples a pixel, in the frame that first shows it.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        for (int x = 0; x < (width + 1) / 2; ++x) {
            float sum = 0;
            for (int sample = 0; sample < kSamplesPerSide * kSamplesPerSide; ++sample) {
                const Vec2 within =
                    (Vec2(sample % kSamplesPerSide, sample / kSamplesPerSide) + 0.5f) / Vec2(kSamplesPerSide);
                sum += Coverage(look, ((Vec2(x, y) + within) / size * 2.0f - 1.0f) / kReach);
            }
            const auto alpha = static_cast<uint8_t>(RoundToInt(255 * sum / (kSamplesPerSide * kSamplesPerSide)));
            for (const int row : {y, height - 1 - y}) {
                bitmap.At(x, row).a = alpha;
                bitmap.At(width - 1 - x, row).a = alpha;
            }
        }
    }
    return bitmap;
}

struct LookSprites {
    std::map<ParticleLook, SpritePtr> sprites;
};

}  // namespace

const SpritePtr& SpriteOf(ParticleLook look) {
    SpritePtr& sprite = Engine::State<LookSprites>().sprites[look];
    if (!sprite) {
        sprite = Sprite::CreateScalable(Vec2(kPictureSize),
                                        [look](int width, int height) { return PaintLook(look, width, height); });
    }
    return sprite;
}

}  // namespace veltrix::engine
