#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

using engine::Action;

/// The medal badge over a level: shown while the medal is still to be won, flown off when it is.
class MapLevelPooledBadgeController : public engine::Component {
public:
    void Bind(Node* badgeObject, Node* iconObject, Node* shadowObject);
    void Initialize(const MapLevelPooledBadgeSettings& settings);
    void PooledActivate(const SpritePtr& sprite, bool isShow);
    void SetState(bool isShow, bool isAnimated, Action onDone);
    void PooledDeactivate();
    bool IsShown() const { return _isShow; }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Ref<Node> _badgeObject;
    Ref<Node> _badgeIconObject;
    Ref<Node> _badgeShadowObject;
    MapLevelPooledBadgeSettings _settings;
    Ref<engine::Image> _badgeImage;
    engine::Sequence _sequence;
    bool _isShow = false;
};

/// The ring of in-level progress on the current level.
class MapLevelPooledProgressBar : public engine::Component {
public:
    /// A ring that is not full never looks more than this full.
    static constexpr float kVisualProgressLimit = 0.975f;

    void Bind(engine::Image* background, engine::Image* loadingBar, Node* dotStatic, Node* dotDynamic);
    void Initialize();
    void SetActive(bool active);
    void SetProgress(float value);
    float GetAngle(float amount) const;
    void SetColor(Color color, bool isFront);
    float FillAmount() const;

private:
    Ref<engine::Image> _background;
    Ref<engine::Image> _loadingBar;
    Ref<Node> _dotStatic;
    Ref<Node> _dotDynamic;
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 0;
};

/// One level button of the pooled map.
class MapLevelPooledVc : public engine::Component {
public:
    /// The level button's default look, built under `parent`.
    static MapLevelPooledVc* Create(Node* parent);

    Node* Rt() const { return GetNode(); }
    const MapLevelPooledData* Data() const { return _data; }
    MapLevelStateType State() const { return _state; }
    Node* StatesParent() const { return _statesParent; }
    engine::Button* GetButton() const { return _button; }
    MapLevelPooledBadgeController& Badge() const { return *_badge; }
    MapLevelPooledProgressBar& ProgressBar() const { return *_progressBar; }
    engine::Label* Text() const { return _textInstance; }
    bool IsPulsing() const { return _pulseTween.IsActive(); }

    /// Once; the view holds its look, which a pool hands it out of the map's whole look.
    void Initialize(std::shared_ptr<const MapLevelPooledSettingsCommon> settings);
    void PooledActivate(MapLevelPooledData* data);
    void PooledDeactivate();
    void SetState(MapLevelStateType state, bool isAnimated, Action onAnimationCallback);
    void ApplyState(bool animated, Action onDone);

    void OnPointerDown();
    void OnPointerUp();
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void LaunchPulse();
    void SetPosition();
    void Configure(const MapLevelPooledStateConfiguratorSettings& settings, const std::string& text);
    engine::Label* GetOrCreateText();
    void DisableText();
    engine::Image* GetOrCreateInner(Ref<engine::Image>& image, Node* holder);
    static void DisableInner(const Ref<engine::Image>& image);

    Ref<MapLevelPooledBadgeController> _badge;
    Ref<engine::Button> _button;
    Ref<engine::Image> _contentImage;
    Ref<Node> _statesParent;
    Ref<MapLevelPooledProgressBar> _progressBar;
    Ref<Node> _textParent;
    Ref<Node> _innerImageHolder;
    Ref<Node> _innerSubImageHolder;
    Ref<engine::Image> _innerImage;
    Ref<engine::Image> _innerSubImage;
    Ref<engine::Label> _textInstance;
    bool _isInitialized = false;
    std::shared_ptr<const MapLevelPooledSettingsCommon> _settings;
    MapLevelPooledData* _data = nullptr;
    MapLevelStateType _state = MapLevelStateType::Hidden;
    engine::Tween _pulseTween;
    std::string _text;
};

}  // namespace veltrix::map
