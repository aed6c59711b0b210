#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"

namespace veltrix::engine {
class Image;
class Sprite;
}  // namespace veltrix::engine

namespace veltrix::daily_challenge {

/// What the result screens draw around the strip: the level's picture, which shrinks as the content scrolls up, and
/// the star on its progress bar with the rays behind it, which follow the star and fade while it moves.
class DailyChallengeResultScenery final : public Component {
public:
    /// What the screen's template fills.
    struct Parts {
        /// Its top is where the content starts before any scroll.
        Ref<Node> content;
        Ref<Node> progressBar;
        Ref<Node> progressBarRect;
        Ref<Node> levelPreviewFrame;
        Ref<Node> levelPreview;
        Ref<Image> levelPreviewImage;
        Ref<Node> raysParent;
        Ref<CanvasGroup> raysGroup;
        std::vector<Ref<Graphic>> rays;
    };

    Parts& GetParts() { return _parts; }
    const Image* LevelPreviewImage() const { return _parts.levelPreviewImage.Get(); }
    /// Bottom-left then top-right, in viewport fractions of the main camera; zero without one.
    StarCorners GetStarCorners() const;

    /// Measures where the content starts.
    void Init();
    /// The rays come on with the show sequence when `show` is set.
    void ShowRays(bool show, Sequence& sequence);
    /// The rays take the star's place, which the layout gives two frames on.
    void PlaceRays();
    /// The hide fades the rays with the rest.
    CanvasGroup* RaysGroup() const { return _parts.raysGroup.Get(); }
    void ShowProgress(float progress);
    /// The month's picture of the level; without one the card stays blank.
    void LoadPreview(const DateTime& month);

private:
    void Update() override;
    void OnDestroy() override;

    void ReanchorRays();

    Parts _parts;
    std::shared_ptr<engine::Sprite> _preview;
    DateTime _previewMonth;
    float _cachedRaysAlpha = 0;
    float _raysParentStartY = 0;
    float _topScrollPosition = 0;
};

}  // namespace veltrix::daily_challenge
