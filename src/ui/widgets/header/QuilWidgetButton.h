#pragma once

#include <limits>

#include "engine/ui/Ui.h"
#include "ui/widgets/framework/Getter.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::widgets {

/// Two colours; the name of what gives them says which comes first.
using ColorPair = std::pair<Color, Color>;

struct QuilWidgetButtonData {
    struct UiData {
        bool overrideColors = false;
        /// Background, text.
        Getter<ColorPair> getColors;
    };

    std::string GetButtonText() const { return getText.Or(text); }

    /// Unshaped.
    std::string text;
    /// Wins over `text`, and is asked again when the language changes.
    Getter<std::string> getText;
    Callback<QuilAbstractWidgetControllerData&> click;
    UiData ui;
    /// Stamped by the widget.
    QuilWidgetId id;
};

/// The small pill in a widget's header, as wide as its text.
class QuilWidgetButton : public Component {
public:
    static ui::Element Template();

    virtual void Initialize(std::shared_ptr<QuilWidgetButtonData> data, WidgetDataPtr widgetData);
    virtual void Subscribe();
    virtual void Unsubscribe();
    /// Only while the button is active.
    virtual void UpdateText();
    virtual void UpdateButtonColors();

    CanvasGroup* Group() const { return _canvasGroup; }

    std::string themeKeyBackground = "WidgetsBaseButton";
    std::string themeKeyText = "WidgetsBaseButtonText";
    float minWidth = 72;
    float paddings = 10;
    /// What the header leaves it beside a countdown; a longer text is set smaller.
    float maxWidth = std::numeric_limits<float>::infinity();

protected:
    virtual void OnClick();

private:
    ui::Element Compose();

    Ref<Image> _background;
    Ref<Button> _button;
    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;
    std::shared_ptr<QuilWidgetButtonData> _data;
    WidgetDataPtr _widgetData;
    /// Owns the handlers, while there are any.
    std::unique_ptr<Object> _subscription;
};

}  // namespace veltrix::widgets
