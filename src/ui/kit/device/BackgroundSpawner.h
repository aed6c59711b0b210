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

protected:
    /// The background of the theme and the device class, built under the node; null, and nothing built, when the
    /// settings have no template for them.
    Node* Spawn() const;

private:
    void Start() override { Spawn(); }

    BackgroundSettings _settings;
};

}  // namespace veltrix::kit
