#pragma once

#include "engine/ui/graphics/Image.h"
#include "liveops/events_ui/common/CommonInProcessSliderPage.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"

namespace veltrix::events_ui {

/// Asks the awards for an award's thumbnail on behalf of the owner of `onSuccess`, who gives it back with
/// `ReleaseSprite`. One that comes after its owner is gone goes straight back, so that the awards can unload it.
/// False, and nothing called, without the awards.
bool ProvideAwardThumbnail(uint32_t awardId, Callback<const SpritePtr&> onSuccess, Action onFailed);

/// A reward page that shows an award's picture, given the award's id (`uint32_t`) as its data. The picture comes
/// from the awards; a spinner turns meanwhile, and a failure shows the no-connection sign.
class CommonRewardSliderPageAward final : public CommonSliderPage {
public:
    struct Look {
        Vec2 awardSize;
        Vec2 noWifiSize;
        Vec2 spinnerSize;
        /// Keys of the app's theme, not the event's.
        EventsCoreThemeColorKey colorKeySpinner;
        EventsCoreThemeColorKey colorKeyNoWifi;
    };
    static constexpr Look kDefaultLook{{120, 120},
                                       {56, 56},
                                       {48, 48},
                                       EventsCoreThemeColorKey::um_ev_core_popup_loader,
                                       EventsCoreThemeColorKey::um_ev_core_popup_no_wifi};
    enum class Display { None, Skeleton, Award, Placeholder };

    /// With `inProcess`, the page tells of the award on its way while the event still runs.
    static ui::Element Template(std::string localizationKey, Look look = kDefaultLook,
                                CommonInProcessKey inProcess = {});

    CommonRewardSliderPageAward(std::string localizationKey, float additionalHeight, Look look,
                                CommonInProcessKey inProcess = {})
        : CommonSliderPage(std::move(localizationKey), additionalHeight),
          _look(look),
          _inProcess(std::move(inProcess)) {}

    void SetEventId(uint32_t eventId) override {
        CommonSliderPage::SetEventId(eventId);
        _inProcess.Decide(eventId);
    }
    bool IsInProcess() const { return _inProcess.IsDecided(); }
    const std::string& LocalizationKey() const override { return _inProcess.Pick(CommonSliderPage::LocalizationKey()); }

    float ShowAndGetHeight(float width, const std::any& data) override;
    void ShowAward(const SpritePtr& sprite);
    void ShowPlaceholder();

    Display Shown() const;
    Image* AwardImage() const { return _awardImage; }

private:
    void Bind() override;
    void OnDestroy() override;
    void ShowSpinner();
    void HideSpinner();
    void Place(Vec2 size, SpritePtr sprite, Color color);

    Look _look;
    CommonInProcessKey _inProcess;
    Ref<Image> _awardImage;
    Ref<Node> _spinner;
    SpritePtr _award;
    bool _isShowAward = false;
    bool _isShowPlaceholder = false;
    bool _isShowSkeleton = false;
};

/// A reward page with a counter chip over its picture, given the count's text (`std::string`) as its data. The chip
/// hugs the text and is never narrower than `minWidth`.
class CommonRewardSliderPageCounted final : public CommonSliderPage {
public:
    struct Look {
        float minWidth;
        float offsets;
    };
    static constexpr Look kDefaultLook{38, 16};

    /// `picture` is what is counted; the chip sits on its lower end.
    static ui::Element Template(std::string localizationKey, ui::Element picture, float pictureHeight,
                                Look look = kDefaultLook, CommonInProcessKey inProcess = {});

    CommonRewardSliderPageCounted(std::string localizationKey, float additionalHeight, Look look,
                                  CommonInProcessKey inProcess = {})
        : CommonSliderPage(std::move(localizationKey), additionalHeight),
          _look(look),
          _inProcess(std::move(inProcess)) {}

    void SetEventId(uint32_t eventId) override {
        CommonSliderPage::SetEventId(eventId);
        _inProcess.Decide(eventId);
    }
    bool IsInProcess() const { return _inProcess.IsDecided(); }
    const std::string& LocalizationKey() const override { return _inProcess.Pick(CommonSliderPage::LocalizationKey()); }

    float ShowAndGetHeight(float width, const std::any& data) override;
    float CounterWidth() const;

private:
    void Bind() override;

    Look _look;
    CommonInProcessKey _inProcess;
    Ref<Node> _counterRoot;
    Ref<Label> _counterText;
};

}  // namespace veltrix::events_ui
