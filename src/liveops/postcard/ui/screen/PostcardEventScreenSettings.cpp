/*
 * Assembles the templates, settings and sprites from which the event screen makes its cards, tiles
 * and effects. BuiltIn gives a usable set made in code, and Load starts from that set and replaces
 * parts of it with the package's own. Starting this way gives each optional template its fallback
 * without a separate branch. The two card templates are the exception, as Load gives up when
 * either is missing.
 */
#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"

#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/screen/PostcardLevelView.h"
#include "liveops/postcard/ui/screen/PostcardStageView.h"

namespace veltrix::postcard {

namespace {

/// Tiles coloured by difficulty, from the easiest up.
std::shared_ptr<const PostcardLevelViewSettings> BuiltInTiles() {
    // Built once, on the first call, and then shared: callers get another pointer to the same
    // const settings, not a copy.
    static const auto settings = [] {
        auto tiles = std::make_shared<PostcardLevelViewSettings>();
        // Derives a tile's look from one colour: full strength for the main parts and a quarter of
        // the opacity for the progress background, over a nearly opaque white.
        const auto set = [](int32_t difficulty, uint32_t main) {
            return PostcardLevelViewDifficultySetting{.Difficulty = difficulty,
                                                      .BackgroundColor = Color::Hex(0xFFFFFF, 0.9f),
                                                      .MainColor = Color::Hex(main),
                                                      .ProgressBackgroundColor = Color::Hex(main, 0.25f)};
        };
        tiles->Difficulties = {set(0, 0x5856D6), set(1, 0x34AADC), set(2, 0xFF9500), set(3, 0xFF2D55),
                               set(4, 0xAF52DE)};
        // The selected tile reverses the scheme, with a coloured background and white main parts,
        // so that it stands out from the tiles above.
        tiles->ThroughProgressSelectedLevelSettings = {.Difficulty = 0,
                                                       .BackgroundColor = Color::Hex(0xFFC93C),
                                                       .MainColor = Color::Hex(0xFFFFFF),
                                                       .ProgressBackgroundColor = Color::Hex(0xFFFFFF, 0.3f)};
        return tiles;
    }();
    return settings;
}

}  // namespace

PostcardEventScreenCreateSettings PostcardEventScreenCreateSettings::BuiltIn() {
    PostcardEventScreenCreateSettings settings;
    settings.PostcardStageViewTemplate =
        ui::UiTemplate::Of<PostcardStageView>([] { return PostcardStageView::Template(PostcardStageViewSettings{}); });
    settings.PostcardLevelViewTemplate = ui::UiTemplate::Of<PostcardLevelView>(
        [] { return PostcardLevelView::Template(PostcardLevelViewTemplateSettings{}, BuiltInTiles()); });
    // The two particle makers share the same default settings and differ only in the final flag.
    settings.ParticleMakerTemplate = ui::UiTemplate::Of<PostcardParticleMaker>(
        [] { return PostcardParticleMaker::Template(PostcardParticleMakerSettings{}, false); });
    settings.ParticleMakerNewTemplate = ui::UiTemplate::Of<PostcardParticleMaker>(
        [] { return PostcardParticleMaker::Template(PostcardParticleMakerSettings{}, true); });
    // The configurator, wallet animation and sprite fields are not touched here and keep their
    // defaults.
    return settings;
}

std::optional<PostcardEventScreenCreateSettings> PostcardEventScreenCreateSettings::Load(
    const engine::Bundle& bundle, const PostcardEventScreenSettingsScriptable& asset) {
    PostcardEventScreenCreateSettings settings = BuiltIn();
    // An empty name means that the asset names no template, so the result is null and the bundle
    // is not asked.
    const auto templateOf = [&bundle](const std::string& name) -> engine::BundleTemplatePtr {
        return name.empty() ? nullptr : bundle.LoadTemplate(name);
    };
    const engine::BundleTemplatePtr stage = templateOf(asset.PostcardStageViewTemplate);
    const engine::BundleTemplatePtr level = templateOf(asset.PostcardLevelViewTemplate);
    // Both templates must be present. Taking one from the package and the other from the built-in
    // set would mix two looks on one card.
    if (!stage || !level) return std::nullopt;
    settings.PostcardStageViewTemplate = ui::UiTemplate::FromBundle<PostcardStageView>(stage);
    settings.PostcardLevelViewTemplate = ui::UiTemplate::FromBundle<PostcardLevelView>(level);
    // Replaced only when a template was found; otherwise the one from BuiltIn stays.
    if (const auto maker = templateOf(asset.ParticleMakerTemplate)) {
        settings.ParticleMakerTemplate = ui::UiTemplate::FromBundle<PostcardParticleMaker>(maker);
    }
    if (const auto maker = templateOf(asset.ParticleMakerNewTemplate)) {
        settings.ParticleMakerNewTemplate = ui::UiTemplate::FromBundle<PostcardParticleMaker>(maker);
    }
    // These two are copied as they are, with no fallback, so the asset's values replace the
    // defaults entirely.
    settings.DynamicConfiguratorSettings = asset.DynamicConfiguratorSettings;
    settings.WalletAnimationSettings = asset.WalletAnimationSettings;
    const auto spriteOf = [&bundle](const std::string& name) -> SpritePtr {
        return name.empty() ? nullptr : bundle.LoadSprite(name);
    };
    const PostcardWalletAnimationSettings& wallet = asset.WalletAnimationSettings;
    // Filled by position, and the four fields have the same type, so a wrong order would compile
    // and show the wrong pictures. An empty name gives a null sprite.
    settings.WalletSprites = {spriteOf(wallet.CurrencyIcon), spriteOf(wallet.BlickSprite),
                              spriteOf(wallet.CurrencyIconLarge), spriteOf(wallet.CurrencyIconLargeShadow)};
    return settings;
}

}  // namespace veltrix::postcard
