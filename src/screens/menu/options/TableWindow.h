#pragma once

#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/menu/options/TableWindowContent.h"
#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

/// A navigation bar over a list of tables: the whole screen on phones, a sheet on tablets.
class TableWindowView : public ui::AbstractWindowView {
public:
    TableWindowContent& Content() const { return *_content; }
    void SetupNavBar(const NavBarConfig& config);
    void OnSubscribe(Callback<NavBarButtonType> onNavBarClick);

protected:
    ui::Element Compose(const std::string& titleKey, ui::Element content);

private:
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;

    Ref<NavBarController> _navBar;
    Ref<TableWindowContent> _content;
    std::string _titleKey;
};

/// How the options window and its pages come and go.
namespace table_transitions {
ui::TransitionPtr Present();
ui::TransitionPtr Dismiss();
ui::TransitionPtr PushPage();
ui::TransitionPtr PopPage();
}  // namespace table_transitions

/// A page over the options window: the arrow returns there, and Done closes both.
template <class TView>
class OptionsPageController : public ui::AbstractWindowController<TView> {
protected:
    void OnInit() override {
        this->_view->SetupNavBar({{NavBarButtonType::LeftArrowBack}, {NavBarButtonType::DoneText}, {}});
    }
    void OnSubscribe() override {
        this->_manager->SetOnEscape({this, [this] { OnNavBarClick(NavBarButtonType::LeftArrowBack); }});
        this->_view->OnSubscribe({this, &OptionsPageController::OnNavBarClick});
    }

private:
    void OnNavBarClick(NavBarButtonType type) {
        kit::PlayClick();
        switch (type) {
            case NavBarButtonType::LeftArrowBack: this->_manager->Back(table_transitions::PopPage()); break;
            case NavBarButtonType::DoneText: this->_manager->Back(2, table_transitions::Dismiss()); break;
            default: throw std::out_of_range("type");
        }
    }
};

}  // namespace veltrix::screens
