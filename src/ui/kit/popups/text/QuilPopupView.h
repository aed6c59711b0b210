#pragma once

#include "engine/ui/Ui.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/kit/popups/text/QuilPopupLayoutBuilder.h"

namespace veltrix::kit {

/// The message popup's card.
class QuilPopupView : public ui::AbstractWindowView {
public:
    static ui::Element Template() { return ui::View<QuilPopupView>(&QuilPopupView::Compose); }

    /// Runs at each show, as soon as the view is visible.
    void SetAfterActivateCallback(Action callback) { _afterActivateCallback = std::move(callback); }
    /// Writes the texts, makes the custom block in place of the last one, and lays the card out.
    void Fill(const QuilPopupData& data);
    void Listen(const QuilPopupData& data);

protected:
    void ShowLogic(Action onComplete) override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();

    QuilPopupLayoutBuilder _layoutBuilder;
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<engine::Button> _button1;
    Ref<engine::Button> _button2;
    Ref<Label> _button1Text;
    Ref<Label> _button2Text;
    Action _afterActivateCallback;
};

}  // namespace veltrix::kit
