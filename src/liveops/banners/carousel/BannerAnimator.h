#pragma once

#include <deque>

#include "liveops/banners/carousel/AnimationsCreator.h"
#include "liveops/banners/carousel/BannersScrollController.h"

namespace veltrix::banners {

struct BannerAnimationSettings {
    /// How far to the right of its slot a sliding banner starts.
    float slideAnimationPositionOffset = 197;
    float moveDuration = 0.4f;
    float scaleAnimationDuration = 0.4f;
    float clickAnimationDuration = 0.15f;
    float downscaledStateSize = 0.75f;
    /// Scrolls so that a newcomer can be seen.
    bool forceScrollOnShow = true;
    Easing scaleCurve = Curve::CubicBezier(0.3f, 1.4f, 0.6f, 1);
    Easing moveCurve = Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1);
    Easing moveSlideCurve = Curve::CubicBezier(0.2f, 0.8f, 0.3f, 1);
    Easing clickCurve = Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1);
};

/// Brings banners into the carousel and takes them out, one at a time, and moves the others to make room.
class BannerAnimator : public Object {
public:
    struct Carousel {
        Ref<BannersRegistry> registry;
        Ref<LayoutApiMarkup> markup;
        Ref<LayoutApiPositions> positions;
        Ref<BannersScrollController> scroll;
        /// The queue is worked off only while this is enabled.
        Ref<Component> routineRunner;
    };

    /// Once; after `Dispose` the animator does nothing.
    void Initialize(Carousel carousel, BannerAnimationSettings settings);
    void Dispose();

    /// A holder has one waiting request at most: the latest.
    void Show(QuilBannerHolder& holder, Action onStart, Action onComplete);
    void Hide(QuilBannerHolder& holder, Action onStart, Action onComplete);
    void ForgetRequestsAbout(const QuilBannerHolder& holder);

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }
    /// With batching, the banners that the player has seen before come together, ahead of the queue.
    virtual void StartProcessingAnimations(bool allowBatching, bool animateBatch);
    /// Completes whatever is playing.
    void StopAnimating();
    void PauseRequestsProcessing();
    void TryResumeRequestsProcessing();
    bool HasAnimatedBanners() const;

    /// Gives it a slot at once.
    void AddHolder(QuilBannerHolder& holder);
    void OnHolderDestroy(QuilBannerHolder& holder);
    void UpdateBannersPositions();
    void OnOrientationChanged();
    void BannerPointerDownAnimation(QuilBannerHolder& holder, Action done);
    void BannerPointerUpAnimation(QuilBannerHolder& holder, Action done);

protected:
    enum class RequestType { Show, Hide };

    struct AnimationRequest {
        Ref<QuilBannerHolder> target;
        Action onStart;
        Action onComplete;
        RequestType requestType;
    };

    virtual void ShowBatchAnimated(const std::vector<AnimationRequest>& requests);

private:
    // BannerAnimator.cpp: the queue and the slots.
    bool IsAnimatorValid() const;
    Routine CoAnimationCycle();
    std::vector<AnimationRequest> SelectRequestsToShowBatch();
    void Manage(QuilBannerHolder& holder);
    void Release(QuilBannerHolder& holder);
    void PlaceAtOnce(QuilBannerHolder& holder);
    void SetInDesiredPosition(QuilBannerHolder& holder) const;
    Vec2 GetDesiredPosition(const QuilBannerHolder& holder) const;
    void ScrollToStart() const;

    // BannerTransitions.cpp: the entrances, the exit and the press.
    void ShowBatchNonAnimated(const std::vector<AnimationRequest>& requests);
    void ProcessShowRequest(const AnimationRequest& request);
    void ShowSlideFromRight(const AnimationRequest& request);
    void ShowUpScale(const AnimationRequest& request);
    float ScrollToNewcomer(int index);
    void HideDownScaled(const AnimationRequest& request);
    void AnimateUpScaleShow(const AnimationRequest& request, float delay, bool snapAfter);
    void AnimateMoveToDesiredPositions(const Easing& curve, float delay);
    void AnimatePress(QuilBannerHolder& holder, bool isDown, Action done);
    static void BeginShow(const AnimationRequest& request);
    static void CompleteShow(const AnimationRequest& request);
    void SafeSnapCall();

    Carousel _carousel;
    BannerAnimationSettings _settings;
    AnimationsCreator _animationsCreator;
    std::deque<AnimationRequest> _requestsQueue;
    BannerHolders _managedBanners;
    RoutineHandle _requestsProcessingRoutine;
    bool _isInitialized = false;
    bool _isDisposed = false;
    bool _isActive = false;
};

/// The game's: only the first batch of a run makes an entrance.
class VeltrixBannerAnimator final : public BannerAnimator {
public:
    void StartProcessingAnimations(bool allowBatching, bool animateBatch) override;

private:
    void ShowBatchAnimated(const std::vector<AnimationRequest>& requests) override;
};

}  // namespace veltrix::banners
