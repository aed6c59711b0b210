#pragma once

#include <map>
#include <set>

#include "screens/game/content/AbstractWindowContent.h"
#include "screens/store/window/StoreFrontSection.h"
#include "screens/store/window/StoreFrontWindowSettings.h"

namespace veltrix::screens {

class TabBarHelper;

/// The scrolling body of both store windows. It waits for the catalogue and its art, and gives up with a message.
class StoreFrontContentController final : public AbstractWindowContent {
public:
    static constexpr double kLoadingTimeout = 7;
    static constexpr double kLoadingActivationDelay = 0.5;
    static constexpr float kNativeContentWidth = 376;
    static constexpr float kTabletContentWidth = 600;

    static ui::Element Template();

    /// Takes a `StoreFrontWindowSettings`.
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override { ShowLogic(); }

    ScrollView* ScrollRect() const { return _scrollRect; }

    /// At the end of every rebuild of the layout.
    Event<> LayoutUpdated;

private:
    ui::Element Compose();
    bool IsReady() const;
    /// The catalogue names its art, and the art has come.
    bool HasBundle() const;
    void Unsubscribe();
    void OnConfigLoaded(bool success);
    void OnBundleLoaded(bool success);
    void OnLoadingTimeout();
    void StartLoadingIndicator();
    void StopLoadingIndicator();
    void OpenNoInternetPopup();
    void LeaveNoInternetPopup();
    std::vector<game_data::StoreFrontItemData> ItemsToShow(const std::string& placementId) const;
    void SyncSections();
    void OnItemsCreated(const StoreFrontSection::Views& views);
    void RebuildLayout();
    Routine RebuildLayoutTwice();
    void ApplyPhoneScale();

    Ref<Node> _loading;
    Ref<ScrollView> _scrollRect;
    Ref<CanvasGroup> _canvasGroup;
    /// Null on phones.
    Ref<Node> _tabletOffersGroup;
    std::vector<Ref<StoreFrontSection>> _sections;
    /// By placement id: those initialised in this opening, and shown now.
    std::map<std::string, Ref<StoreFrontSection>> _existingSections;
    StoreFrontWindowSettings _settings;
    Ref<StoreFrontController> _storeFront;
    Ref<TabBarHelper> _tabBarHelper;
    std::set<std::string> _reportedImpressions;
    RoutineHandle _oneShotRefresh;
    RoutineHandle _loadingTimeout;
    RoutineHandle _layoutRebuild;
    RoutineHandle _loadingDelay;
};

}  // namespace veltrix::screens
