#pragma once

#include <map>

#include "engine/ui/graphics/RoundedImage.h"
#include "game_services/utils/RegionSpecificValue.h"
#include "screens/menu/me/MeWindowElementModel.h"
#include "ui/kit/device/LayoutSettings.h"

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::localization {
class LocalizedLabel;
}

namespace veltrix::screens {

/// The blocks of rows: the first, middle and last visible rows of a block are drawn as one card, and the lines between
/// rows show only where a row follows a row.
class MeWindowGroupsController {
public:
    /// A row outside any block is left out.
    void Add(const MeWindowElementModelPtr& model);
    void Remove(const MeWindowElementModelPtr& model);
    const std::vector<MeWindowElementModelPtr>* HasGroup(const MeWindowElementModel& model) const;
    /// Also true for a row without a block.
    bool IsOneVisibleElementInGroup(const MeWindowElementModel& model) const;
    bool IsFirstVisibleElement(const MeWindowElementModel& model) const;
    bool IsLastVisibleElement(const MeWindowElementModel& model) const;
    void UpdateGroupLineVisibility(const MeWindowElementModel& model) const;

private:
    std::map<int, std::vector<MeWindowElementModelPtr>> _groups;
};

/// A row of the Me window: a button, a spacer or a line.
class MeWindowControl : public Component {
public:
    Node* Rect() const { return _rectTransform.Get(); }
    MeWindowElementModel* Model() const { return _model; }
    bool IsShown() const { return _isShown; }
    void Initialize(MeWindowElementModel& model);

    virtual void OnInitialize() = 0;
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void ShowLogic();
    virtual void HideLogic();
    virtual void Select() {}
    virtual void Deselect() {}
    /// Shows or hides the row by its availability, when it has a rule.
    virtual void UpdateLayout();
    virtual void PostUpdateLayout() {}
    virtual void OnThemeChanged() {}
    virtual void ConfigureHeight();

    Ref<Node> _rectTransform;

private:
    MeWindowElementModel* _model = nullptr;
    bool _isShown = false;
};

/// A spacer, a padding, or a line between the rows of a block.
class MeWindowControlEmptySpace : public MeWindowControl {
public:
    static ui::Element Template();
    static ui::Element Line();

    void OnInitialize() override { ConfigureHeight(); }
};

/// A row that can be pressed, and selected while its page is open on a tablet.
class MeWindowControlButton : public MeWindowControl {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Select() override;
    void Deselect() override;
    void OnThemeChanged() override { Selected ? SetSelectedColors() : SetDeselectedColors(); }

    virtual void SetSelectedColors();
    virtual void SetDeselectedColors();
    virtual void OnButtonClick();

    Ref<Button> _button;
    Ref<RoundedImage> _backgroundImage;
    Ref<Label> _titleTextRich;
    bool Selected = false;
};

/// An icon, a title and a chevron; the title wraps and the row grows with it.
class MeWindowControlDefaultButton : public MeWindowControlButton {
public:
    static ui::Element Template();

    void OnInitialize() override;
    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override { ConfigureGroupBackground(); }

    virtual void ConfigureText();
    virtual void ConfigureIcon();
    virtual void ConfigureIconBackColor();
    virtual void ConfigureGroupBackground();
    virtual void ConfigureChevron();
    virtual void ConfigureButtonHeightFromTextSize();

    Ref<localization::LocalizedLabel> _titleText;
    Ref<Image> _icon;
    Ref<Graphic> _iconBack;
    Corners _firstElementSprite;
    Corners _middleElementSprite;
    Corners _oneElementSprite;
    Ref<Node> _chevron;
    float _paddingVertical = 22;
    float _minButtonHeight = 44;
};

/// A large card with a picture, a title and a subtitle.
class MeWindowControlBigButton : public MeWindowControlButton {
public:
    static ui::Element Template();

    void OnInitialize() override;
    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override { UpdateLayout(); }

    virtual void ConfigureTitleText();
    virtual void ConfigureSubtitleText();
    virtual void ConfigureButtonHeightFromTextSize();
    virtual void ConfigureIcon();
    virtual void ConfigureChevron();

    Ref<Node> _textContainer;
    Ref<localization::LocalizedLabel> _titleText;
    Ref<localization::LocalizedLabel> _subtitleText;
    Ref<Label> _subtitleTextRich;
    Ref<Image> _icon;
    Ref<Node> _chevron;
    float _paddingVertical = 32;
    float _spaceBetweenTexts = 8;
    float _minButtonHeight = 82;
    float _textContainerRightTablet = 16;
    float _textContainerRightPhone = 52;
};

/// A default row with a badge, placed by the device.
class MeWindowControlBadgeButton final : public MeWindowControlDefaultButton {
public:
    /// `badge` makes the badge, with whatever counts for it.
    static ui::Element Template(ui::Element badge);

    void OnInitialize() override;
    void UpdateLayout() override;

    Ref<Node> _badgeTransform;
    kit::DeviceSpecificValue<kit::RectTransformSettings> _badgeLayoutSettings;
    /// The title's rectangle, which leaves the badge room.
    kit::DeviceSpecificValue<kit::RectTransformSettings> _textLayoutSettings;

private:
    void ApplyLayouts();
};

/// A default row whose title depends on the player's privacy region.
class MeWindowControlRegionSpecificTextButton final : public MeWindowControlDefaultButton {
public:
    static ui::Element Template(std::vector<game_services::RegionSpecificValue<std::string>> textKeyOverrides);

    void OnInitialize() override;
    void ShowLogic() override;
    void UpdateLayout() override;
    void ConfigureText() override;

    std::vector<game_services::RegionSpecificValue<std::string>> _textKeyOverrides;

private:
    std::string TitleKey() const;

    const platform::IQuilAppController* _appController = nullptr;
};

class MeWindowControlBigButtonWithoutChevron final : public MeWindowControlBigButton {
public:
    static ui::Element Template();
    void ConfigureChevron() override;
};

class MeWindowControlDefaultButtonWithoutChevron final : public MeWindowControlDefaultButton {
public:
    static ui::Element Template();
    void ConfigureChevron() override;
};

}  // namespace veltrix::screens
