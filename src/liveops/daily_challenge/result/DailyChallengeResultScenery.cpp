#include "liveops/daily_challenge/result/DailyChallengeResultScenery.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/ComponentExt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "themes/ThemeManager.h"

namespace veltrix::daily_challenge {

namespace {

constexpr float kRaysFadeDuration = animation::kWinScreenHidePause.Duration;
constexpr float kMinPreviewScale = 0.4f;
constexpr float kRaysAlphaThreshold = 0.01f;
constexpr auto kRaysColorKey = DailyThemeColorKey::win_screen_rays_color;

}  // namespace

void DailyChallengeResultScenery::Init() {
    if (_parts.content) _topScrollPosition = _parts.content->WorldRect().Max().y;
}

void DailyChallengeResultScenery::ShowRays(bool show, Sequence& sequence) {
    const Color raysColor = themes::ColorOf(kRaysColorKey);
    if (_parts.raysParent) _parts.raysParent->SetActive(show);
    if (show && _parts.raysGroup) {
        _parts.raysGroup->SetAlpha(0);
        sequence.Join(animation::WithEase(tween::Fade(_parts.raysGroup, raysColor.a, kRaysFadeDuration),
                                          animation::kWinScreenHidePause));
        // The group carries the colour's alpha; each ray's own alpha is the per-frame one, full while the star
        // stands still, so the colour's alpha is not applied twice.
        for (const auto& ray : _parts.rays) {
            if (ray) ray->SetColor(raysColor.WithAlpha(1));
        }
    }
}

void DailyChallengeResultScenery::PlaceRays() {
    if (_parts.progressBarRect) _raysParentStartY = _parts.progressBarRect->WorldRect().Center().y;
    core::DelayFrames(this, {this, &DailyChallengeResultScenery::ReanchorRays}, 2);
    core::DelayFrames(this, {this, &DailyChallengeResultScenery::ReanchorRays}, 3);
}

void DailyChallengeResultScenery::ReanchorRays() {
    if (!_parts.raysParent || !_parts.progressBarRect || !_parts.levelPreview) return;
    _parts.raysParent->SetPosition(_parts.progressBarRect->WorldRect().Center());
    _raysParentStartY = _parts.raysParent->Position().y;
}

void DailyChallengeResultScenery::ShowProgress(float progress) {
    if (!_parts.progressBar) return;
    // Filled along its length to the progress. A fill sized to (0, w x progress - w) puts the width's share into the
    // height and never shows how far the player got; our bar is a track with a value, with no size to work out.
    if (auto* bar = _parts.progressBar->GetComponent<Slider>()) bar->SetValue(std::clamp(progress, 0.0f, 1.0f));
}

void DailyChallengeResultScenery::LoadPreview(const DateTime& month) {
    auto* previews = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
    if (!previews || !_parts.levelPreviewImage) return;
    _previewMonth = month;
    previews->GetWinScreenLevelPreview(month, {this, [this](const std::shared_ptr<engine::Sprite>& sprite) {
                                                   _preview = sprite;
                                                   if (_parts.levelPreviewImage) {
                                                       _parts.levelPreviewImage->SetSprite(sprite);
                                                       // Without a picture the card stays blank.
                                                       _parts.levelPreviewImage->SetEnabled(sprite != nullptr);
                                                   }
                                               }});
}

void DailyChallengeResultScenery::OnDestroy() {
    if (!_preview) return;
    if (auto* previews = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>()) {
        previews->UnloadSprite(_previewMonth, _preview);
    }
    _preview = nullptr;
}

void DailyChallengeResultScenery::Update() {
    if (_parts.raysParent && !_parts.rays.empty() && _parts.rays.front()) {
        const float alpha = 1 - std::min(std::abs(_raysParentStartY - _parts.raysParent->Position().y), 1.0f);
        if (std::abs(alpha - _cachedRaysAlpha) > kRaysAlphaThreshold) {
            _cachedRaysAlpha = alpha;
            const Color first = _parts.rays.front()->GetColor();
            for (const auto& ray : _parts.rays) {
                if (ray) ray->SetColor(first.WithAlpha(alpha));
            }
        }
    }
    if (_parts.levelPreviewFrame && _parts.levelPreview) {
        const Rect frame = _parts.levelPreviewFrame->WorldRect();
        const float height = frame.height;
        const float scale = std::clamp(_topScrollPosition - frame.y + height / 3 - height, kMinPreviewScale, 1.0f);
        _parts.levelPreview->SetLocalScale({scale, scale});
    }
    // The rays follow the star up and down as the content scrolls.
    if (_parts.raysParent && _parts.progressBarRect) {
        const Vec2 position = _parts.raysParent->Position();
        _parts.raysParent->SetPosition({position.x, _parts.progressBarRect->WorldRect().Center().y});
    }
}

StarCorners DailyChallengeResultScenery::GetStarCorners() const {
    // The screen is drawn on a screen-space canvas: a camera's projection (the board's, in the game scene) would put
    // the star far off the calendar and give its mask a hole wider than the screen.
    if (!_parts.progressBarRect) return StarCorners{};
    const std::array<Vec2, 2> corners = DailyChallengeUiUtils::GetScreenCorners(*_parts.progressBarRect);
    return {corners[0], corners[1]};
}

}  // namespace veltrix::daily_challenge
