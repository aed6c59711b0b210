#pragma once

#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/menu/options/TableWindowContent.h"
#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

/// A navigation bar over a wrap of tables: the whole screen on phones, a sheet on tablets. It raises what its
/// controller answers: a bar button, a row and Done.
class TableWindowView : public ui::AbstractWindowView {
public:
    virtual TableContentWrap& ContentWrap() const { return *_contentWrap; }
    TableWindowContentBase& Content() const { return ContentWrap().Content(); }

    void Init() override;
    void SetupNavBar(const NavBarConfig& config);
    void OnSubscribe();
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void MarkLayoutDirty() { ContentWrap().MarkLayoutDirty(); }

    Event<NavBarButtonType> NavBarClick;
    Event<TableItem> TableItemClick;
    Event<> DoneClick;

protected:
    /// `titleKey` names the window in its bar; `wrap` is a `TableContentWrap`.
    ui::Element Compose(const std::string& titleKey, ui::Element wrap);

    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnDestroy() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;

    Ref<TableContentWrap> _contentWrap;

private:
    void SubscribeToSafeArea();
    void UnsubscribeFromSafeArea();
    void InvokeNavBarClick(NavBarButtonType type) { NavBarClick.Raise(type); }
    void InvokeTableClick(TableItem type) { TableItemClick.Raise(type); }
    void InvokeDone() { DoneClick.Raise(); }

    Ref<NavBarController> _navBar;
    /// A tap on it is Done. Optional.
    Ref<Button> _overlay;
    bool _isSubscribed = false;
    bool _isSubscribedToSafeArea = false;
};

/// How the options window and the windows it opens come and go.
namespace table_transitions {
ui::TransitionPtr Present();
ui::TransitionPtr Dismiss();
ui::TransitionPtr PushPage();
ui::TransitionPtr PopPage();
}  // namespace table_transitions

/// A page over the options window: the arrow and the back key return there, and Done closes both.
template <class TView>
class OptionsPageController : public ui::AbstractWindowController<TView> {
protected:
    // The buttons only: a page's view may name it in the bar.
    void OnInit() override {
        this->_view->SetupNavBar({{NavBarButtonType::LeftArrowBack}, {NavBarButtonType::DoneText}, {}});
    }

    void OnSubscribe() override {
        this->_manager->SetOnEscape({this, &OptionsPageController::OnBackClick});
        this->_view->NavBarClick.Subscribe(this, &OptionsPageController::OnNavBarClick);
        this->_view->DoneClick.Subscribe(this, &OptionsPageController::OnDoneClick);
        this->_view->OnSubscribe();
    }

    void OnUnsubscribe() override {
        this->_view->NavBarClick.UnsubscribeAll(this);
        this->_view->DoneClick.UnsubscribeAll(this);
    }

private:
    void OnNavBarClick(NavBarButtonType type) {
        switch (type) {
            case NavBarButtonType::DoneText: return OnDoneClick();
            case NavBarButtonType::LeftArrowBack: return OnBackClick();
            default: throw std::out_of_range("type");
        }
    }

    void OnBackClick() {
        kit::PlayClick();
        this->_manager->Back(table_transitions::PopPage());
    }

    void OnDoneClick() {
        kit::PlayClick();
        this->_manager->Back(2, table_transitions::Dismiss());
    }
};

}  // namespace veltrix::screens
