/*
 * Offers the current tournament's banner to the carousel and opens the tournament's screen from
 * links. The carousel can ask for visible banners, or be told to show or hide one through
 * requests; in both directions the view itself is built later, through a getter. A link is checked
 * for its form, lower-cased, split into scheme, target and parameters, and refused unless its
 * target is supported. Only then is the UI controller asked to open the screen, and the outcome of
 * that attempt is sent to analytics.
 */
#include "liveops/tournaments/TournamentsBannersProvider.h"

#include <algorithm>
#include <cctype>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"

namespace veltrix::tournaments {

// ---- TournamentsBannersProvider ----------------------------------------------------------------------------------

banners::BannerCreationData TournamentsBannersProvider::CreationData(const TournamentEvent& tournament) const {
    // The UI controller must exist by the time this is called.
    TournamentsUiController* ui = Controller.UiController();
    auto data = std::make_shared<banners::BannerData>(ui->IsBannerShown(), tournament.QuilBannerId,
                                                      static_cast<uint32_t>(tournament.StartDate));
    // The getter may run long after this call, so it captures the controller and looks the
    // provider up anew each time; with no provider it gives an empty element. The controller
    // itself must outlive the getter.
    TournamentsController* controller = &Controller;
    return {.bannerData = std::move(data), .viewTemplateGetter = [controller] {
                const TournamentsBannersProvider* provider = controller->BannersProvider();
                return provider ? provider->GetBannerView() : ui::Element();
            }};
}

ui::Element TournamentsBannersProvider::GetBannerView() const {
    const TournamentsUiController* screens = Controller.UiController();
    // Whether the UI may be shown is asked again here, since it can have changed after the
    // creation data was handed out.
    return screens && screens->CanShowUi() ? screens->GetBannerView() : ui::Element();
}

std::vector<banners::BannerCreationData> TournamentsBannersProvider::GetVisibleBanners() {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    if (!Controller.IsEnabled() || !tournament || !Controller.UiController()->CanShowUi()) return {};
    return {CreationData(*tournament)};
}

void TournamentsBannersProvider::RequestBannerShow() {
    TournamentEvent* tournament = Controller.CurrentTournament();
    // Stricter than `GetVisibleBanners`, which does not look at the tournament's state.
    if (!tournament || tournament->State != TournamentState::Active) return;
    TournamentsEventController& events = *Controller.EventController();
    // An update before the bundle is open would put an empty banner in the carousel: it has no view yet.
    if (!events.ResourcesLoader().BundleDataController().CurrentBundleData()) return;
    // A gradual launch that still holds the banner back lets it show only where it was shown before.
    if (!events.GradualLaunchController().IsBannerCanShow() && !tournament->Data->IsBannerShown()) return;
    // With no subscribers the creation data is not even built.
    if (OnBannerShowRequest.HasSubscribers()) OnBannerShowRequest.Raise(CreationData(*tournament));
}

void TournamentsBannersProvider::RequestBannerHide(const std::optional<std::string>& tournamentId) {
    // A current tournament wins: its banner is hidden even if the given id names another one. The
    // id counts only when there is no current tournament.
    if (const TournamentEvent* tournament = Controller.CurrentTournament()) {
        RequestHide(tournament->QuilBannerId);
        return;
    }
    if (!tournamentId || tournamentId->empty()) return;
    // With no event object to read `QuilBannerId` from, the id is put together from the module's
    // two constants and the hash of the text id.
    RequestHide(core::QuilId(constants::kSystemId, constants::kSubsystemId, TournamentEvent::HashId(*tournamentId)));
}

// ---- BaseDeepLink ------------------------------------------------------------------------------------------------

bool BaseDeepLink::IsDeepLink(const std::string& text) {
    // The pattern "(?![https?])\w+:\/\/.+" searched by hand, since a regular expression's recursion overflows the
    // stack on a long link: some "://" with a character after it that ends no line, right after a run of word
    // characters of which one at least is none of h, t, p and s (so "http://" and "https://" are no deep links).
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(kUrlSplitter); at != std::string::npos; at = text.find(kUrlSplitter, at + 1)) {
        const size_t next = at + kUrlSplitter.size();
        if (next >= text.size() || text[next] == '\n' || text[next] == '\r') continue;
        for (size_t i = at; i > 0 && isWord(text[i - 1]); --i) {
            if (std::string_view("htps").find(text[i - 1]) == std::string_view::npos) return true;
        }
    }
    return false;
}

std::optional<BaseDeepLink> BaseDeepLink::ParseDeepLink(const std::string& text,
                                                        std::vector<std::string> supportedTargets) {
    if (!IsDeepLink(text)) return std::nullopt;
    // The whole text is lower-cased, parameter values included, so supported targets and looked-up
    // keys must be in lower case to match.
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    BaseDeepLink link;
    link.SupportedTargets = std::move(supportedTargets);
    const size_t colon = lower.find(kSchemeDivider);
    link.UrlScheme = lower.substr(0, colon);
    const size_t targetStart = colon + kUrlSplitterLength;
    if (targetStart > lower.size()) return std::nullopt;
    const size_t question = lower.find(kParametersStart);
    if (question == std::string::npos) {
        link.Target = lower.substr(targetStart);
    } else {
        // A '?' before the "://" leaves no target.
        if (question < targetStart) return std::nullopt;
        link.Target = lower.substr(targetStart, question - targetStart);
        // A link that ends in '?' passes an empty text here and so has no parameter map at all,
        // just like a link without '?'.
        link.Parameters = GetDeeplinkParameters(lower.substr(question + 1));
    }
    // The comparison is exact: "tournaments/" with a trailing slash is not a supported target.
    if (!link.IsTargetDeepLink()) return std::nullopt;
    return link;
}

std::optional<std::map<std::string, std::optional<std::string>>> BaseDeepLink::GetDeeplinkParameters(
    const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::map<std::string, std::optional<std::string>> parameters;
    size_t start = 0;
    // Each part is split at its first '=', so "k=a=b" gives k the value "a=b". In
    // "from=push&x&y=&=z&from=a", from keeps "push", x and y are stored without a value, and "=z"
    // is skipped.
    while (true) {
        const size_t end = text.find(kParametersDelimiter, start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t equals = part.find(kValueDelimiter);
        if (equals == std::string::npos) {
            parameters.try_emplace(part, std::nullopt);
        } else if (equals == part.size() - 1 && equals != 0) {
            parameters.try_emplace(part.substr(0, equals), std::nullopt);
        } else if (equals != 0) {
            // The first value of a repeated key stays.
            parameters.try_emplace(part.substr(0, equals), part.substr(equals + 1));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parameters;
}

bool BaseDeepLink::IsTargetDeepLink() const {
    return std::ranges::find(SupportedTargets, Target) != SupportedTargets.end();
}

bool BaseDeepLink::TryGetParameter(const std::string& key, std::optional<std::string>& value) const {
    // Cleared first, so no old value survives a failed lookup. True with an empty value is
    // possible too: the key is there but was given none.
    value.reset();
    if (!Parameters) return false;
    const auto found = Parameters->find(key);
    if (found == Parameters->end()) return false;
    value = found->second;
    return true;
}

std::string BaseDeepLink::ToString() const {
    std::string text = UrlScheme + "://" + Target;
    if (!Parameters) return text;
    char separator = kParametersStart;
    for (const auto& [key, value] : *Parameters) {
        text += separator + key + kValueDelimiter + value.value_or("");
        separator = kParametersDelimiter;
    }
    return text;
}

// ---- TournamentsDeepLinkController -------------------------------------------------------------------------------

bool TournamentsDeepLinkController::OpenTournamentsScreenFromDeeplink(const std::string& link) {
    return ProceedDeepLink(BaseDeepLink::ParseDeepLink(link, SupportedTargets));
}

bool TournamentsDeepLinkController::ProceedDeepLink(const std::optional<BaseDeepLink>& link) {
    if (!link || !Data.UiAdapter.GetWindowsManager()) return false;
    TournamentsUiController& ui = *Controller.UiController();
    // Already being on the screen counts as handled: the answer is true, but nothing is opened and
    // no analytics event is sent.
    if (ui.IsOnTournamentsScreen()) return true;
    if (!ui.CanOpenLeaderboardFromDeeplink()) return false;
    const bool opened = ui.OpenCurrentTournamentInfoScreen({}, "deeplink", true, false);
    // Sent after the attempt because it reports whether the screen opened. It carries the target
    // alone, without scheme or parameters.
    TournamentsAnalytics::Deeplink(link->Target, opened);
    return opened;
}

}  // namespace veltrix::tournaments
