#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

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
    engine::BundleTemplatePtr PostcardStageViewTemplate;
    engine::BundleTemplatePtr PostcardLevelViewTemplate;
    engine::BundleTemplatePtr ParticleMakerTemplate;
    engine::BundleTemplatePtr ParticleMakerNewTemplate;
    PostcardEventScreenDynamicConfiguratorSettings DynamicConfiguratorSettings;
    PostcardWalletAnimationSettings WalletAnimationSettings;
    PostcardWalletAnimationSprites WalletSprites;

    /// None without either card template; a missing particle template only leaves the stage reward without particles.
    static std::optional<PostcardEventScreenCreateSettings> Load(const engine::Bundle& bundle,
                                                                 const PostcardEventScreenSettingsScriptable& asset);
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
