#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::kit {

struct QuilSliderPageData {
    std::string keyText;
    /// Makes a `PopupBlock`.
    ui::UiTemplate contentTemplate;
    std::any contentData;
};

struct QuilSliderPageConfiguration {
    /// Tells whether the texts are Arabic; none asks the game's own controller.
    const localization::ILocalizationController* localization = nullptr;
    bool keysAsText = false;
};

/// A page of the slider popup.
class QuilSliderPageVcBase : public Component {
public:
    Node* Rt() const { return GetNode(); }
    virtual void Configure(const QuilSliderPageConfiguration& configuration, const QuilSliderPageData& data) = 0;
    /// Of the page's upper block.
    virtual float GetHeightBase() const = 0;
    /// With the tallest upper block of all the pages.
    virtual void BuildLayout(float maxBaseHeight) = 0;
    virtual float GetHeightFull() const = 0;
};

/// A block above a text. The texts of all pages start at one height.
class QuilSliderPageVcContentTemplatePlusText : public QuilSliderPageVcBase {
public:
    static constexpr float kSpaceBetweenTextAndContent = 24;

    static ui::Element Template();

    void Configure(const QuilSliderPageConfiguration& configuration, const QuilSliderPageData& data) override;
    float GetHeightBase() const override { return _contentHeight; }
    void BuildLayout(float maxBaseHeight) override;
    float GetHeightFull() const override { return _fullHeight; }

    const QuilSliderPageConfiguration& Configuration() const { return _configuration; }
    const QuilSliderPageData& Data() const { return _data; }
    /// Null when the data's template makes none.
    PopupBlock* Content() const { return _content.Get(); }

private:
    QuilSliderPageConfiguration _configuration;
    QuilSliderPageData _data;
    Ref<PopupBlock> _content;
    Ref<Node> _contentParent;
    Ref<Label> _text;
    float _contentHeight = 0;
    float _textHeight = 0;
    float _fullHeight = 0;
};

enum class QuilSliderPopupMode { ContentTemplatePlusText = 0 };

struct QuilSliderPageVcVariant {
    QuilSliderPopupMode mode = QuilSliderPopupMode::ContentTemplatePlusText;
    /// Makes a `QuilSliderPageVcBase`.
    ui::UiTemplate pageTemplate;
};

struct QuilSliderPageVcVariantsScriptable {
    std::vector<QuilSliderPageVcVariant> variants;

    static QuilSliderPageVcVariantsScriptable BuiltIn();
    /// The first of that mode, or none.
    ui::UiTemplate GetVariant(QuilSliderPopupMode mode) const;
};

}  // namespace veltrix::kit
