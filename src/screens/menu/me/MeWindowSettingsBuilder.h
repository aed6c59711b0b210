#pragma once

#include "screens/menu/me/MeTabFeatureConfig.h"

namespace veltrix::screens {

class MeWindowController;

/// Row settings: copies, blocks and clean-up.
namespace ui_elements {
MeWindowElementSettingsPtr Clone(const MeWindowElementSettingsBase& element);
MeWindowElementSettingsPtr SetGroup(MeWindowElementSettingsPtr element, int groupId, int order);
/// Drops the row's actions, page and availability, so that a discarded row holds no services.
void Clear(MeWindowElementSettingsBase& element);
}  // namespace ui_elements

/// Builds the game's rows of the Me window anew for every opening, so that the window rebuilds them all.
class MeWindowSettingsBuilder {
public:
    static constexpr const char* kScreenId = "me";

    /// The services are looked up where the rows use them, through the option actions that the options window shares;
    /// the Menu scene's container holds the same ones for the builder's whole life.
    MeWindowSettingsBuilder(std::shared_ptr<const MeWindowElementsLibrary> elements,
                            std::shared_ptr<const MeWindowContentLibrary> content);
    ~MeWindowSettingsBuilder() { Dispose(); }
    MeWindowSettingsBuilder(const MeWindowSettingsBuilder&) = delete;
    MeWindowSettingsBuilder& operator=(const MeWindowSettingsBuilder&) = delete;

    MeWindowElementsSettings GetSettings(MeWindowController& controller);
    void Dispose();

private:
    void ClearCache();

    std::shared_ptr<const MeWindowElementsLibrary> _elements;
    std::shared_ptr<const MeWindowContentLibrary> _content;
    MeWindowElementsSettings _settingsCache;
};

}  // namespace veltrix::screens
