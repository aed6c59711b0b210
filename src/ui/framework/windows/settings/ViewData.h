#pragma once

#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::ui {

/// A template that is loaded on first use, with its type, which is known without loading.
class ViewData {
public:
    using Loader = std::function<UiTemplate()>;

    ViewData() = default;
    ViewData(TypeKey type, Loader loader) : _loader(std::move(loader)), _type(type) {}
    virtual ~ViewData() = default;

    bool IsSet() const { return _loader || _loaded; }
    /// Empty when no type is recorded.
    std::string TypeStr() const { return _type ? _type.FullName() : std::string(); }

    UiTemplate View() const;
    /// Leaves the recorded type as it is.
    void SetView(UiTemplate view);
    /// Records the template's type too.
    virtual void SetObject(UiTemplate object);

    /// Whether `type` is the recorded one or derives from it.
    bool IsSuitable(TypeKey type) const { return IsSet() && _type && type.DerivesFrom(_type); }

private:
    Loader _loader;
    mutable UiTemplate _loaded;
    TypeKey _type;
};

/// The entry of a view, with its orientation mask.
class ViewDataWindow final : public ViewData {
public:
    using ViewData::IsSuitable;

    ViewDataWindow() = default;
    ViewDataWindow(TypeKey type, Loader loader, QuilScreenOrientation orientation = QuilScreenOrientation::Everything)
        : ViewData(type, std::move(loader)), _orientation(orientation) {}

    QuilScreenOrientation Orientation() const { return _orientation; }
    void SetObject(UiTemplate object) override;
    /// The mask must hold every bit of `orientation`.
    bool IsSuitable(TypeKey type, QuilScreenOrientation orientation) const;

private:
    QuilScreenOrientation _orientation = QuilScreenOrientation::Nothing;
};

using ViewDataWindowController = ViewData;
using ViewDataObject = ViewData;

}  // namespace veltrix::ui
