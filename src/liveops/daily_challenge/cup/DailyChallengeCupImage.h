#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "liveops/awards/AwardTypes.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"

namespace veltrix::engine {
class Image;
}

namespace veltrix::daily_challenge {

class DailyChallengeCupsProvider;
class DailyChallengeResourceManager;
class SerializedRectTransformComponent;

/// One month's cup: a placeholder with a moving loader while the picture comes, the placeholder with an offline icon
/// while the device has no internet, and the picture, cross-faded in, once it is there. It tries again when the
/// internet, new content or a fresh catalogue come, and asks its owner for a toast when the device goes offline or
/// the picture has not come within one loader cycle. The owner tints it.
class DailyChallengeCupImage final : public Component {
public:
    static constexpr double kWaitInternetDeltaSeconds = 1;
    /// Below this height on a phone the picture fills its anchors.
    static constexpr float kCupDefaultHeight = 130;
    /// How far the loader runs in one pass, how long a pass takes, and how many passes before the error toast.
    static constexpr float kPlaceholderMoveDistance = 375;
    static constexpr float kPlaceholderMoveDuration = 1.2f;
    static constexpr int kPlaceholderAnimationIterationCount = 5;
    static constexpr float kStateChangeDuration = 0.3f;
    static constexpr float kPlaceholderToCupTransitionDuration = 0.3f;
    static constexpr float kToastRequestWithoutInternetShowDelay = 0.3f;

    explicit DailyChallengeCupImage(awards::AwardResourceType type = awards::AwardResourceType::Fullscreen,
                                    bool skipFadeAnimations = false)
        : _resourceType(type), _skipFadeAnimations(skipFadeAnimations) {}

    /// A `SerializedRectTransformComponent` on the same node gives the picture its sizes per device.
    static ui::Element Template(awards::AwardResourceType type, float size, bool skipFadeAnimations = false);

    /// Nothing when that month's picture is shown already.
    void LoadCupSprite(DateTime month);
    /// A request for the current month, unless one is out.
    void LoadCupSprite();
    /// Gives the picture back and hides the picture's object.
    void ClearCupSprite();
    /// Gives everything back and stops every wait.
    void Unload() { Purge(); }
    void SetColor(Color color);
    void SetCupObjectActive(bool active);
    bool HasSprite() const;
    bool IsLoading() const { return _loading; }
    /// True while the placeholder is shown.
    bool IsPlaceholderShown() const;
    bool IsOfflineLookShown() const;
    Image* Picture() const { return _image; }

    /// The device went offline while loading, or the picture has not come within one loader cycle.
    Event<DailyChallengeToastType> ToastRequest;
    /// The picture (true) or the placeholder (false) is shown; the second flag says at once, and is always false.
    Event<bool, bool> CupImageStateChanged;

    // Filled in by the template.
    Ref<Image> _image;
    Ref<CanvasGroup> _cupPlaceholder;
    Ref<CanvasGroup> _cupPlaceholderLoader;
    Ref<CanvasGroup> _offlineIcon;
    Ref<SerializedRectTransformComponent> _cupRectTransformComponent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnRectSizeChanged() override;

    void RequestSpriteResource();
    void Purge();
    void OnLoaded(const std::shared_ptr<engine::Sprite>& sprite, DateTime month);
    /// Names the picture after its month ("dc_sprite_2026_03") and shows it.
    void SetupSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void OnFailed(bool hasAward);
    void OnCatalogUpdated(bool success);
    void OnContentUpdated() { LoadCupSprite(); }
    void StartWaitingForInternet();
    void SetLoadingCupState(bool loading);
    void UpdateInternetReachabilityUi(bool reachable, bool animated);
    void SetOfflineCupPlaceholderState(bool animated);
    void OnLoaderCycleEnded();
    void StopAnimations();
    void UpdateCupImagePaddingsForSmallPhones();
    /// The loader's pass is in the lane's units; the lane spans the placeholder's track.
    void FitLoaderLane();
    Routine WaitUntilInternetAvailable(Action callback);

    awards::AwardResourceType _resourceType;
    bool _skipFadeAnimations = false;
    DailyChallengeCupsProvider* _cupsProvider = nullptr;
    DailyChallengeResourceManager* _resourceManager = nullptr;
    DateTime _dateTime = DateTime::MinValue();
    std::shared_ptr<engine::Sprite> _sprite;
    bool _loading = false;
    bool _destroyed = false;
    bool _isSubscribed = false;
    bool _isWaitingForContentUpdatedToLoadCup = false;
    RoutineHandle _waitingInternetConnectionToLoadCupRoutine;
    Sequence _changeStateSequence;
    Tween _loaderMovingSequence;
    Sequence _placeholderToCupFade;
    float _stateChangeTimer = 0;
    bool _previousState = false;
    bool _actualReachability = true;
    float _height = 0;
};

}  // namespace veltrix::daily_challenge
