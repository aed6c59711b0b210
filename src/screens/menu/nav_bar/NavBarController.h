#pragma once

#include "screens/menu/nav_bar/NavBarButton.h"
#include "themes/Themed.h"

namespace veltrix::screens {

/// The look of a navigation bar.
struct NavBarStyle {
    ui::Ink titleColor = ui::Themed(themes::CommonThemeColor::Label);
    ui::Ink buttonColor = ui::Themed(themes::CommonThemeColor::MainColor);
    float titleSize = 18;
    float preferredHeight = 44;
    /// The inset of the outermost buttons, and of a back arrow in the first left place.
    float buttonsPadding = 8;
    float backButtonPadding = 4;
    float buttonsSpacing = 0;
    NavBarButtonsAsset buttonsAsset = NavBarButtonsAsset::Default();
};

/// The strip at the top of a full-screen window: a centred title, with buttons on either side. Its window calls
/// `OnShow`, `OnHide`, `Subscribe` and `Unsubscribe` along with its own. Clicks are silent.
class NavBarController : public Component {
public:
    /// It has no background. Put it first in a column, or pin it with `.Top()`.
    static ui::Element Template(NavBarStyle style = {});

    explicit NavBarController(NavBarStyle style) : _style(std::move(style)) {}

    /// The title's key and both sides.
    void Setup(const NavBarConfig& config);
    /// A type without a template is skipped. New buttons report clicks only after the next `Subscribe`.
    void SetButtons(const NavBarButtonTypes& left, const NavBarButtonTypes& right);
    void ClearButtons();
    /// The empty key is no title.
    void SetTitleKey(const std::string& key);
    /// Unshaped text.
    void SetTitleText(std::string text);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Room that a control laid over the bar takes beside its right buttons, for the title to keep clear of.
    void SetRightRoom(float width);

    virtual void OnShow();
    virtual void OnHide();
    virtual void Subscribe(Callback<NavBarButtonType> onClick);
    virtual void Unsubscribe();

    float GetPreferredHeight() const { return _style.preferredHeight; }
    void MarkLayoutDirty() { _layoutIsDirty = true; }
    void UpdateLayout();

    Label* Title() const { return _headerText; }
    /// Null when the bar has none of that type.
    NavBarButton* FindButton(NavBarButtonType type) const;

private:
    using Buttons = std::vector<Ref<NavBarButton>>;

    ui::Element Compose();
    void OnRectSizeChanged() override { MarkLayoutDirty(); }
    void LateUpdate() override;
    /// Its layout follows changes made in frames.
    bool NeedsEveryFrame() const override { return false; }

    void OnButtonClick(NavBarButtonType type);
    Buttons CreateButtons(const NavBarButtonTypes& types);
    Buttons AllButtons() const;
    /// These give the width that the side takes.
    float LayOutLeftSide();
    float LayOutRightSide();

    NavBarStyle _style;
    Ref<Label> _headerText;
    Buttons _buttonsLeft;
    Buttons _buttonsRight;
    /// The window's handler while subscribed.
    Callback<NavBarButtonType> _onClick;
    bool _isSubscribed = false;
    bool _isInteractable = true;
    bool _isShown = false;
    bool _layoutIsDirty = false;
    float _rightRoom = 0;
};

}  // namespace veltrix::screens
