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

/// One month's cup: a placeholder with a moving loader while the picture comes, the placeholder with an offline icon
/// while the device has no internet, and the picture once it is there. It tries again when the internet, new content
/// or a fresh catalogue come, and asks its owner for a toast when loading fails.
class DailyChallengeCupImage final : public Component {
public:
    explicit DailyChallengeCupImage(awards::AwardResourceType type = awards::AwardResourceType::Fullscreen)
        : _resourceType(type) {}

    static ui::Element Template(awards::AwardResourceType type, float size);

    /// Nothing when that month's picture is shown already.
    void LoadCupSprite(DateTime month);
    void ClearCupSprite();
    void SetColor(Color color);
    void SetCupObjectActive(bool active);
    bool HasSprite() const;
    bool IsLoading() const { return _loading; }

    /// The picture failed, or the device went offline.
    Event<DailyChallengeToastType> ToastRequest;
    /// The picture (true) or the placeholder (false) is shown; the second flag says at once, and is always false.
    Event<bool, bool> CupImageStateChanged;

    // Filled in by the template.
    Ref<Image> _image;
    Ref<Node> _placeholder;
    Ref<Node> _loader;
    Ref<Node> _offlineIcon;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Request();
    void RequestSprite();
    void Purge();
    void OnLoaded(const std::shared_ptr<engine::Sprite>& sprite, DateTime month);
    void OnFailed(bool hasAward);
    void OnCatalogUpdated(bool success);
    void SetLoadingCupState(bool loading);
    void ShowOffline(bool offline);
    Routine WaitUntilInternetAvailable();

    awards::AwardResourceType _resourceType;
    DailyChallengeCupsProvider* _cupsProvider = nullptr;
    DailyChallengeResourceManager* _resourceManager = nullptr;
    DateTime _month = DateTime::MinValue();
    std::shared_ptr<engine::Sprite> _sprite;
    bool _loading = false;
    bool _waitingForContent = false;
    bool _waitingForInternet = false;
    bool _wasOnline = true;
    Tween _loaderSequence;
    Tween _fade;
};

}  // namespace veltrix::daily_challenge
