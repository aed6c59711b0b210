#include "soak/Monkey.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/BoardPlay.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiInspector.h"
#include "liveops/preparation/PreparationEvent.h"
#include "soak/Holiday.h"

namespace veltrix::soak {
namespace {

/// Settings of the desktop modules that a player's phone could be in, each undone by a later pick.
constexpr std::array kModuleTrouble = {
    R"(native Ads {"available": false})",
    R"(native Ads {"available": null})",
    R"(native Ads {"fail_after_accept": true})",
    R"(native Ads {"fail_after_accept": null})",
    R"(native Ads {"rewarded": false})",
    R"(native Ads {"rewarded": null})",
    R"(native Store {"fail": true})",
    R"(native Store {"fail": null})",
    R"(native Store {"available": false})",
    R"(native Store {"available": null})",
    R"(native Store {"answers": false})",
    R"(native Store {"answers": null})",
    R"(native Store {"finishes": false})",
    R"(native Store {"finishes": null})",
    R"(native GameService {"available": false})",
    R"(native GameService {"available": null})",
};

std::string Point(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

}  // namespace

double Monkey::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

bool Monkey::IsInBackground() const {
    return Application::IsPaused();
}

std::string Monkey::Next() {
    return _temper == Temper::Wild ? NextWild() : NextCareful();
}

std::string Monkey::NextWild() {
    if (!_burst.empty()) return NextInBurst();
    // A level is where a back leaves for another scene, and where it is most often mixed with the device's events.
    if (Chance(driver::IsBoardReady() ? 0.03 : 0.01)) StartBurst();
    if (!_burst.empty()) return NextInBurst();
    // The game may have gone there by itself, as the main menu's back sends it. A player comes back to it, and taps
    // nothing in the meantime: the driver's game would take them all the same.
    if (IsInBackground()) return Chance(0.5) ? "foreground" : DeviceTrouble();
    // Now and then the rest of the level at once: a monkey that wins only move by move spends its time in levels, and
    // too little between them, where the tabs and the scenes change.
    if (driver::IsBoardReady() && driver::IsTopScreenReady() && Chance(0.5)) return Chance(0.15) ? "solve" : "solve 1";
    // The menu's banners lead to the live-ops screens: the daily calendar, the tournament's calibration and
    // leaderboards, and each event's screen. Random taps reach them in one action of several hundred, since each is
    // one among the menu's many controls and most are swiped out of sight.
    if (driver::TopScreen() == "main_screen" && Chance(0.25)) {
        if (const std::optional<std::string> banner = TowardsBanner()) return *banner;
    }
    // A player looks in on their awards and achievements now and then, behind the Me tab.
    if (driver::TopScreen() == "main_screen" && Chance(0.04)) {
        if (const std::optional<std::string> me = TapTab("/Me")) return *me;
    }
    // The Me window's rows lead to its pages, the awards and achievements among them, and to the settings' windows:
    // a player opens one after another, as a monkey among its tabs and scroll would not.
    if (driver::TopScreen() == "me" && Chance(0.3)) {
        if (const std::optional<std::string> row = TowardsMeRow()) return *row;
    }
    // The store leads to purchase sheets, their failures and the coins' screen, each with controls of its own: a
    // player has a look and leaves, where a monkey weighing what it has tapped least stays for a tenth of its time.
    if (const std::string top = driver::TopScreen(); (top == "store" || top == "currency_add_screen") && Chance(0.15))
        return "back";
    // A popup, a tutorial's pages most of all, is something a player taps through to the screen it covers, where
    // random drags and taps beside it would spend many actions. A page turns for a moment, and takes no tap meanwhile.
    if (std::exchange(_hasTappedPopup, false)) return "wait 0.4";
    if (const ui::WindowsManager* windows = ui::WindowsManager::Current();
        windows && windows->IsTopPopup() && Chance(0.4)) {
        _hasTappedPopup = true;
        return TapSomething();
    }
    const double pick = Uniform(0, 1);
    // The tab bars lead between windows and scenes, past whatever the window underneath is.
    if (pick < 0.06) {
        if (const std::optional<std::string> tab = TapTab()) return *tab;
    }
    if (pick < 0.45) return TapSomething();
    if (pick < 0.55)
        return fmt::format("tap {}", Point(Vec2(Uniform(0, 1), Uniform(0, 1)) * Screen::Size() / Screen::Scale()));
    if (pick < 0.62) {
        const Vec2 size = Screen::Size() / Screen::Scale();
        return fmt::format("drag {} {} {:.2f}", Point(Vec2(Uniform(0, 1), Uniform(0, 1)) * size),
                           Point(Vec2(Uniform(0, 1), Uniform(0, 1)) * size), Uniform(0.05, 0.8));
    }
    if (pick < 0.66) {
        const Vec2 center = Vec2(Uniform(0.2, 0.8), Uniform(0.2, 0.8)) * Screen::Size() / Screen::Scale();
        return fmt::format("pinch {} {:.2f}", Point(center), Chance(0.5) ? Uniform(0.3, 1) : Uniform(1, 3));
    }
    if (pick < 0.68) {
        const Vec2 center = Vec2(Uniform(0.2, 0.8), Uniform(0.2, 0.8)) * Screen::Size() / Screen::Scale();
        return fmt::format("wheel {} {}", Point(center), Chance(0.5) ? -1 : 1);
    }
    if (pick < 0.70) {
        const Vec2 point = Vec2(Uniform(0, 1), Uniform(0, 1)) * Screen::Size() / Screen::Scale();
        return fmt::format("hold {} {:.1f}", Point(point), Uniform(0.4, 2));
    }
    if (pick < 0.76) return "back";
    if (pick < 0.82) return fmt::format("wait {:.1f}", Uniform(0.1, 2));
    if (pick < 0.85) return "start";
    return DeviceTrouble();
}

// A player tries what they have not tried yet: what was tapped less often weighs more, so that a row deep in a
// window, such as the Me window's awards or the calendar's play button, is not drowned by the menu's own buttons. A
// popup's buttons are tapped again and again instead, as a tutorial's pages take its one button each.
std::string Monkey::TapSomething() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    const bool isPopup = windows && windows->IsTopPopup();
    std::vector<UiItem> targets;
    for (UiItem& item : InspectUi()) {
        if (item.tappable && (!isPopup || item.control)) targets.push_back(std::move(item));
    }
    if (targets.empty() && isPopup) return Chance(0.5) ? "back" : "wait 0.5";
    if (targets.empty()) return "wait 0.5";
    std::vector<double> weights;
    for (const UiItem& item : targets) {
        const auto tapped = _tapped.find(ControlKey(item));
        weights.push_back(isPopup ? 1.0 : 1.0 / (1 + (tapped == _tapped.end() ? 0 : tapped->second)));
    }
    const UiItem& target = targets[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    ++_tapped[ControlKey(target)];
    return fmt::format("tap {}", Point(target.rect.Center()));
}

std::string Monkey::ControlKey(const UiItem& item) {
    // Rows of one list share their path, and tell themselves apart by their text's key (a countdown's text changes).
    return item.path + "|" + item.key;
}

std::optional<std::string> Monkey::TowardsMeRow() {
    std::vector<UiItem> rows;
    for (UiItem& item : InspectUi()) {
        if (item.tappable && item.control && item.path.find("/MeWindowControl") != std::string::npos)
            rows.push_back(std::move(item));
    }
    if (rows.empty()) return std::nullopt;
    // The window's own pages (the awards, the achievements) weigh more than the settings' windows, which a player
    // opens once and leaves.
    std::vector<double> weights;
    for (const UiItem& row : rows)
        weights.push_back((row.key.starts_with("me_") ? 3.0 : 1.0) / (1 + _tapped[ControlKey(row)]));
    const UiItem& row = rows[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    ++_tapped[ControlKey(row)];
    return fmt::format("tap {}", Point(row.rect.Center()));
}

std::optional<std::string> Monkey::TapTab(std::string_view name) {
    std::vector<Vec2> tabs;
    for (const UiItem& item : InspectUi()) {
        if (item.tappable && item.control && item.path.find("TabBar") != std::string::npos && item.path.ends_with(name))
            tabs.push_back(item.rect.Center());
    }
    if (tabs.empty()) return std::nullopt;
    return fmt::format("tap {}", Point(tabs[_random() % tabs.size()]));
}

std::optional<std::string> Monkey::TowardsBanner() {
    // Each banner of the carousel by its view's name, where it lies now and whether a tap reaches it.
    constexpr std::string_view kHolder = "/BannerHolder/Content/";
    struct Banner {
        Rect rect;
        bool isTappable = false;
    };
    std::map<std::string, Banner> banners;
    for (const UiItem& item : InspectUi()) {
        const size_t at = item.path.find(kHolder);
        if (at == std::string::npos) continue;
        const size_t from = at + kHolder.size();
        const std::string name = item.path.substr(from, item.path.find('/', from) - from);
        Banner& banner = banners[name];
        if (item.path.size() == from + name.size()) banner.rect = item.rect;
        banner.isTappable = banner.isTappable || item.tappable;
    }
    if (banners.empty()) return std::nullopt;
    // One banner at a time, the ones tapped less often first, however far along the carousel they lie.
    std::vector<double> weights;
    for (const auto& [name, banner] : banners) weights.push_back(1.0 / (1 + _bannersTapped[name]));
    auto picked = banners.begin();
    std::advance(picked, static_cast<std::ptrdiff_t>(
                             std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)));
    const Rect& rect = picked->second.rect;
    if (picked->second.isTappable) {
        ++_bannersTapped[picked->first];
        return fmt::format("tap {}", Point(rect.Center()));
    }
    // A swipe brings the next one in from the side where it waits.
    const Vec2 from = Vec2(Screen::Size().x / Screen::Scale() / 2, rect.Center().y);
    const Vec2 to = from + Vec2(rect.Center().x < from.x ? 200 : -200, 0);
    return fmt::format("drag {} {} 0.25", Point(from), Point(to));
}

// Another key or event lands while the last one's click, fade or scene load is still under way; single actions
// with waits between come too late for that.
void Monkey::StartBurst() {
    static constexpr std::string_view kKinds = "bbbdddtr";
    const auto length = 2 + _random() % 4;
    for (size_t i = 0; i < length; ++i) _burst.push_back(kKinds[_random() % kKinds.size()]);
}

std::string Monkey::NextInBurst() {
    const char kind = _burst.front();
    _burst.pop_front();
    switch (kind) {
        case 'b': return "back";
        case 'd': return IsInBackground() ? "foreground" : "background";
        case 'r': return "rotate";
        default: return TapSomething();
    }
}

std::string Monkey::DeviceTrouble() {
    const double pick = Uniform(0, 1);
    if (pick < 0.1) return "rotate";
    if (pick < 0.3 && !IsInBackground()) return "background";
    if (pick < 0.5) {
        _isOffline = !_isOffline;
        return _isOffline ? "online off" : "online on";
    }
    if (pick < 0.7) {
        // Mostly forwards, by up to two days; sometimes back by up to an hour.
        const double seconds = Chance(0.8) ? Uniform(1, 2 * 86400) : -Uniform(1, 3600);
        return fmt::format("skip {:.0f}", seconds);
    }
    if (pick < 0.75) {
        if (IsInBackground()) return "wait 0.5";
        return Chance(0.5) ? "purchase coins_5000" : "purchase bundle_small";
    }
    if (pick < 0.78) return Chance(0.5) ? "restart" : "kill";
    return kModuleTrouble[_random() % kModuleTrouble.size()];
}

std::string Monkey::NextCareful() {
    // A player reaches the store from a window, never past a popup such as a tutorial's.
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    const bool isPopup = windows && windows->IsTopPopup();
    if (driver::IsTopScreenReady() && !isPopup && Chance(0.08)) return "purchase coins_5000";
    if (driver::IsBoardReady() && driver::IsTopScreenReady()) return "solve 1";
    if (desktop::DesktopPlatform::Current().Overlays().Top()) {
        if (const auto close = driver::FindTappable({"/Close", "/Buy"})) return fmt::format("tap {}", Point(*close));
        return "wait 0.25";
    }
    if (!driver::IsTopScreenReady()) return "wait 0.25";
    const std::string screen = driver::TopScreen();
    // The holiday's levels between the core ones, and now and then its screen, where new steps are animated. From the
    // main screen and the win screen alike, as its banner and its win-screen widget lead there.
    if (screen == "main_screen" || screen == "win_screen") {
        preparation::PreparationEvent* holiday = PlayableHoliday();
        if (holiday && !holiday->EventData().IsWin() && Chance(0.6))
            return Chance(0.2) ? "holiday open" : "holiday play";
    }
    // The events settle a moment after start-up; a player does not always hurry to the next level either.
    if (screen == "main_screen") return Chance(0.3) ? "wait 0.5" : "start";
    // The holiday's tutorial opens over its screen the first time, and the step animation waits behind it: a player
    // steps through it, then watches the new steps fill the scene before leaving.
    if (screen == "events_tutorial_common") {
        if (const auto next = driver::FindTappable({"/Card/Button"})) return fmt::format("tap {}", Point(*next));
    }
    if (screen == "ge_screen") return Chance(0.75) ? "wait 0.5" : "back";
    // An event's popups page on or close by the one button of their card, a mechanic's tutorial by its Got It; a back
    // turns a page back, and does nothing on the first.
    if (const auto next = driver::FindTappable({"/Next", "/Close", "/Card/Button", "/Card/GotIt"}))
        return fmt::format("tap {}", Point(*next));
    return Chance(0.5) ? "back" : "wait 0.5";
}

}  // namespace veltrix::soak
