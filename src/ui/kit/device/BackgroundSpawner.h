#pragma once

#include <vector>

#include "engine/ui/builder/Element.h"

namespace veltrix::kit {

struct BackgroundSettingsItem {
    int themeIndex = 0;
    ui::Element phoneTemplate;
    ui::Element tabletTemplate;
};

/// A window's background for each theme and class of device.
struct BackgroundSettings {
    std::vector<BackgroundSettingsItem> items;

    /// The plain page.
    static BackgroundSettings Default();

    /// A theme without an item gets the first item's.
    ui::Element GetTemplate() const;
};

/// Builds the background under its node when it starts.
class BackgroundSpawner : public Component {
public:
    explicit BackgroundSpawner(BackgroundSettings settings = BackgroundSettings::Default())
        : _settings(std::move(settings)) {}

private:
    void Start() override { _settings.GetTemplate().Build(GetNode()); }

    BackgroundSettings _settings;
};

}  // namespace veltrix::kit
