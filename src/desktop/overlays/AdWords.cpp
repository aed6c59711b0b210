#include "desktop/overlays/AdWords.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/text/ArabicFixerTool.h"
#include "desktop/Locale.h"

namespace veltrix::desktop {
namespace {

// English has to stay first, because `AdWordsIn` falls back to the front entry. Each `rewardIn`
// needs its "{}", since the number is formatted into it at run time and the compiler does not
// check it.
constexpr std::array<AdWords, 6> kAdWords = {{
    {.language = "en",
     .bannerLabel = "Ad",
     .bannerText = "Placeholder banner",
     .adLabel = "Placeholder ad",
     .interstitialTitle = "Ad break",
     .interstitialText = "On a phone, a full-screen ad would appear here.",
     .rewardIn = "Reward in {}",
     .rewardEarned = "Reward earned",
     .videoText = "On a phone, a short video would play here.",
     .skipReward = "Skip reward",
     .promoTitle = "More puzzles",
     .promoText = "On a phone, another of our games would be presented here.",
     .close = "Close"},
    {.language = "de",
     .bannerLabel = "Anzeige",
     .bannerText = "Platzhalter-Banner",
     .adLabel = "Platzhalter-Anzeige",
     .interstitialTitle = "Werbepause",
     .interstitialText = "Auf einem Handy erschiene hier eine Vollbild-Anzeige.",
     .rewardIn = "Belohnung in {}",
     .rewardEarned = "Belohnung erhalten",
     .videoText = "Auf einem Handy liefe hier ein kurzes Video.",
     .skipReward = "Belohnung überspringen",
     .promoTitle = "Mehr Rätsel",
     .promoText = "Auf einem Handy würde hier ein anderes unserer Spiele vorgestellt.",
     .close = "Schließen"},
    {.language = "fr",
     .bannerLabel = "Pub",
     .bannerText = "Bannière factice",
     .adLabel = "Pub factice",
     .interstitialTitle = "Page de pub",
     .interstitialText = "Sur un téléphone, une pub plein écran s'afficherait ici.",
     .rewardIn = "Récompense dans {}",
     .rewardEarned = "Récompense obtenue",
     .videoText = "Sur un téléphone, une courte vidéo serait diffusée ici.",
     .skipReward = "Passer la récompense",
     .promoTitle = "Plus de puzzles",
     .promoText = "Sur un téléphone, un autre de nos jeux serait présenté ici.",
     .close = "Fermer"},
    {.language = "es",
     .bannerLabel = "Anuncio",
     .bannerText = "Banner de muestra",
     .adLabel = "Anuncio de muestra",
     .interstitialTitle = "Pausa publicitaria",
     .interstitialText = "En un teléfono, aquí aparecería un anuncio a pantalla completa.",
     .rewardIn = "Recompensa en {}",
     .rewardEarned = "Recompensa obtenida",
     .videoText = "En un teléfono, aquí se reproduciría un vídeo corto.",
     .skipReward = "Saltar recompensa",
     .promoTitle = "Más puzles",
     .promoText = "En un teléfono, aquí se presentaría otro de nuestros juegos.",
     .close = "Cerrar"},
    {.language = "ru",
     .bannerLabel = "Реклама",
     .bannerText = "Баннер-заглушка",
     .adLabel = "Реклама-заглушка",
     .interstitialTitle = "Рекламная пауза",
     .interstitialText = "На телефоне здесь появилась бы полноэкранная реклама.",
     .rewardIn = "Награда через {}",
     .rewardEarned = "Награда получена",
     .videoText = "На телефоне здесь шло бы короткое видео.",
     .skipReward = "Пропустить награду",
     .promoTitle = "Больше головоломок",
     .promoText = "На телефоне здесь была бы показана другая наша игра.",
     .close = "Закрыть"},
    {.language = "ar",
     .bannerLabel = "إعلان",
     .bannerText = "لافتة تجريبية",
     .adLabel = "إعلان تجريبي",
     .interstitialTitle = "فاصل إعلاني",
     .interstitialText = "على الهاتف، سيظهر هنا إعلان بملء الشاشة.",
     .rewardIn = "المكافأة بعد {}",
     .rewardEarned = "حصلت على المكافأة",
     .videoText = "على الهاتف، سيعرض هنا فيديو قصير.",
     .skipReward = "تخطي المكافأة",
     .promoTitle = "المزيد من الألغاز",
     .promoText = "على الهاتف، ستعرض هنا لعبة أخرى من ألعابنا.",
     .close = "إغلاق"},
}};

}  // namespace

// Matches the bare code exactly, so "de" finds German while "de-DE" reads English. The reference
// points into the constant table and stays valid for the whole run.
const AdWords& AdWordsIn(std::string_view language) {
    const auto found = std::ranges::find(kAdWords, language, &AdWords::language);
    return found == kAdWords.end() ? kAdWords.front() : *found;
}

// Only the exact code "ar" is reshaped; any other text is copied unchanged.
std::string InReadingOrder(std::string_view text, std::string_view language) {
    if (language != "ar") return std::string(text);
    return core::ArabicFixerTool::FixLine(text, {.useHinduNumbers = false});
}

// Takes the code of the first preferred locale, so `Locale::Preferred` has to give at least one.
AdSpeaker AdSpeaker::For(std::string_view chosenLanguage) {
    return {.language = Locale::Preferred(chosenLanguage).front().code};
}

// For a speaker of "de", `&AdWords::close` gives "Schließen".
std::string AdSpeaker::operator()(std::string_view AdWords::* word) const {
    return InReadingOrder(AdWordsIn(language).*word, language);
}

// The number goes in before the reordering, so that an Arabic line is laid out as a whole with its
// digits in place. In English, `&AdWords::rewardIn` with 5 gives "Reward in 5". The pattern is
// known only at run time, hence `fmt::runtime`.
std::string AdSpeaker::operator()(std::string_view AdWords::* word, int number) const {
    return InReadingOrder(fmt::format(fmt::runtime(AdWordsIn(language).*word), number), language);
}

}  // namespace veltrix::desktop
