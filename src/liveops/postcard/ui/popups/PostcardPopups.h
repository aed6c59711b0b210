#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/PaintAhead.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/common/CommonInProcessSliderPage.h"
#include "liveops/postcard/ui/popups/PostcardGetMorePopupSettings.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "themes/components/ThemedList.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::postcard {

class PostcardEvent;

/// Sizes the need-more popup to its texts. Its width is the event popups' shared rule (`PopupWidthRule`, the same 16
/// and 327), which the popup's base applies at opening.
struct PostcardGetMorePopupScaler {
    float heightBeforeTitle = 32;
    float heightBeforeContent = 24;
    float heightBeforeText = 24;
    float heightAfterText = 158;

    struct Placement {
        float title, content, text, popupHeight;
    };
    Placement ConfigureHeight(float title, float content, float text) const;
};

/// The need-more popup's own block: the event's picture of keys and the app's icon.
class PostcardGetMorePopupContent final : public events_ui::CommonPopupContentBase {
public:
    static ui::Element Template(const PostcardGetMorePopupContentSettings& settings, SpritePtr picture = nullptr);

    explicit PostcardGetMorePopupContent(PostcardGetMorePopupContentSettings settings)
        : _settings(std::move(settings)) {}
    void SetEventId(uint32_t eventId) override;
    float ShowAndGetHeight(float) override { return _settings.Height; }
    Image* AppIconImage() const { return _appIcon; }
    /// The popup's texts are the package's: the block names their keys.
    const PostcardGetMorePopupContentSettings& Settings() const { return _settings; }

private:
    void Awake() override;

    PostcardGetMorePopupContentSettings _settings;
    Ref<Image> _appIcon;
};

/// "g_event_need_more_currency": more keys are needed; the main button plays a level to earn them.
class PostcardGetMorePopupVc final : public events_ui::CommonEventCorePopupVcBase,
                                     public ui::IOpen<PostcardGetMorePopupSettings> {
public:
    static constexpr std::string_view kScreenId = "g_event_need_more_currency";
    static ui::Element Template();

    std::string ScreenId() const override;
    void Open(PostcardGetMorePopupSettings settings) override;
    void OnMainButtonPressed();
    void OnSecondButtonPressed();

    const PostcardGetMorePopupScaler::Placement& Placement() const { return _placement; }
    PostcardGetMorePopupContent* ContentBlock() const { return _content; }
    int ContentsMade() const { return _contentsMade; }
    Label* TitleLabel() const { return _title; }
    Label* TextLabel() const { return _text; }
    std::string MainButtonText() const;

protected:
    void ShowLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::string GetMoreText(const PostcardGetMorePopupContentSettings& texts) const;
    ui::Element Compose();
    std::string AnalyticsScreen() const;
    void SetAppIcon();

    PostcardGetMorePopupSettings _settings;
    events_ui::CommonPopupSettingsBase _base;
    PostcardGetMorePopupScaler _scaler;
    PostcardGetMorePopupScaler::Placement _placement{};
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _contentHolder;
    Ref<PostcardGetMorePopupContent> _content;
    Ref<kit::QuilAnimatedButton> _buttonMain;
    Ref<kit::QuilAnimatedButton> _buttonSecond;
    bool _isContentCreated = false;
    int _contentsMade = 0;
};

/// The postcard's block in the framework's locked popup, which asks of it no more than of any popup's block.
class PostcardGradualLaunchLockedPopupContent final : public events_ui::CommonGradualLaunchLockedPopupContent {
public:
    static ui::Element Template(const PostcardGradualLaunchLockedPopupContentSettings& settings,
                                SpritePtr picture = nullptr);
    explicit PostcardGradualLaunchLockedPopupContent(PostcardGradualLaunchLockedPopupContentSettings settings)
        : _settings(std::move(settings)) {}
    void SetEventId(uint32_t eventId) override;
    float ShowAndGetHeight(float) override { return _settings.Height; }

private:
    PostcardGradualLaunchLockedPopupContentSettings _settings;
};

/// The award view's two signs, from the package or the icon font.
struct PostcardAwardSprites {
    SpritePtr noWifi;
    SpritePtr spinner;

    /// Each name as an icon, else through `load` (the package's sprites) when given.
    static PostcardAwardSprites Of(const PostcardFinishContentSettings& settings,
                                   const std::function<SpritePtr(const std::string&)>& load = {});
};

/// One stage's award picture: a spinner while it loads, the award, or the no-connection sign.
class PostcardAwardView final : public Component {
public:
    enum class Display { None, Skeleton, Award, Placeholder };

    static ui::Element Template(uint32_t stageId, const PostcardFinishContentSettings& settings,
                                PostcardAwardSprites sprites);

    PostcardAwardView(uint32_t stageId, PostcardFinishContentSettings settings, PostcardAwardSprites sprites)
        : _stageId(stageId), _settings(std::move(settings)), _sprites(std::move(sprites)) {}

    void TryShowAward(PostcardEvent& event);
    /// The award's side, where the content has less room than the template gives it.
    void SetAwardSize(Vec2 size);
    void ShowAward(const SpritePtr& sprite);
    void ShowPlaceholder();
    void HideAward();
    Display Shown() const;
    bool IsShowingAward() const { return _isShowAward; }
    Image* AwardImage() const { return _awardImage; }
    bool IsLoadFailedBgShown() const { return _loadFailedBg && _loadFailedBg->IsActiveSelf(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowSpinner();
    void HideSpinner();
    void Place(Vec2 size, SpritePtr sprite, Color color);
    /// The award in place of the spinner.
    void Reveal(const SpritePtr& sprite);

    uint32_t _stageId;
    PostcardFinishContentSettings _settings;
    PostcardAwardSprites _sprites;
    Ref<Image> _awardImage;
    Ref<Node> _spinner;
    Ref<Node> _loadFailedBg;
    Tween _spin;
    Ref<engine::PaintAhead> _paintAhead;
    SpritePtr _award;
    bool _isShowAward = false;
    bool _isShowPlaceholder = false;
    bool _isShowSkeleton = false;
    bool _isDestroyed = false;
};

/// Colours of the event's own theme (no fallbacks) on the graphics it lists; inert until its event is set.
class PostcardThemedColorList final : public themes::ThemedList<themes::ThemedColorData> {
public:
    using ThemedList::ThemedList;
    /// Applies at once.
    void SetEventId(uint32_t eventId);
    uint32_t EventId() const { return _eventId; }

protected:
    void OnApply() override;

private:
    uint32_t _eventId = 0;
};

/// The finish and promo blocks: the event's gradient and frame, and on a win the awards of its stages.
class PostcardFinishContent final : public events_ui::CommonFinishPopupContent {
public:
    enum class Kind { Finish, FinishWin, Promo };

    static ui::Element Template(Kind kind, const PostcardFinishContentSettings& settings, SpritePtr picture = nullptr,
                                PostcardAwardSprites sprites = {});

    PostcardFinishContent(Kind kind, PostcardFinishContentSettings settings)
        : _kind(kind), _settings(std::move(settings)) {}

    void SetEventId(uint32_t eventId) override;
    float ShowAndGetHeight(float) override;
    PostcardThemedColorList* ThemedColorList() const { return _themedColorList; }

private:
    void Awake() override;
    void OnDestroy() override;
    void ApplyColors();

    Kind _kind;
    PostcardFinishContentSettings _settings;
    Ref<ui::UIGradient> _gradient;
    Ref<Graphic> _frame;
    Ref<PostcardThemedColorList> _themedColorList;
};

/// The promo block on a background of the event's colour.
class PostcardPromoWithGradientContent final : public events_ui::CommonPromoPopupWithGradientContent {
public:
    static ui::Element Template(const PostcardPromoWithGradientContentSettings& settings, SpritePtr picture = nullptr);
    explicit PostcardPromoWithGradientContent(PostcardPromoWithGradientContentSettings settings)
        : _settings(std::move(settings)) {}
    float ShowAndGetHeight(float) override;

private:
    PostcardPromoWithGradientContentSettings _settings;
};

/// The hand that taps a tile on the first tutorial page, for as long as the page shows.
class PostcardTutorialStep1 final : public Component {
public:
    static ui::Element Template(const PostcardTutorialStep1Settings& settings, SpritePtr picture = nullptr);
    explicit PostcardTutorialStep1(PostcardTutorialStep1Settings settings) : _settings(std::move(settings)) {}
    bool IsAnimating() const { return _animation.IsActive(); }
    float LoopDuration() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PostcardTutorialStep1Settings _settings;
    Ref<Image> _hand;
    Ref<Image> _cell;
    Sequence _animation;
};

/// A tutorial page that shows the popups' app icon of the event.
class PostcardTutorialPageWithAppIcon final : public events_ui::CommonSliderPage {
public:
    using CommonSliderPage::CommonSliderPage;
    void SetEventId(uint32_t eventId) override;
};

/// The reward pages' second text while the event's stages are not all done.
events_ui::CommonInProcessKey PostcardInProcessKey(std::string keyInProcess);

/// A reward page whose text tells of the coming stages while the event runs.
class PostcardEventRewardSliderPage final : public events_ui::CommonInProcessSliderPage {
public:
    PostcardEventRewardSliderPage(std::string key, float additionalHeight, std::string keyInProcess);
    /// The event exists and its stages are not all done.
    static bool CheckIsInProcess(uint32_t eventId);
    /// An award page is handed its award's id, and shows its picture.
    float ShowAndGetHeight(float width, const std::any& data) override;
    bool IsShowingAward() const { return _award && _award->GetNode()->IsActiveSelf(); }

protected:
    void Bind() override;
    /// Gives the picture back, so that the awards can unload it.
    void OnDestroy() override;

private:
    void ShowAward(const SpritePtr& sprite);
    void GiveBackAward();

    Ref<Image> _award;
    Ref<Node> _fallback;
    /// Each picture that came is held once and given back once.
    SpritePtr _shown;
};

/// The popups' templates of the Resources package, by builder name.
struct PostcardPopupTemplates {
    static void RegisterBuilders();
    /// What a template of the package makes, with its component on the root, as the popups look for it there.
    static ui::Element ElementOf(std::shared_ptr<const engine::BundleTemplate> source);
};

/// The app icon of the popups: the package's own when it asks for it and has one, else the game's.
SpritePtr PostcardPopupAppIcon(PostcardEvent& event);

}  // namespace veltrix::postcard
