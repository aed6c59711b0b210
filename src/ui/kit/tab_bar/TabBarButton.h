#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

// clang-format off
enum class TabBarButtonType {
    Empty = 0, Main, DailyChallenge, Statistic, CustomButton1, CustomButton2, CustomButton3, Meta, Me,
    CustomButton4, CustomButton5, CustomButton6, CustomButton7, CustomButton8, CustomButton9, CustomButton10,
};
// clang-format on

/// What a tab shows: an icon of the icon font, and a string key.
struct TabLook {
    TabBarButtonType type = TabBarButtonType::Empty;
    std::string icon;
    std::string labelKey;
};

/// One tab: its icon lies over its label on phones, and beside it on tablets.
class TabBarButton : public Component {
public:
    static constexpr float kLabelSize = 12;

    /// `T` is this class or one derived from it; what is added to the element goes onto the button.
    template <class T = TabBarButton>
    static ui::Element Template(const TabLook& look, bool isTablet) {
        return ui::View<T>([look, isTablet](T& button) { return button.Compose(look, isTablet); })
            .Name(std::string(EnumName(look.type)));
    }

    TabBarButtonType Type() const { return _type; }
    Label* Text() const { return _text; }
    Image* Icon() const { return _icon; }
    virtual Node* RectTransform() const { return GetNode(); }

    /// Whether it is selected.
    virtual bool State() const { return _state; }
    virtual void SetState(bool isSelected);

    /// At each show of the bar.
    virtual void Initialize();
    virtual void OnSubscribe(Callback<TabBarButtonType> onClick);
    virtual void OnUnsubscribe();

    /// Makes it a full-height column that is placed from the row's left edge.
    virtual void SetCommonLayoutParameters();
    virtual void SetWidth(float width) { RectTransform()->SetWidth(width); }
    virtual void SetXPosition(float x) { RectTransform()->SetAnchoredPosition({x, 0}); }
    /// Centres the icon and the label as a group.
    virtual void UpdateLayoutForTablet();

    virtual ui::Element Compose(const TabLook& look, bool isTablet);

protected:
    Ref<engine::Button> _button;
    Ref<Image> _icon;
    Ref<Label> _text;
    /// These take the state's colour.
    std::vector<Ref<Graphic>> _graphics;
    float _minPadding = 8;
    float _spaceBetweenIconAndText = 8;
    UiElementsThemeColorKey _enabledColorKey = UiElementsThemeColorKey::tab_bar_enable;
    UiElementsThemeColorKey _disabledColorKey = UiElementsThemeColorKey::tab_bar_disable;

private:
    /// Measures need the label's text in the current language.
    void StartLabel();

    TabBarButtonType _type = TabBarButtonType::Empty;
    bool _state = false;
};

}  // namespace veltrix::kit
