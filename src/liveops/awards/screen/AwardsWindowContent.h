#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "liveops/awards/screen/AwardsTabsViewer.h"
#include "liveops/awards/screen/AwardsToastController.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/segmented/SegmentedControlsV2.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::awards {

/// What a host gives the awards page.
struct AwardsWindowContentData {
    AwardsManager* AwardsManager = nullptr;
    /// Run by the page's close buttons.
    Action OnBackButtonClick;
    /// In place of the page's own toast.
    kit::ToastController* ToastController = nullptr;
};

/// The awards page: its tab strip, the tabs, the badges of unwatched awards and the network toast. A window or the
/// Me window hosts it and passes its life on.
/// It has the seven lifecycle calls of a window content block, but is a plain component: that block's base lives in
/// the screens layer, which this module may not see, so the Me window wraps it in a block of its own that forwards
/// each call.
class AwardsWindowContentBase : public Component {
public:
    static constexpr float kStripHeight = 40;

    /// After the current tab changed.
    Event<> TabChanged;

    virtual void OnInit(const AwardsWindowContentData& data);
    virtual void OnSubscribe();
    virtual void OnUnsubscribe();
    virtual void ShowLogic();
    virtual void HideLogic();
    virtual void OnUnload();
    virtual void OnOrientationChanged();
    /// Before the host's closing transition.
    void BeforeHideWithTransition();

    const std::vector<AwardsTabType>& TabsShown() const { return _tabs; }
    int CurrentIndex() const { return _currentIndex; }
    bool WithSegmentControls() const { return _withSegmentControls; }
    kit::SegmentedControlsV2& Segments() const { return *_segmentedControls; }
    AwardsTabsViewerBase& Viewer() const { return *_viewer; }
    AwardsToastController& Toast() const { return *_toast; }
    kit::ToastController* ToastView() const { return _toastController; }
    Node* Separator() const { return _separator; }
    Node* ViewerRect() const { return _viewerRT; }
    /// As a tap on the strip.
    void OnTabClick(int index);

protected:
    ui::Element ComposeStrip();
    ui::Element ComposeSeparator();
    ui::Element ComposeToast();
    virtual void ConfigureSegmentedAndHeights();
    virtual void ConfigureSeparator();
    virtual void ConfigureSafeArea() {}

    Ref<kit::ToastController> _toastController;
    Ref<kit::SegmentedControlsV2> _segmentedControls;
    Ref<Node> _segmentedControlsGO;
    Ref<Node> _separator;
    Ref<AwardsTabsViewerBase> _viewer;
    Ref<Node> _viewerRT;
    Vec2 _viewerOffsetWithoutSegmented{0, 0};
    Vec2 _viewerOffsetWithSegmented{0, -44};
    Ref<AwardsManager> _awardManager;
    AwardsWindowContentData _data;
    std::unique_ptr<AwardsToastController> _toast;
    int _currentIndex = 0;
    bool _withSegmentControls = false;
    std::vector<AwardsTabType> _tabs;

private:
    void InitializeSegmented(const OrderedMap<AwardsTabType, int>& counts);
    void InitializeSegmentedAndHeightsFrom(const OrderedMap<AwardsTabType, int>& counts);
    void OnSwiped(int index);
    void OnActivated(int index);
    void OnUnwatchedCountChanged();
    void SetTabWatched();
    AwardType CurrentAwardType() const;
    static AwardType TypeOf(AwardsTabType tab);
};

/// The phone's page, also the awards window's.
class AwardsWindowContent final : public AwardsWindowContentBase {
public:
    static ui::Element Template();

    void OnSubscribe() override;
    void OnUnsubscribe() override;
    /// The window puts its header's buttons here.
    void AddCloseButton(engine::Button* button) { _closeButtons.emplace_back(button); }

private:
    ui::Element Compose();
    void ConfigureSafeArea() override;

    std::vector<Ref<engine::Button>> _closeButtons;
    /// None in this template: the awards window keeps its whole page, header included, in the safe area, and the Me
    /// window its content area. A host template that gives the page one has it applied at each show.
    Ref<ui::SafeAreaContent> _safeArea;
};

/// The tablet Me window's page: the tabs over an island, with side insets that follow the orientation.
class AwardsWindowContentInnerTablet final : public AwardsWindowContentBase {
public:
    static ui::Element Template();

    void ShowLogic() override;
    void OnOrientationChanged() override;

private:
    ui::Element Compose();
    void ConfigureSeparator() override;
    void SetOffsets();

    Ref<Node> _innerContentRt;
    Ref<Node> _innerContentBgRt;
    float _offsetXPortrait = 32;
    float _offsetXLandscape = 112;
};

}  // namespace veltrix::awards
