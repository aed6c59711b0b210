/*
 * Declares a window's view together with the component that keeps its geometry. The view holds
 * that component by reference and passes the scroll calls on to it, while rows and pages are
 * spawned and despawned by their element models. Page slides come in an animated and an immediate
 * form, and the show and hide of the whole window go through separate overrides with sequences of
 * their own.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "screens/menu/me/MeWindowControls.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/kit/builders/Surfaces.h"

namespace veltrix::kit {
// These are named here only in pointer and reference types, so a declaration is enough. Code that
// calls their members needs the full headers.
class TabBarController;
class ToastController;
}  // namespace veltrix::kit

namespace veltrix::screens {

/// The geometry of the Me window: the list beside the page on tablets, the page over the list on phones.
class MeWindowLayoutConfigurator : public Component {
public:
    void Configure(float tabBarHeight, const MeWindowLayoutSettings& settings);
    void UpdateFadeImageSize(float tabBarHeight);
    // The padding comes as a pointer and the settings as a reference, so only the padding can be
    // null.
    void UpdateInnerContentLayout(float tabBarHeight, const MeWindowElementContentPaddingSettings* padding,
                                  const MeWindowLayoutSettings& settings);
    void UpdateScrollAvailability();
    void ResetScrollPosition();

    // Filled in by the template.
    Ref<Node> _controlsRectTransform;
    Ref<Node> _innerControlsParent;
    Ref<Node> _controlsViewport;
    Ref<ScrollView> _controlsScrollRect;
    Ref<Node> _verticalSeparator;
    Ref<Node> _contentRectTransform;
    Ref<Node> _innerContentParent;
    Ref<Node> _fadeImageRect;
    Ref<Node> _fullRect;
};

/// The Me window's view: a list of rows, a page and a tab bar. It fades in and out through a cover.
class MeWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static constexpr float kShowHideAnimationDuration = 0.3f;
    static constexpr float kHeaderHeight = 56;

    static ui::Element Template();

    void Init() override;
    void SetSorting(bool overrideSorting, int order);
    void SpawnTabBar(const ui::Element& tabBarPrefab);
    void ConfigureWindowLayout(const MeWindowLayoutSettings& settings);
    void ConfigureContentLayout(const MeWindowElementContentPaddingSettings* padding,
                                const MeWindowLayoutSettings& settings);
    void UpdateControlsSizeAndPosition(const std::vector<MeWindowElementModelPtr>& models);
    void SubscribeControls(Callback<kit::TabBarButtonType> onTabClick, Action onTabSound, Action onContentBack);
    void ShowTabBar(const std::vector<kit::TabBarButtonType>& buttons, kit::TabBarButtonType active);
    void HideTabBar();
    void SetContentKey(const std::string& key);
    void SetContentSeparatorState(bool isShown);
    // A spawn returns a bare pointer, but a despawn takes the model again, so the caller keeps the
    // model rather than the pointer to undo a spawn.
    MeWindowControl* SpawnControl(MeWindowElementModel& model);
    void DespawnControl(MeWindowElementModel& model);
    AbstractWindowContent* SpawnContent(MeWindowElementModel& model);
    void DespawnContent(MeWindowElementModel& model);
    // The animated pair reports its end through the callback. The immediate pair takes none, so a
    // caller that switches between them has to run its own next step after the immediate call.
    void PlayShowModalContent(Action onComplete);
    void PlayHideModalContent(Action onComplete);
    void ShowModalContentImmediately();
    /// The list back in view, with the page panel beside it out of sight.
    void HideModalContentImmediately();
    // Forwards without a null check, so the template must have filled in the layout component
    // before this or the next method is called.
    void ResetScrollPosition() { _layoutConfigurator->ResetScrollPosition(); }
    void UpdateScrollAvailability() { _layoutConfigurator->UpdateScrollAvailability(); }
    // Only stores the element. No toast is built here, and an instance already held by the view
    // stays as it is.
    void SetToastPrefab(ui::Element prefab) { _toastControllerPrefab = std::move(prefab); }
    kit::ToastController* ToastInstance();
    float GetTabBarHeight() const;
    // Null as long as no tab bar has been put in place, so callers have to allow for that.
    kit::TabBarController* TabBar() const { return _tabBarController.Get(); }

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    // These three can be changed on each view, unlike the constexpr duration of 0.3 above, which
    // is the same for all of them.
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Ease FadeAnimationEase = Ease::InOutQuad;

private:
    ui::Element Compose();
    void OnUnsubscribe() override;
    void OnUnload() override;
    void HideLogic(Action onComplete) override;
    void Slide(float fromX, float toX, Action onComplete);

    Ref<Canvas> _canvas;
    Ref<Node> _tabBarContainer;
    Ref<MeWindowLayoutConfigurator> _layoutConfigurator;
    Ref<Image> _fadeImage;
    Ref<Node> _toastParent;
    float _fadeAlpha = 1;
    Ref<Node> _controlsParent;
    Ref<Node> _controlsParentRoot;
    Ref<Node> _controlsViewport;
    float _controlsLeftPadding = kit::kPageMargin;
    float _controlsRightPadding = kit::kPageMargin;
    Ref<Node> _contentParent;
    Ref<Node> _contentParentRoot;
    Ref<Label> _contentHeaderTextField;
    Ref<Button> _contentBackButton;
    Ref<Node> _contentHeaderSeparator;
    Curve _showHideCurve;
    Ref<kit::TabBarController> _tabBarController;
    // Two handles, so that the slide of one animation can be stopped without losing hold of the
    // other.
    Sequence _showHideTween;
    Sequence _fadeTween;
    ui::Element _toastControllerPrefab;
    Ref<kit::ToastController> _toastControllerInstance;
};

}  // namespace veltrix::screens
