#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Ui.h"
#include "game_services/utils/RegionSpecificValue.h"
#include "themes/Themed.h"

namespace veltrix::kit {
class QuilSwitchBase;
class TextFitter;
}  // namespace veltrix::kit

namespace veltrix::screens {

/// A value of a window's own enumeration of rows. Two are equal when their integers are.
struct TableItem {
    template <class T>
        requires std::is_enum_v<T>
    TableItem(T type) : value(static_cast<int32_t>(type)) {}

    template <class T>
    T As() const {
        return static_cast<T>(value);
    }
    bool operator==(const TableItem&) const = default;

    int32_t value;
};

/// A row that shows a value the window reads and writes.
template <class T>
class IValueDisplay {
public:
    virtual ~IValueDisplay() = default;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
};

/// One that can also move to a value with its control's animation.
template <class T>
class IValueDisplayAnimated {
public:
    virtual ~IValueDisplayAnimated() = default;
    virtual void Animate(T value) = 0;
};

/// The look of a row.
struct TableCellSettings {
    /// Empty for none.
    std::string icon;
    themes::ThemeKey iconBackgroundColor = themes::CommonThemeColor::QuilBlue;
    std::optional<std::string> textKey;
};

/// The look of one row type, with what privacy law makes of it in some regions.
class TableCellSettingsSet {
public:
    TableCellSettingsSet(TableItem cellType, TableCellSettings defaultSettings,
                         std::vector<game_services::RegionSpecificValue<TableCellSettings>> regionSpecificSettings = {})
        : _cellType(cellType),
          _defaultSettings(std::move(defaultSettings)),
          _regionSpecificSettings(std::move(regionSpecificSettings)) {}

    TableItem CellType() const { return _cellType; }
    const TableCellSettings& DefaultSettings() const { return _defaultSettings; }
    /// The first entry of the region, else the default.
    const TableCellSettings& GetSettings(platform::QuilRegion region) const;

private:
    TableItem _cellType;
    TableCellSettings _defaultSettings;
    std::vector<game_services::RegionSpecificValue<TableCellSettings>> _regionSpecificSettings;
};

/// The looks of all rows of one kind of window.
struct TableCellsSettingsLibrary {
    std::vector<TableCellSettingsSet> settingsSets;

    /// The first set of the type.
    const TableCellSettingsSet* TryGetSet(TableItem type) const;
    std::optional<TableCellSettings> TryGetSettings(TableItem type) const;
    std::optional<TableCellSettings> TryGetSettings(TableItem type, platform::QuilRegion region) const;
};

using TableCellsSettingsLibraryPtr = std::shared_ptr<const TableCellsSettingsLibrary>;

/// One row of a table. It is hooked to its control from its waking to its destruction, and everything it does
/// initialises it first.
class TableCellBase : public Component {
public:
    explicit TableCellBase(TableItem type) : _type(type) {}

    TableItem Type() const { return _type; }
    Node* Transform() const { return _selfRt.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsShown() const { return _isShown; }
    bool IsInteractable() const { return _isInteractable; }
    bool IsSubscribed() const { return _isSubscribed; }

    virtual void SafeInitialize();
    void Show();
    void Hide();
    virtual void ApplyState(bool isShown);
    void SetSeparatorActive(bool isActive);
    void SetInteractable(bool isInteractable);
    void Subscribe();
    void Unsubscribe();
    void InvokeOnClick() { OnClick.Raise(_type); }
    virtual void ApplyRegionCustomizedView(platform::QuilRegion) {}
    /// Refits the row to its text.
    virtual void UpdateLayout() = 0;

    Event<TableItem> OnClick;

    // Filled in by the template.
    Ref<Node> _selfRt;
    Ref<Node> _separator;

protected:
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnSetInteractable(bool isInteractable) = 0;
    /// The row's height from its content at its present width.
    void FitHeight();

private:
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

    TableItem _type;
    bool _isInitialized = false;
    bool _isShown = false;
    bool _isInteractable = false;
    bool _isSubscribed = false;
};

/// What button and switch rows share: an icon tile and a fitted label, dressed by a settings library.
class TableCellWithSettings : public TableCellBase {
public:
    using TableCellBase::TableCellBase;

    void SafeInitialize() override;
    void ApplyRegionCustomizedView(platform::QuilRegion region) override;
    void UpdateLayout() override;
    void ApplySettings(const TableCellSettings& settings);

    // Filled in by the template; all optional.
    Ref<kit::TextFitter> _textFitter;
    Ref<Graphic> _iconBackground;
    Ref<Image> _iconSprite;
    TableCellsSettingsLibraryPtr _cellSettingsLibrary;
};

/// A tappable row with a chevron.
class TableCellButtonBase : public TableCellWithSettings {
public:
    using TableCellWithSettings::TableCellWithSettings;

    /// Without a library the row shows `settings` as they stand.
    static ui::Element Template(TableItem type, TableCellsSettingsLibraryPtr library);

    Ref<Button> _button;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnSetInteractable(bool isInteractable) override;
};

/// A row with an on/off switch. The switch only reports the tap: the window keeps it in step with what it stands for.
class TableCellToggleBase : public TableCellWithSettings,
                            public IValueDisplay<bool>,
                            public IValueDisplayAnimated<bool> {
public:
    using TableCellWithSettings::TableCellWithSettings;

    static ui::Element Template(TableItem type, TableCellsSettingsLibraryPtr library);

    void Animate(bool value) override;
    bool Value() const override;
    void SetValue(bool value) override;

    Ref<kit::QuilSwitchBase> _switch;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnSetInteractable(bool isInteractable) override;
};

/// A label with a `kit::TextFitter` that refits it to its localized text, vertically or whole.
ui::Element FittedLabel(ui::Element label, bool verticalOnly = true);

/// The library of a list of rows, each given as (type, icon, tint, text key).
TableCellsSettingsLibraryPtr MakeCellLibrary(std::vector<TableCellSettingsSet> sets);

}  // namespace veltrix::screens
