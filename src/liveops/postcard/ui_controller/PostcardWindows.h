#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Settings.h"
#include "liveops/postcard/ui/popups/PostcardGetMorePopupSettings.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"

// The postcard's own windows as the UI sub-controller opens them, and the assets of the event's Resources package
// that it reads beside the screens' own. The screens implement `IPostcardWindows` and bind it with
// `SubControllerUi::SetWindows`; until then no event screen and no get-more popup opens.
namespace veltrix::postcard {

class IPostcardWindows {
public:
    virtual ~IPostcardWindows() = default;

    /// As a full window, not a popup; false when it did not open.
    virtual bool OpenEventScreen(PostcardEventScreenSettings settings) = 0;
    virtual bool IsEventScreenOpened() const = 0;
    /// Closes it and reopens the window below.
    virtual bool CloseEventScreen() = 0;
    /// As a popup.
    virtual bool OpenGetMorePopup(PostcardGetMorePopupSettings settings) = 0;
    virtual bool IsGetMorePopupOpened() const = 0;
    virtual bool CloseGetMorePopup(bool openPrevious) = 0;
};

/// The tutorial's pages (`TutorialsPath`, `TutorialsPathThroughProgress`): each the name of a template of the same
/// package whose root carries a `CommonSliderPage`.
struct PostcardTutorialSliderPagesScriptable {
    static constexpr std::string_view kSettingsType = "PostcardTutorialSliderPagesScriptable";

    std::vector<std::string> pages;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Pages", &PostcardTutorialSliderPagesScriptable::pages)};
    }
};

/// The painted background of the locked popup (`GradualLaunchLockedPopupBackgroundSettingsPath`): the event's theme
/// colours from bottom to top.
struct PostcardPopupBackgroundScriptable {
    static constexpr std::string_view kSettingsType = "PostcardPopupBackgroundScriptable";

    struct Point {
        std::string colorKey;
        float position = 0;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("ColorKey", &Point::colorKey),
                                          engine::Setting("Position", &Point::position)};
        }
    };

    std::vector<Point> gradientPoints;
    float radius = 24;

    static constexpr auto Schema() {
        using S = PostcardPopupBackgroundScriptable;
        return engine::SettingsSchema{engine::Setting("GradientPoints", &S::gradientPoints),
                                      engine::Setting("Radius", &S::radius)};
    }
};

}  // namespace veltrix::postcard
