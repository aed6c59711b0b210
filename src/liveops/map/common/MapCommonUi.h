#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Graphic.h"
#include "liveops/map/common/MapLayout.h"
#include "ui/kit/buttons/MultiGraphicsButton.h"

namespace veltrix::ui {
class SafeAreaContent;
}

namespace veltrix::map {

using engine::Action;

/// Ease curves of the map's screens from the four numbers of a cubic timing curve.
struct MapAnimationUtils {
    static engine::Curve CreateCurve(float x1, float y1, float x2, float y2);
    static engine::Curve CreateCurve(glm::vec4 points) { return CreateCurve(points.x, points.y, points.z, points.w); }
};

/// The full-screen cover of the map screen: it hides the screen while it is built and fades out to reveal it.
class MapEventScreenFader : public engine::Component {
public:
    void Bind(Node* fadeObj, engine::Graphic* fadeGraphic);
    void PrepareCurves();
    /// When the screen starts to show; without the fader the cover stays off.
    void PrepareToHide(bool useFader);
    /// The reveal.
    void LaunchHide(Action onDone);
    /// The cover before the screen hides.
    void LaunchShow(Action onDone);

    float HideFadeDuration() const { return _hideFadeDuration; }
    float ShowFadeDuration() const { return _showFadeDuration; }

protected:
    void OnDestroy() override;

private:
    void Fade(float to, float duration, const engine::Curve& ease, bool deactivate, Action onDone);

    Ref<Node> _fadeObj;
    Ref<engine::Graphic> _fadeGraphic;
    float _hideFadeDuration = 0.2f;
    glm::vec4 _hideFadeEase{0.25f, 0.1f, 0.25f, 1};
    float _showFadeDuration = 0.1f;
    glm::vec4 _showFadeEase{0.25f, 0.1f, 0.25f, 1};
    engine::Curve _hideEase;
    engine::Curve _showEase;
    engine::Tween _tween;
};

/// The bar behind the status bar: a fixed height plus the top inset.
class MapEventScreenTopCover : public engine::Component {
public:
    void Bind(Node* coverRt, ui::SafeAreaContent* safeArea, float constSize = 44);
    void Show() { ConfigureCoverSize(); }
    void OnOrientationChanged() { ConfigureCoverSize(); }
    void ConfigureCoverSize();

private:
    Ref<Node> _coverRt;
    Ref<ui::SafeAreaContent> _safeArea;
    float _constSize = 44;
};

/// A button graphic that tints the longer lists of graphics a map button carries.
class MapMultiGraphicButton : public kit::MultiGraphicsButton {
public:
    using Graphics = std::vector<Ref<engine::Graphic>>;

    void AddGraphics(const Graphics& added) { graphics = FillResulting(graphics, added); }
    void AddInverseGraphics(const Graphics& added) {
        flippedAlphaGraphics = FillResulting(flippedAlphaGraphics, added);
    }
    static Graphics FillResulting(const Graphics& existing, const Graphics& toAdd);
};

}  // namespace veltrix::map
