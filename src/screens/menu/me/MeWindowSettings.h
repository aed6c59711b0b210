#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/Ui.h"
#include "themes/ThemeKey.h"
#include "themes/Themed.h"
#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::screens {

class MeWindowController;
class MeWindowElementModel;

/// The Me window's geometry and its fade.
struct MeWindowLayoutSettings {
    /// Shares of the screen's width that the list takes on a tablet.
    float TabletPortraitScreenPartControls = 0.413f;
    float TabletLandscapeScreenPartControls = 0.313f;
    /// Each side of a page.
    float PhonesDefaultPaddingContent = 16;
    float TabletPortraitDefaultPaddingContent = 16;
    float TabletLandscapeDefaultPaddingContent = 56;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Ease FadeAnimationEase = Ease::InOutQuad;
};

/// A page's own insets, in place of the window's.
struct MeWindowElementContentPaddingSettings {
    bool OverridePadding = false;
    float PhoneValue = 0;
    float TabletPortraitValue = 0;
    float TabletLandscapeValue = 0;
};

/// A row's place in a block, as a record of its own; the window reads it from the row's settings.
struct MeWindowElementGroup {
    int GroupId = 0;
    int OrderInGroup = 0;
};

using MeWindowElementAction = std::function<void(MeWindowElementModel&)>;

/// One row: its control, look, block, what a press does, and its page.
struct MeWindowElementSettingsBase {
    /// Makes a `MeWindowControl`.
    ui::Element ControlPrefab;
    float Height = 0;
    /// An icon's name.
    std::string Sprite;
    /// The icon backing's colour: a plain `Color`, or `ui::Themed(key)` for one that follows the theme.
    ui::Ink SpriteBackColor = ui::Themed(themes::CommonThemeColor::QuilBlue);
    /// Empty hides the text.
    std::string LocalizationKeyTitle;
    std::string LocalizationKeySubtitile;
    /// 0 or less is no block.
    int GroupId = 0;
    int GroupOrder = 0;
    MeWindowElementAction PressActionDefault;
    MeWindowElementAction PressActionContentBack;
    /// Null: always shown.
    std::function<bool(MeWindowElementModel&)> GetControlAvailabilityFunc;
    /// Null, or an empty template: the row has no page. The template makes an `AbstractWindowContent`.
    std::function<ui::Element(MeWindowElementModel&)> GetContentPrefabFunc;
    std::string LocalizationKeyContentTitle;
    bool ShowContentHeaderSeparator = true;
    std::shared_ptr<MeWindowElementContentPaddingSettings> CustomContentPadding;
    /// Given to the page's `OnInit`.
    std::any ContentSettings;
};

using MeWindowElementSettingsPtr = std::shared_ptr<MeWindowElementSettingsBase>;

struct MeWindowElementsSettings {
    /// Whose page opens by itself on tablets. May be null.
    MeWindowElementSettingsPtr DefaultElement;
    std::vector<MeWindowElementSettingsPtr> ElementsList;
};

/// The game's side of the Me window: its rows, tab bar, sounds and back.
class IMeWindowAppStateSender {
public:
    virtual ~IMeWindowAppStateSender() = default;

    /// The window lays its rows out again.
    Event<> RequestUpdate;
    virtual MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) = 0;
    virtual void OnTabBarClick(kit::TabBarButtonType type) = 0;
    virtual void OnClickSound() = 0;
    virtual void OnBack() = 0;
};

/// What the Me window is opened with.
struct MeWindowSettings {
    static constexpr const char* kDefaultScreenId = "me";

    std::shared_ptr<IMeWindowAppStateSender> AppStateSender;
    /// Makes a `kit::TabBarController`; built once.
    ui::Element TabBarPrefab;
    /// Makes a `kit::ToastController`; built on first use.
    ui::Element ToastPrefab;
    std::vector<kit::TabBarButtonType> TabBarButtons;
    /// Whether a page other than the default one shows again when the window does.
    bool ShouldReopenContent = true;
    MeWindowLayoutSettings LayoutSettings;
    /// Empty: "me".
    std::string ScreenId;
};

}  // namespace veltrix::screens
