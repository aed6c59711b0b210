#pragma once

#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/menu/options/OptionsTableContent.h"
#include "ui/framework/windows/AbstractWindowView.h"

namespace veltrix::kit {
class TabBarController;
}

namespace veltrix::screens {

/// The rows that the Me window has beside those of `OptionsButtonType`.
enum class MeButtonType : int32_t { Achievements = 100 };

/// A list with one open page: side by side on tablets, while on phones the page slides over the list.
class MeWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static ui::Element Template();

    TableWindowContent& List() const { return *_list; }
    NavBarController& PageHeader() const { return *_pageHeader; }
    kit::TabBarController& TabBar() const;

    bool HasOpenPage() const { return static_cast<bool>(_page); }
    /// For `Settings` or `About`. Both are ignored during a slide.
    void OpenPage(OptionsButtonType type);
    void ClosePage();

    /// Everything but the tab bar fades.
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    ui::Element Compose();
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void OnRectSizeChanged() override { _isLayoutDirty = true; }
    void LateUpdate() override;
    void Slide(float fromX, float toX, Action then);
    void HidePage();

    Ref<TableWindowContent> _list;
    Ref<TableWindowContent> _settingsPage;
    Ref<TableWindowContent> _aboutPage;
    Ref<TableWindowContent> _page;
    Ref<CanvasGroup> _body;
    Ref<Node> _listPanel;
    Ref<Node> _pagePanel;
    Ref<NavBarController> _pageHeader;
    Ref<kit::TabBarController> _tabBar;
    bool _isSliding = false;
    bool _isLayoutDirty = true;
};

}  // namespace veltrix::screens
