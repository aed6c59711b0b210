#include "liveops/map/common/MapCommonUi.h"

#include "engine/tween/Tweens.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"

namespace veltrix::map {

namespace tween = engine::tween;
using engine::Keyframe;
using engine::WeightedMode;

engine::Curve MapAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    const bool startsFlat = x1 == 0 && y1 == 0;
    const bool endsFlat = x2 == 1 && y2 == 1;
    // Both ends at their corners is a straight line, where the slopes below would be 0 / 0.
    if (startsFlat && endsFlat) return engine::Curve::Linear({{0, 0}, {1, 1}});
    if (startsFlat) {
        return engine::Curve({Keyframe{.time = 0, .value = 0}, Keyframe{.time = 1,
                                                                        .value = 1,
                                                                        .inTangent = (1 - y2) / (1 - x2),
                                                                        .inWeight = 1 - x2,
                                                                        .weightedMode = WeightedMode::In}});
    }
    if (endsFlat) {
        return engine::Curve(
            {Keyframe{.time = 0, .value = 0, .outTangent = y1 / x1, .outWeight = x1, .weightedMode = WeightedMode::Out},
             Keyframe{.time = 1, .value = 1}});
    }
    return engine::Curve(
        {Keyframe{.time = 0, .value = 0, .outTangent = y1 / x1, .outWeight = x1, .weightedMode = WeightedMode::Out},
         Keyframe{.time = 1,
                  .value = 1,
                  .inTangent = (1 - y2) / (1 - x2),
                  .inWeight = 1 - x2,
                  .weightedMode = WeightedMode::In}});
}

// Fader

void MapEventScreenFader::Bind(Node* fadeObj, engine::Graphic* fadeGraphic) {
    _fadeObj = fadeObj;
    _fadeGraphic = fadeGraphic;
}

void MapEventScreenFader::PrepareCurves() {
    _hideEase = MapAnimationUtils::CreateCurve(_hideFadeEase);
    _showEase = MapAnimationUtils::CreateCurve(_showFadeEase);
}

void MapEventScreenFader::PrepareToHide(bool useFader) {
    PrepareCurves();
    if (useFader) _fadeGraphic->SetAlpha(1);
    _fadeObj->SetActive(useFader);
}

void MapEventScreenFader::LaunchHide(Action onDone) {
    _tween.Kill();
    PrepareToHide(true);
    Fade(0, _hideFadeDuration, _hideEase, true, std::move(onDone));
}

void MapEventScreenFader::LaunchShow(Action onDone) {
    _tween.Kill();
    _fadeGraphic->SetAlpha(0);
    _fadeObj->SetActive(true);
    Fade(1, _showFadeDuration, _showEase, false, std::move(onDone));
}

void MapEventScreenFader::Fade(float to, float duration, const engine::Curve& ease, bool deactivate, Action onDone) {
    _tween = tween::Fade(_fadeGraphic, to, duration)
                 .SetEase(engine::Easing(ease))
                 .OnComplete({this, [this, deactivate, onDone] {
                                  _tween = {};
                                  if (deactivate) _fadeObj->SetActive(false);
                                  onDone();
                              }});
}

void MapEventScreenFader::OnDestroy() {
    _tween.Kill();
    _tween = {};
}

// Top cover

void MapEventScreenTopCover::Bind(Node* coverRt, ui::SafeAreaContent* safeArea, float constSize) {
    _coverRt = coverRt;
    _safeArea = safeArea;
    _constSize = constSize;
}

void MapEventScreenTopCover::ConfigureCoverSize() {
    const float inset = _safeArea ? _safeArea->TopSafeAreaSize() : 0;
    _coverRt->SetHeight(_constSize + inset);
}

// Multi-graphic button

MapMultiGraphicButton::Graphics MapMultiGraphicButton::FillResulting(const Graphics& existing, const Graphics& toAdd) {
    if (existing.empty()) return toAdd;
    if (toAdd.empty()) return existing;
    Graphics joined = existing;
    joined.insert(joined.end(), toAdd.begin(), toAdd.end());
    return joined;
}

}  // namespace veltrix::map
