/*
 * Builds the kit's pill and round buttons as elements that compose themselves once they are given
 * a node. Composing puts the button components on that node, picks the style settings and lays out
 * a shell, recording the nodes it makes in `button.parts` for the component to use. Pills also
 * choose a layout by size and, as a last step, adapt it to the height their node ended up with. A
 * style, layout or animation already overridden on the component is kept.
 */
#include "ui/kit/builders/Buttons.h"

#include "localization/Localized.h"
#include "localization/components/LocalizedLabel.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {
namespace {

constexpr float kMinTouchTarget = 44;
constexpr float kSubtitleAlpha = 0.8f;
/// Pills are long, so a tenth of their width would be too much.
constexpr float kPillPressedScale = 0.97f;

/// One of the kit's styles, with a look's fixed colours in place of its normal ones.
class RecoloredStyle final : public QuilButtonStyle {
public:
    RecoloredStyle(const QuilButtonStyle& base, const ButtonLook& look) : QuilButtonStyle(base), _look(look) {
        // The copied style may carry colours cached by the base, so they are dropped before the
        // keys change.
        ClearCache();
        if (look.themedBackground) normalColors.backgroundColorKey = *look.themedBackground;
        if (look.themedText) normalColors.textColorKey = *look.themedText;
    }

    // A fixed colour is multiplied by the style's own alpha: an opaque one over an alpha of 0.5
    // gives 0.5, and a transparent face stays transparent. It wins over a themed colour, except
    // when disabled, where the style's result is returned untouched.
    QuilButtonColors GetButtonColors(QuilButtonState state, int themeId) override {
        QuilButtonColors colors = QuilButtonStyle::GetButtonColors(state, themeId);
        if (state == QuilButtonState::Disabled) return colors;
        if (_look.background)
            colors.background = _look.background->WithAlpha(_look.background->a * colors.background.a);
        if (_look.text) colors.text = _look.text->WithAlpha(_look.text->a * colors.text.a);
        return colors;
    }

private:
    ButtonLook _look;
};

// With no controller around, the built-in settings serve instead.
KitSettingsPtr CurrentSettings() {
    const UiElementsController* controller = UiElementsController::Find();
    return controller ? controller->Settings() : BuiltInKitSettings();
}

QuilAnimatedButton& AddButton(Node& node, const ButtonLook& look) {
    // A button already on the node, such as a subclass added by `As`, is reused rather than
    // doubled.
    QuilAnimatedButton& button = *node.GetOrAddComponent<QuilAnimatedButton>();
    node.GetOrAddComponent<ExtendedQuilButton>();
    button.style = look.style;
    // An overridden style keeps its settings; only the style name set above follows the look.
    if (button.overrideStyle) return button;

    button.styleSettings = CurrentSettings()->GetButtonStyle(look.style);
    // Recolouring works on a copy, so other buttons of the same style keep their colours.
    // `Primary` replaces nothing and takes the style as it is, while `Green` gets a copy.
    if (button.styleSettings && (look.themedBackground || look.themedText || look.background || look.text)) {
        button.styleSettings = std::make_shared<RecoloredStyle>(*button.styleSettings, look);
        button.overrideStyle = true;
    }
    return button;
}

// An animation that is already set, for example by a subclass, stays.
void ShrinkWhenPressed(QuilAnimatedButton& button, const QuilButtonScaleAnimationSettings& settings) {
    if (!button.animation) button.animation = std::make_shared<QuilButtonScaleAnimation>(settings);
}

/// The shadow, the face and the content, under a root that stays still and takes the taps.
ui::Element Shell(QuilAnimatedButton& button, const ButtonLook& look, const ui::Element& content) {
    QuilAnimatedButton::Parts& parts = button.parts;
    const ui::PanelOptions shadow{.color = Color::Clear(), .radius = ui::kRound, .softness = 8};
    // A bare text has no face to light up: on a coloured page the pale one would swallow it.
    const bool hasFace = look.style != ButtonStyle::Text;

    ui::Element body = ui::Box(ui::Panel(shadow).Name("Shadow").Offset(0, -3).Hidden(!hasFace).Into(parts.shadow),
                               ui::Pill({}).Name("Background").Hidden(!hasFace).Into(parts.background), content);
    // Only the body goes into `animationRect`, so a press does not shrink the area that is being
    // touched.
    return ui::Box(body.Name("Body").IgnoreInput().Into(parts.animationRect))
        .BlockInput()
        .Finish([&button](Node& node) {
            node.GetComponent<Graphic>()->SetMinHitSize(kMinTouchTarget);
            // The face is built without a colour of its own, so the normal state's colours are
            // applied here, before any press.
            button.ApplyColors(button.GetButtonColors(QuilButtonState::Normal));
        });
}

ui::Element PillContent(QuilAnimatedButton& button, const Words& text, const ButtonOptions& options,
                        const QuilButtonLayout& layout) {
    QuilAnimatedButton::Parts& parts = button.parts;
    ui::TextOptions style = ui::Styled(layout.fontStyle);
    style.wrap = false;
    // Rounded to whole units: a font size of 17 gives an icon of 23 (from 22.95) and a gap of 7
    // (from 6.8).
    const float iconSize = std::round(style.size * 1.35f);

    ui::Element line = ui::Row({.spacing = std::round(style.size * 0.4f)}).Name("Line");
    // The icon joins `textFollowers` to take the text's colour; the picture stays out of them and
    // keeps its own.
    if (!options.icon.empty()) {
        line.Add(ui::Icon(options.icon, iconSize).NeverMirrored().Into(parts.icon).Into(parts.textFollowers));
    }
    if (!options.picture.empty())
        line.Add(ui::Picture(options.picture).Size(iconSize).NeverMirrored().Into(parts.icon));
    line.Add(ui::Text(text, style).Into(parts.text));
    if (!options.price.IsEmpty()) {
        line.Add(ui::Text(options.price, style).Name("Price").Into(parts.price).Into(parts.textFollowers));
    }
    if (!options.pictureAfter.empty()) line.Add(ui::Picture(options.pictureAfter).Size(iconSize).NeverMirrored());

    ui::Element content = ui::Column(line).Name("Content");
    // `ui::Shaped("")` does not count as empty, so it still makes a label, which can be filled
    // later.
    if (!options.subtitle.IsEmpty()) {
        ui::Element subtitle = ui::Text(options.subtitle, {.size = 13, .weight = FontWeight::Medium, .wrap = false});
        content.Add(subtitle.Name("Subtitle").Alpha(kSubtitleAlpha).Into(parts.subtitle).Into(parts.textFollowers));
    }
    return content.Left(layout.textPadding).Right(layout.textPadding).Height(layout.textHeight).Into(parts.textBox);
}

/// Lets a height that the screen gave the button win over that of its layout.
void KeepOwnHeight(QuilAnimatedButton& button, QuilButtonLayout layout) {
    const Node& node = *button.GetNode();
    // Unequal vertical anchors mean that the parent stretches the button, so its height is not the
    // layout's to set.
    if (node.AnchorMin().y != node.AnchorMax().y) {
        button.enableLayoutUpdate = false;
    } else if (const int height = RoundToInt(node.Height()); height != layout.height && !button.overrideLayout) {
        // The text box absorbs the whole difference: at 60 instead of 52, a text height of 40
        // becomes 48. `layout` is a copy, so the shared settings are not changed.
        layout.textHeight += height - layout.height;
        layout.height = height;
        button.layoutSettings = std::make_shared<QuilButtonLayout>(layout);
        button.overrideLayout = true;
    }
}

ui::Element RoundButton(const ui::Element& icon, const ButtonLook& look, float size) {
    // Captured by value, as composing may happen after the arguments are gone.
    return ui::Element("").Become([=](Node& node) {
        QuilAnimatedButton& button = AddButton(node, look);
        ShrinkWhenPressed(button, {});
        return Shell(button, look, ui::Element(icon).Into(button.parts.icon).Into(button.parts.textFollowers))
            .Size(size);
    });
}

}  // namespace

ui::Element Button(const Words& text, const ButtonLook& look, const ButtonOptions& options) {
    const auto compose = [=](Node& node) {
        QuilAnimatedButton& button = AddButton(node, look);
        ShrinkWhenPressed(button, {.pressedScale = kPillPressedScale});
        button.layoutType = options.size.value_or(options.subtitle.IsEmpty() ? Medium : Large);
        // An overridden layout stays; if there are still no settings, the defaults of
        // `QuilButtonLayout` apply below.
        if (!button.overrideLayout) button.layoutSettings = CurrentSettings()->GetButtonLayouts(button.layoutType);
        const QuilButtonLayout layout = button.layoutSettings ? *button.layoutSettings : QuilButtonLayout();

        return Shell(button, look, PillContent(button, text, options, layout))
            .Height(layout.height)
            .Finish([&button, layout](Node&) {
                // This waits for `Finish` because `parts.text` is filled by composing the shell,
                // and the height check needs the node's final height.
                button.parts.localizedText = &localization::LocalizedLabel::Of(*button.parts.text);
                KeepOwnHeight(button, layout);
            });
    };
    return ui::Element("").Become(compose).Name("Button");
}

ui::Element IconButton(const std::string& icon, const ButtonLook& look, float size) {
    // A bare icon has no face around it and is drawn larger: at a size of 44 it is 28, against 23
    // on a face.
    const float iconSize = std::round(size * (look.style == ButtonStyle::Text ? 0.64f : 0.52f));
    return RoundButton(ui::Icon(icon, iconSize).NeverMirrored(), look, size).Name(icon);
}

ui::Element CloseButton(const ButtonLook& look) {
    return RoundButton(ui::Icon("close", 24), look, kMinTouchTarget).Name("Close");
}

ui::Element BackButton(const ButtonLook& look) {
    // Without the `NeverMirrored` that `IconButton` applies, the chevron can flip with the window.
    return RoundButton(ui::Icon("chevron_left", 36), look, kMinTouchTarget).Name("Back");
}

}  // namespace veltrix::kit
