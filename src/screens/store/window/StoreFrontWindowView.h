#pragma once

#include "screens/store/window/StoreFrontContentController.h"
#include "ui/framework/Windows.h"
#include "ui/kit/tab_bar/TabBarController.h"

namespace veltrix::screens {

/// What both store windows show: a title, the player's coins and the list.
class StoreFrontViewBase : public ui::AbstractWindowView {
public:
    StoreFrontContentController& Content() const { return *_contentController; }
    void SubscribeClose(const Action& onClose);

protected:
    /// `footer` goes under the list.
    ui::Element Page(bool hasCloseButton, const ui::Element& footer = {}, const ui::Element& overlay = {});
    void OnUnsubscribe() override;

private:
    std::vector<Ref<kit::QuilButton>> _closeButtons;
    Ref<StoreFrontContentController> _contentController;
};

/// The store as a sheet over another screen.
class StoreFrontWindowView final : public StoreFrontViewBase {
public:
    static ui::Element Template();
};

/// The store as a tab.
class StoreFrontWindowTabbedView final : public StoreFrontViewBase {
public:
    static constexpr kit::TabBarButtonType kStoreTab = kit::TabBarButtonType::CustomButton1;

    static ui::Element Template();

    /// Without buttons there is no bar.
    void CreateTabBar(const ui::Element& tabBarTemplate, std::vector<kit::TabBarButtonType> buttons);
    void SubscribeTabBar(Callback<kit::TabBarButtonType> onClick);
    /// Input is locked while the list moves.
    void ScrollToFreeGift();

private:
    void ShowLogic(Action onComplete) override;
    void OnUnsubscribe() override;

    Ref<Node> _tabBarSpaceRect;
    Ref<Node> _tabBarParent;
    Ref<kit::TabBarController> _tabBar;
    std::vector<kit::TabBarButtonType> _buttons;
};

}  // namespace veltrix::screens
