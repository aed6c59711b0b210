/*
 * Decides which asset paths of the two descriptors must be filled in, and lists those whose
 * presence the Resources package has to prove. Both validators visit their fields without stopping
 * at the first empty one and take their result from a shared error collector. For the resources
 * descriptor, thirteen paths are needed whatever the promo popup looks like, and the popup's type
 * and gradient content type add up to two more. The small predicates at the top hold that choice,
 * so that validation and the path list apply the same conditions.
 */
#include "liveops/preparation/PreparationResources.h"

#include "liveops/events/types/ValidationErrors.h"

namespace veltrix::preparation {

namespace {

using Type = EventPreparationPromoPopupType;
using Content = EventPreparationPromoPopupWithGradientContentType;

// False for `None` and for a number outside the enum, so neither demands `PromoContentPath`.
bool IsPlainPromo(Type type) {
    return type == Type::Default || type == Type::DefaultWithCloseButton;
}

bool IsGradientPromo(Type type) {
    return type == Type::WithGradientAndCloseButton || type == Type::WithGradient;
}

// `ContentAndBackground` satisfies this test and the background one below, so that single value
// demands both gradient paths.
bool HasGradientContent(Content content) {
    return content == Content::Content || content == Content::ContentAndBackground;
}

bool HasGradientBackground(Content content) {
    return content == Content::Background || content == Content::ContentAndBackground;
}

}  // namespace

bool EventPreparationBannerData::IsDataValid(std::string& error) const {
    events::ValidationErrors errors;
    // The tablet path is not demanded because `GetBanner` falls back to the phone one, which
    // therefore has to be present.
    if (UiBannerPhonePath.empty()) errors.Add("banner_phone_path_null_or_empty");
    if (LocalizationTextFilesPath.empty()) errors.Add("localization_text_files_path_null_or_empty");
    if (ThemesProviderPath.empty()) errors.Add("themes_provider_path_null_or_empty");
    if (SoundEngineSettingsPath.empty()) errors.Add("sound_engine_settings_path_null_or_empty");
    return errors.Finish(error);
}

bool EventPreparationData::IsDataValid(std::string& error) const {
    events::ValidationErrors errors;
    // Captures `errors` by reference, so every call adds to the same collector and a single pass
    // can gather several missing paths.
    const auto require = [&](const std::string& path, std::string_view text) {
        if (path.empty()) errors.Add(text);
    };
    require(UiSceneSettingsPath, "ui_scene_settings_path_null_or_empty");
    require(TutorialsPath, "tutorials_path_null_or_empty");
    require(TutorialsAnyLevelPath, "tutorials_any_levels_path_null_or_empty");
    require(TutorialsScorePointsPath, "tutorials_path_null_or_empty");
    require(FinishContentWinPath, "finish_content_win_path_null_or_empty");
    require(FinishContentLosePath, "finish_content_lose_path_null_or_empty");
    require(FieldSettingsPath, "field_settings_path_null_or_empty");
    require(LocalizationTextFilesPath, "localization_text_files_path_null_or_empty");
    require(ThemesProviderPath, "themes_provider_path_null_or_empty");
    require(SoundEngineSettingsPath, "sound_engine_settings_path_null_or_empty");
    require(WinScreenWidgetBasePath, "win_screen_widget_base_path_null_or_empty");
    require(WinScreenWidgetContentPath, "win_screen_widget_content_path_null_or_empty");
    require(WinScreenPromoWidgetScriptablePath, "win_screen_promo_widget_scriptable_path_null_or_empty");
    if (IsPlainPromo(promoPopupType)) require(PromoContentPath, "promo_content_path_null_or_empty");
    // The content type counts only under a gradient look: `Default` with `ContentAndBackground`
    // asks for `PromoContentPath` and neither gradient path.
    if (IsGradientPromo(promoPopupType) && HasGradientContent(promoPopupWithGradientContentType)) {
        require(PromoWithGradientContentPath, "promo_with_gradient_content_path_null_or_empty");
    }
    if (IsGradientPromo(promoPopupType) && HasGradientBackground(promoPopupWithGradientContentType)) {
        require(PromoWithGradientBackgroundPath, "promo_with_gradient_background_path_null_or_empty");
    }
    return errors.Finish(error);
}

// Returns copies in the order `IsDataValid` tests them, without dropping empty ones, so validate
// first. A new mandatory path has to be added in both methods, since nothing ties the two lists
// together.
std::vector<std::string> EventPreparationData::RequiredPaths() const {
    std::vector<std::string> paths = {UiSceneSettingsPath,
                                      TutorialsPath,
                                      TutorialsAnyLevelPath,
                                      TutorialsScorePointsPath,
                                      FinishContentWinPath,
                                      FinishContentLosePath,
                                      FieldSettingsPath,
                                      LocalizationTextFilesPath,
                                      ThemesProviderPath,
                                      SoundEngineSettingsPath,
                                      WinScreenWidgetBasePath,
                                      WinScreenWidgetContentPath,
                                      WinScreenPromoWidgetScriptablePath};
    if (IsPlainPromo(promoPopupType)) paths.push_back(PromoContentPath);
    // `WithGradient` with `ContentAndBackground` gives 13 + 2 = 15 paths, with `Background` 14,
    // and with `None` just the 13 above.
    if (IsGradientPromo(promoPopupType)) {
        if (HasGradientContent(promoPopupWithGradientContentType)) paths.push_back(PromoWithGradientContentPath);
        if (HasGradientBackground(promoPopupWithGradientContentType)) paths.push_back(PromoWithGradientBackgroundPath);
    }
    return paths;
}

}  // namespace veltrix::preparation
