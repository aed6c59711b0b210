#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "liveops/awards/screen/AwardsTabs.h"
#include "ui/kit/paging/DragListener.h"
#include "ui/kit/paging/PageRow.h"
#include "ui/kit/paging/QuilSliderMover.h"

namespace veltrix::awards {

/// Creates each tab once, lays the tabs out and switches between them.
class AwardsTabsViewerBase : public Component {
public:
    /// A swipe made another tab current.
    Event<int> TabChanged;
    /// A neighbouring tab came into view as a drag began.
    Event<int> TabActivated;

    void Initialize(AwardsManager* manager) { _manager = manager; }
    virtual void ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented);
    virtual void HideLogic();
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void OnOrientationChanged();
    virtual void Select(int index);
    void ResetCurrentScroller();
    void InvokeActivated(int index) { TabActivated.Raise(index); }
    void InvokeChanged(int index) { TabChanged.Raise(index); }

    const std::vector<Ref<AwardsTabAbstract>>& Tabs() const { return _tabs; }
    int CurrentIndex() const { return _currentIndex; }
    AwardsTabAbstract* CurrentTab() const;

protected:
    virtual void ShowTabsRects() = 0;
    virtual void ConfigureTabCreated(AwardsTabAbstract& tab) = 0;
    virtual void ConfigureTab(AwardsTabAbstract& tab) = 0;
    void PrepareTabs(const std::vector<AwardsTabType>& tabs);
    /// Builds the shown tabs again, as after a turn of the device.
    void RebuildShownTabs();

    Ref<Node> _parent;
    std::map<AwardsTabType, Ref<AwardsTabAbstract>> _instantiatedTabs;
    std::vector<Ref<AwardsTabAbstract>> _tabs;
    Ref<AwardsManager> _manager;
    int _currentIndex = 0;
    bool _withSegmented = false;
    bool _isShown = false;
};

/// The phone's tabs: pages side by side that a horizontal swipe or a tab click turns.
class AwardsTabsViewer final : public AwardsTabsViewerBase {
public:
    static constexpr float kSwipeThreshold = 5;

    static ui::Element Template();

    void ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnOrientationChanged() override;
    void Select(int index) override;
    bool UsesSwipes() const { return _useSwipes; }
    kit::QuilSliderMover& Pages() const { return *_pagesViewer; }

protected:
    void Awake() override;
    void ShowTabsRects() override;
    void ConfigureTabCreated(AwardsTabAbstract& tab) override;
    void ConfigureTab(AwardsTabAbstract& tab) override;
    void OnRectSizeChanged() override;

private:
    ui::Element Compose();
    void OnDragStarted();
    void OnDragEnded();
    void OnPageChange(int from, int to);

    Ref<Node> _strip;
    Ref<ScrollView> _scrollRect;
    /// The swipe listener: the kit's, which judges a drag horizontal at its start as the awards one would.
    Ref<kit::DragListener> _dragListener;
    /// The pages viewer: the kit's slider mover, with the awards threshold of 5 units (see `Awake`).
    std::shared_ptr<kit::QuilSliderMover> _pagesViewer;
    bool _isSwipesEnabled = true;
    bool _useSwipes = false;
    bool _isSubscribed = false;
};

/// The tablet Me window's tabs: on top of each other, cross-faded, over an island that follows the current list.
class AwardsTabsViewerInnerTablet final : public AwardsTabsViewerBase {
public:
    static ui::Element Template();

    void ShowLogic(const std::vector<AwardsTabType>& tabs, int index, bool withSegmented) override;
    void HideLogic() override;
    void OnOrientationChanged() override;
    void Select(int index) override;
    float IslandHeight() const;
    Node* Island() const { return _background->GetNode(); }

protected:
    void ShowTabsRects() override;
    void ConfigureTabCreated(AwardsTabAbstract& tab) override;
    void ConfigureTab(AwardsTabAbstract& tab) override;

private:
    ui::Element Compose();
    float NewIslandHeight() const;
    void SizeIsland();
    void SetIslandHeight();
    /// The current tab's list was built again.
    void OnRebuilt();
    void SubscribeScrolled(AwardsTabAbstract& tab);
    /// The current tab's list moved.
    void OnScrolled();
    static void SetGroup(AwardsTabAbstract& tab, bool on, std::optional<float> alpha);
    Routine RotateLater();

    Ref<Image> _background;
    float _offsetWithSegmented = 0;
    /// A template value that nothing reads.
    [[maybe_unused]] float _additionalOffset = 0;
    float _bottomScrollsOffset = 24;
    Sequence _sequence;
    bool _isSubscribedInternal = false;
    /// A rebuild came while the switch played: the island follows once it is done.
    bool _resizeAfterSwitch = false;
    RoutineHandle _rotation;
};

}  // namespace veltrix::awards
