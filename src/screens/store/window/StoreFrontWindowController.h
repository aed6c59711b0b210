/*
 * Joins a store window to its content and to whoever opened it. `Open` keeps the settings and
 * passes them on to the content, `OnSubscribe` leads the close buttons and escape to the same
 * `Close`, and `OnHide` tells the opener at the end. Each derived window supplies its own `Close`.
 */
#pragma once

#include "game_services/Constants.h"
#include "screens/store/window/StoreFrontWindowView.h"

namespace veltrix::screens {

/// What both store windows do.
template <class TView>
class StoreFrontWindowBase : public ui::AbstractWindowController<TView>, public ui::IOpen<StoreFrontWindowSettings> {
public:
    std::string ScreenId() const override { return game_services::constants::screen_id::kStoreFrontWindow; }

    void Open(StoreFrontWindowSettings settings) override {
        _settings = std::move(settings);
        this->_view->Content().OnInit(_settings);
    }

    virtual void Close() = 0;

protected:
    void OnSubscribe() override {
        this->_view->SubscribeClose({this, &StoreFrontWindowBase::Close});
        this->_view->Content().OnSubscribe();
        this->_manager->SetOnEscape({this, &StoreFrontWindowBase::Close});
    }

    void OnHide(bool playAnimation, Action onComplete) override {
        // The callback is copied when hiding starts, so a later `Open` that replaces `_settings`
        // cannot change whom this hide informs.
        const auto finish = [onComplete, onClosed = _settings.close] {
            onComplete();
            onClosed();
        };
        ui::AbstractWindowController<TView>::OnHide(playAnimation, {this, finish});
    }

private:
    StoreFrontWindowSettings _settings;
};

/// The store as a sheet over another screen. Open it through `StoreFrontController`.
class StoreFrontWindowController final : public StoreFrontWindowBase<StoreFrontWindowView> {
public:
    void Close() override;
};

}  // namespace veltrix::screens
