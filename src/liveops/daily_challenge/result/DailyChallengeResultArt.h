#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/graphics/Graphic.h"

// The result screens' drawn art: the rays behind the star, the star itself and the burst of the opening.
namespace veltrix::daily_challenge {

/// Evenly spaced rays from the middle of the rectangle, fading towards the rim and turning slowly.
class DailyChallengeRays final : public Graphic {
public:
    static constexpr int kRayCount = 14;

    static ui::Element Template();

    DailyChallengeRays() { SetRaycastTarget(false); }

private:
    void OnPopulateMesh(UiMesh& mesh) override;
};

/// A five-pointed star with rounded weight: a gold body and a lighter inner face.
class DailyChallengeStar final : public Graphic {
public:
    static ui::Element Template(float size);

    DailyChallengeStar() { SetRaycastTarget(false); }

private:
    void OnPopulateMesh(UiMesh& mesh) override;
};

/// Confetti that bursts from the top of the screen once per play.
class DailyChallengeBurst final : public Component {
public:
    static constexpr int kPieces = 28;
    static constexpr float kDuration = 1.6f;

    static ui::Element Template();

    void Play();

private:
    std::vector<Ref<Node>> _pieces;
    bool _built = false;
};

}  // namespace veltrix::daily_challenge
