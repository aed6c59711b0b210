#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/banners/IBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"

namespace veltrix::tournaments {

/// The tournament's banner in the main menu's carousel.
class TournamentsBannersProvider final : public Object,
                                         public banners::BannersProviderByLegacyId,
                                         public TournamentsSubControllerBase {
public:
    using TournamentsSubControllerBase::TournamentsSubControllerBase;

    /// Empty unless the tournament may be shown.
    std::vector<banners::BannerCreationData> GetVisibleBanners() override;
    /// The carousel's view of the banner; none while the tournament may not be shown.
    ui::Element GetBannerView() const;
    /// Raises the show request for an active tournament whose bundle is loaded.
    void RequestBannerShow();
    /// Hides the current tournament's banner, or else the one of that id.
    void RequestBannerHide(const std::optional<std::string>& tournamentId);

private:
    banners::BannerCreationData CreationData(const TournamentEvent& tournament) const;
};

/// A link such as "game://tournaments?from=push", lower-cased.
class BaseDeepLink {
public:
    static constexpr char kParametersDelimiter = '&';
    static constexpr char kValueDelimiter = '=';
    static constexpr char kSchemeDivider = ':';
    static constexpr char kParametersStart = '?';
    static constexpr std::string_view kUrlSplitter = "://";
    static constexpr size_t kUrlSplitterLength = kUrlSplitter.size();

    static bool IsDeepLink(const std::string& text);
    /// None when the text is no link, or its target is not supported.
    static std::optional<BaseDeepLink> ParseDeepLink(const std::string& text,
                                                     std::vector<std::string> supportedTargets);
    /// None for an empty text; a part without a key is skipped, one without a value has none.
    static std::optional<std::map<std::string, std::optional<std::string>>> GetDeeplinkParameters(
        const std::string& text);

    bool IsTargetDeepLink() const;
    bool TryGetParameter(const std::string& key, std::optional<std::string>& value) const;
    std::string ToString() const;

    std::string UrlScheme;
    std::string Target;
    std::vector<std::string> SupportedTargets;
    std::optional<std::map<std::string, std::optional<std::string>>> Parameters;
};

/// Opens the tournament's screen from "tournaments" and "universal" links.
class TournamentsDeepLinkController final : public TournamentsSubControllerBase {
public:
    using TournamentsSubControllerBase::TournamentsSubControllerBase;

    bool OpenTournamentsScreenFromDeeplink(const std::string& link);
    bool ProceedDeepLink(const std::optional<BaseDeepLink>& link);

    const std::vector<std::string> SupportedTargets = {"tournaments", "universal"};
};

}  // namespace veltrix::tournaments
