#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/banners/views/QuilBannerViewBase.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::engine {
class Image;
class Label;
}  // namespace veltrix::engine

namespace veltrix::daily_challenge {

class DailyChallengeController;
struct DailyChallengeSettings;

/// The daily challenge's one banner in the main menu's carousel.
class DailyChallengeBannersProvider final : public Object, public banners::BannersProviderById {
public:
    explicit DailyChallengeBannersProvider(const DailyChallengeSettings& settings) : _settings(settings) {}

    std::vector<banners::BannerCreationData> GetVisibleBanners() override;

private:
    const DailyChallengeSettings& _settings;
};

/// What the banner and its older form share: the module's services, the state report once a session, and the tap,
/// which plays today's level or opens the calendar.
class DailyChallengeBannerLogic {
public:
    static constexpr float kEpsilon = 0.000001f;

    /// Its services, from the module's registry; false while the module is not up.
    bool Bind();
    DailyChallengeController* Controller() const { return _controller; }
    DateTime MonthDate() const { return _monthDate; }
    void ResetMonthDate();
    float TodayProgress() const;
    bool IsDone() const { return std::abs(1 - TodayProgress()) < kEpsilon; }
    bool IsPackPresent() const;
    /// "dc_banner", at most once for a session and a pack presence, whichever banner asks.
    void CheckBannerState() const;
    /// True when the tap opens the calendar.
    bool Click() const;
    /// A new session reports again.
    static void ForgetReportedSession();

    /// For `owner`, until `Unfollow`: a new date or language redraws, a new session checks the state again.
    void Follow(Object* owner, Action redraw, Action sessionStarted);
    void Unfollow(Object* owner);

    /// True when the tap opens the calendar, false when it starts today's level.
    Event<bool> OnBannerClick;

private:
    void RequestLevelStart() const;

    DailyChallengeController* _controller = nullptr;
    DateTime _monthDate;
    bool _isFollowing = false;
};

/// Gives the banner's button its width: it hugs its text, within the banner's width and never below its minimum; a
/// text too wide for the banner shrinks to the room left. Again whenever the banner changes width, as a resized window
/// lays the carousel out anew and can draw the banner while it is still narrow.
class DailyChallengeBannerButtonFit final : public Component {
public:
    Ref<Label> _buttonText;
    Ref<Image> _buttonImage;

    void Fit();

protected:
    void OnRectSizeChanged() override { Fit(); }
};

/// The banner's face: today's date, a ring of today's progress round the star, and a button that plays, continues or,
/// once the day is done, leads to the calendar.
class DailyChallengeBannerLook {
public:
    static constexpr float kMinimalButtonSize = 72;
    static constexpr float kButtonTextAndContentOffset = 10;
    static constexpr float kContentOffset = 8;
    static constexpr float kMaxRingFill = 0.95f;
    static constexpr float kButtonTextHeight = 28;
    /// The size and weight of the other banners' Play.
    static constexpr localization::ProjectFontStyle kPlayButtonFontStyle =
        localization::ProjectFontStyle::SubheadlineBold;

    /// The card; its root is left for the owner to make a button.
    ui::Element Compose();
    /// Takes the button text's two colours from the theme.
    void Initialize();
    void Update(const DailyChallengeBannerLogic& logic);
    void SetContentActive(bool active);

    /// The ring's fill, from 0 to 0.95, and the marker's turn in degrees.
    static std::pair<float, float> RingFor(float progress);
    static std::string ButtonTextKey(float progress);

private:
    Ref<Node> _contentParent;
    Ref<DailyChallengeBannerButtonFit> _buttonFit;
    Ref<Label> _dateText;
    Ref<Label> _buttonText;
    Ref<Image> _buttonImage;
    Ref<Node> _completedDayBackground;
    Ref<Graphic> _imageStar;
    Ref<Node> _progressImageRoot;
    Ref<Image> _progressImage;
    Ref<Node> _progressCircleDynamic;
    /// Drawn only once the day's level is under way.
    std::vector<Ref<Graphic>> _progressBarGraphics;
    Color _buttonTextDefault = Color::White();
    Color _buttonTextCompleted = Color::White();
};

/// Keeps `_targetRect` laid out as `_currentRect`, its own rectangle, whenever that one's size changes.
class DailyChallengeRectDuplication final : public Component {
public:
    Ref<Node> _currentRect;
    Ref<Node> _targetRect;

protected:
    void Start() override { Duplicate(); }
    void OnRectSizeChanged() override { Duplicate(); }

private:
    void Duplicate();
};

/// The carousel's banner.
class DailyChallengeBannerView final : public banners::QuilBannerViewBase {
public:
    /// The names the settings give the phone's and the tablet's template; this view is both.
    static constexpr std::string_view kPhoneTemplate = "DailyChallengeBannerPhone";
    static constexpr std::string_view kTabletTemplate = "DailyChallengeBannerTablet";

    static ui::Element Template();

    /// The banner never makes an entrance: its data always says it was shown before.
    bool IsFirstShow() const override { return GetBannerData() && !GetBannerData()->wasShownBefore; }
    DailyChallengeBannerLogic& Logic() { return _logic; }

private:
    ui::Element Compose();
    void OnInitialize(banners::BannerData& data) override;
    void OnShow() override;
    void OnHide() override;
    void OnClick() override;
    void OnDestroy() override;
    void UpdateView();
    void OnSessionStarted();

    DailyChallengeBannerLogic _logic;
    DailyChallengeBannerLook _look;
};

/// The older form of the same banner: a plain component with a button of its own, shown and hidden by its host.
class DailyChallengeBannerControllerLegacy final : public Component {
public:
    static ui::Element Template();

    bool IsInitialized() const { return _isInitialized; }
    bool IsShown() const { return _showed; }
    DailyChallengeBannerLogic& Logic() { return _logic; }

    void Show();
    void Hide();
    void Subscribe();
    void Unsubscribe();

private:
    ui::Element Compose();
    void OnDestroy() override;
    void UpdateView();
    void BannerClick() { _logic.Click(); }
    void OnSessionStarted();

    DailyChallengeBannerLogic _logic;
    DailyChallengeBannerLook _look;
    Ref<Button> _button;
    bool _isInitialized = false;
    bool _showed = false;
};

}  // namespace veltrix::daily_challenge
