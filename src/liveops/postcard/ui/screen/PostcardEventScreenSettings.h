#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::postcard {

class PostcardEvent;

/// The sprites that the wallet animation settings name, loaded from the package.
struct PostcardWalletAnimationSprites {
    SpritePtr CurrencyIcon;
    SpritePtr BlickSprite;
    SpritePtr CurrencyIconLarge;
    SpritePtr CurrencyIconLargeShadow;
};

/// What the screen builds its cards, tiles and effects from: the Resources package's screen settings, loaded.
struct PostcardEventScreenCreateSettings {
    ui::UiTemplate PostcardStageViewTemplate;
    ui::UiTemplate PostcardLevelViewTemplate;
    ui::UiTemplate ParticleMakerTemplate;
    ui::UiTemplate ParticleMakerNewTemplate;
    PostcardEventScreenDynamicConfiguratorSettings DynamicConfiguratorSettings;
    PostcardWalletAnimationSettings WalletAnimationSettings;
    PostcardWalletAnimationSprites WalletSprites;

    /// None without either card template; a particle maker that the package lacks is the built-in one.
    static std::optional<PostcardEventScreenCreateSettings> Load(const engine::Bundle& bundle,
                                                                 const PostcardEventScreenSettingsScriptable& asset);
    /// The built-in looks with the settings' defaults, for a screen whose package brings none.
    static PostcardEventScreenCreateSettings BuiltIn();
};

/// One opening of the event screen, built by the module's UI sub-controller.
struct PostcardEventScreenSettings {
    PostcardEvent* Ev = nullptr;
    PostcardEventScreenCreateSettings EventScreenSettings;
    /// The analytics placement of the opening.
    std::string Placement;
    /// Revealed from behind the fade cover when shown, covered when hidden.
    bool WithFade = false;
    /// Back returns to the win screen.
    bool IsFromWinScreen = false;
    bool IsOverrideSorting = false;
    int32_t SortingIndex = 0;
    /// Run once when the screen is destroyed, for what the opening registered with the event.
    Action OnUnload;
};

}  // namespace veltrix::postcard
