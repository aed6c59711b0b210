#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "screens/game/content/AbstractWindowContent.h"

namespace veltrix::screens {

/// The life of one block of a window's content.
class IWindowContentController {
public:
    virtual ~IWindowContentController() = default;

    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void ShowLogic() = 0;
    virtual void HideLogic() = 0;
    virtual void OnUnload() = 0;
    virtual void OnOrientationChanged() = 0;
};

/// A content block that takes its data once, before its first step.
template <class TData>
class IWindowContentControllerOf : public IWindowContentController {
public:
    virtual void OnInit(TData data) = 0;
};

using ContentControllerPtr = std::shared_ptr<IWindowContentController>;
using ContentControllerList = std::vector<ContentControllerPtr>;

/// For contents that need no data.
struct NoContentData {
    bool operator==(const NoContentData&) const = default;
};

/// Passes each step on to an `AbstractWindowContent`. An override calls the step that it replaces first.
template <class TView, class TData = NoContentData>
class AbstractWindowContentController : public Object, public IWindowContentControllerOf<TData> {
public:
    using Data = TData;

    explicit AbstractWindowContentController(TView* view) : _view(view) {}

    TView* View() const { return _view; }
    const Data& Model() const { return _model; }

    void OnInit(Data data) override {
        _model = std::move(data);
        _view->OnInit(_model);
    }
    void OnSubscribe() override { Tell(&AbstractWindowContent::OnSubscribe); }
    void OnUnsubscribe() override { Tell(&AbstractWindowContent::OnUnsubscribe); }
    void ShowLogic() override { Tell(&AbstractWindowContent::ShowLogic); }
    void HideLogic() override { Tell(&AbstractWindowContent::HideLogic); }
    void OnUnload() override { Tell(&AbstractWindowContent::OnUnload); }
    void OnOrientationChanged() override { Tell(&AbstractWindowContent::OnOrientationChanged); }

protected:
    Ref<TView> _view;
    Data _model{};

private:
    void Tell(void (AbstractWindowContent::*step)()) {
        if (AbstractWindowContent* view = _view.Get()) (view->*step)();
    }
};

/// A new controller over the view, initialised with the data.
template <class Controller, class TView>
std::shared_ptr<Controller> MakeContentController(TView* view, typename Controller::Data data = {}) {
    auto controller = std::make_shared<Controller>(view);
    controller->OnInit(std::move(data));
    return controller;
}

}  // namespace veltrix::screens
