#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/ui/builder/Styles.h"
#include "levels/model/ArrowMechanic.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::screens {

/// How the widget pictures one mechanic.
struct MechanicEntry {
    levels::ArrowMechanic mechanic{};
    ui::Art icon;
    ui::Art widgetBackground;
    /// Behind the icon once it sits on the Next button.
    ui::Art buttonIconBackground;
};

/// The looks of the mechanic progress widget.
class MechanicProgressWinScreenWidgetConfig final : public Object {
public:
    MechanicProgressWinScreenWidgetConfig();

    const ui::UiTemplate& Template() const { return _template; }
    /// A new one on every read.
    widgets::WidgetDataPtr Data() const;
    /// Null for a mechanic without one.
    const MechanicEntry* TryGetEntry(levels::ArrowMechanic mechanic) const;

private:
    ui::UiTemplate _template;
    std::vector<MechanicEntry> _entries;
};

}  // namespace veltrix::screens
