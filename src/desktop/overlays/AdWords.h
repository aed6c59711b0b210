#pragma once

#include <string>
#include <string_view>

namespace veltrix::desktop {

/// What the ad stand-ins say, in one of the languages that the game ships. An ad network speaks the device's
/// language, so these follow it too; any other language reads English.
struct AdWords {
    std::string_view language;
    /// The banner's badge and text.
    std::string_view bannerLabel;
    std::string_view bannerText;
    /// The badge over a full-screen ad.
    std::string_view adLabel;
    std::string_view interstitialTitle;
    std::string_view interstitialText;
    /// Has one "{}" for the seconds left.
    std::string_view rewardIn;
    std::string_view rewardEarned;
    std::string_view videoText;
    std::string_view skipReward;
    std::string_view promoTitle;
    std::string_view promoText;
    std::string_view close;
};

const AdWords& AdWordsIn(std::string_view language);

/// Arabic comes joined and in visual order, as every text of the game does; other languages as they are.
std::string InReadingOrder(std::string_view text, std::string_view language);

/// Says the ad stand-ins' words in one language, each as it is shown.
struct AdSpeaker {
    /// For the language that the player chose, such as "de-DE", or else the device's.
    static AdSpeaker For(std::string_view chosenLanguage);

    std::string operator()(std::string_view AdWords::* word) const;
    /// A word with a "{}", filled with `number`.
    std::string operator()(std::string_view AdWords::* word, int number) const;

    /// Such as "de".
    std::string language;
};

}  // namespace veltrix::desktop
