#pragma once

#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::kit {

struct TabBarButtonTemplate {
    TabBarButtonType type = TabBarButtonType::Empty;
    /// Makes a `TabBarButton`.
    std::function<ui::Element(bool isTablet)> layout;
};

/// The row of tabs under the main screens. It pins itself to its parent's bottom, and its background runs on below
/// that, so it belongs inside the safe area.
class TabBarController : public Component {
public:
    /// The first template of a type is the one that counts.
    explicit TabBarController(std::vector<TabBarButtonTemplate> templates = DefaultTemplates())
        : _buttonTemplates(std::move(templates)) {}

    /// `T` is this class or one derived from it.
    template <class T = TabBarController>
    static ui::Element Template() {
        return ui::View<T>([](T& bar) { return bar.Compose(); });
    }
    /// The store (`CustomButton1`), `Main`, `DailyChallenge`, `Statistic` and `Me`.
    static const std::vector<TabLook>& DefaultLooks();
    static std::vector<TabBarButtonTemplate> DefaultTemplates();

    /// The buttons are made anew only when their number changes.
    virtual void SetButtons(const std::vector<TabBarButtonType>& types, TabBarButtonType active);
    /// `onClick` also runs for the selected tab; `onPlaySound` does not.
    virtual void Subscribe(Callback<TabBarButtonType> onClick, Action onPlaySound = {});
    virtual void Unsubscribe();
    virtual void Show();
    virtual void Hide() { GetNode()->SetActive(false); }
    virtual void UpdateLayout();

    float GetPreferredHeight() const;
    const std::vector<Ref<TabBarButton>>& Buttons() const { return _buttons; }

    virtual ui::Element Compose();

protected:
    virtual void OnButtonClick(TabBarButtonType type);
    virtual void UpdateLayoutForTablets(float width);
    virtual void UpdateLayoutForPhones(float width);
    void OnRectSizeChanged() override { UpdateLayout(); }

    void PlaceButtons(float start, float buttonWidth);
    /// Gives all labels the size of the one that has to be smallest.
    void UnifyLabelSizes();

    std::vector<TabBarButtonTemplate> _buttonTemplates;
    float _heightPhones = 56;
    float _heightTablets = 50;
    float _tabletMaxButtonWidth = 200;

private:
    void CreateButtons(const std::vector<TabBarButtonType>& types);
    void Select(TabBarButtonType type);

    std::vector<Ref<TabBarButton>> _buttons;
    Ref<TabBarButton> _actualButton;
    Callback<TabBarButtonType> _onClick;
    Action _onPlaySound;
    bool _isSubscribed = false;
};

}  // namespace veltrix::kit
