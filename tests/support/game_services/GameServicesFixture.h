#pragma once

#include "game_services/scenes/SceneHelper.h"
#include "support/game_data/GameDataFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/sound/BuiltInSounds.h"
#include "support/themes/BuiltInTheme.h"
#include "ui/framework/Windows.h"

namespace veltrix::test {

/// A window with nothing in it.
template <class Self>
class BlankWindow : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<Self>(&Self::Compose); }
    ui::Element Compose() { return ui::Box(); }
};

/// The platform with the shipped theme, strings and sounds, and Menu and Game scenes that hold a windows manager.
class GameServicesFixture : public GameDataFixture {
public:
    GameServicesFixture();

    template <class T, class... Args>
    static T& Bind(Args&&... args) {
        return *TestContext::Get().BindNew<T>(std::forward<Args>(args)...);
    }
    void EnterScene(game_services::ProjectScenes scene);
    static ui::IWindowsManager& Windows() { return Service<ui::IWindowsManager>(); }
    /// The top window's screen id, or empty.
    static std::string TopScreen();

    /// The native ads modules report a state, such as "shown".
    static void SendInterstitial(std::string_view state) { SendAdState("KAInterstitialStateChanged", state); }
    static void SendRewarded(std::string_view state) { SendAdState("KARewardedStateChanged", state); }
    static void SendCrossPromo(std::string_view state) { SendAdState("KCrossPromoCallbackChanged", state); }

    /// The events since the last take, each as "name key=value key=value".
    std::vector<std::string> TakeEvents();

    /// While a scene binds its services.
    Event<core::ContextBinder&> SceneBinding;
    BuiltInTheme theme;
    BuiltInStrings strings;
    BuiltInSounds sounds;

private:
    static void SendAdState(const char* message, std::string_view state);
};

}  // namespace veltrix::test
