#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/ui/UiInspector.h"

namespace veltrix::soak {

enum class Temper {
    /// Every kind of input and device trouble, with correct play between so that it gets deep into the game.
    Wild,
    /// Correct play, the way on to the next level and coin purchases: nothing that can undo progress.
    Careful,
};

/// Picks the next action, as a line for `Playthrough::Run`, from what is on the screen now.
class Monkey {
public:
    Monkey(uint64_t seed, Temper temper) : _random(seed), _temper(temper) {}

    std::string Next();
    /// The game's own state: it also goes there by itself.
    bool IsInBackground() const;

private:
    std::string NextWild();
    std::string NextCareful();
    std::string TapSomething();
    /// A tab of the bar on the screen whose path ends so, if there is one.
    std::optional<std::string> TapTab(std::string_view name = {});
    /// A tap on one of the menu's banners, or a swipe of the carousel towards it.
    std::optional<std::string> TowardsBanner();
    /// A tap on one of the Me window's rows, the ones tapped less often first.
    std::optional<std::string> TowardsMeRow();
    /// What the taps on a control are counted by.
    static std::string ControlKey(const UiItem& item);
    std::string DeviceTrouble();
    void StartBurst();
    std::string NextInBurst();

    double Uniform(double low, double high);
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

    std::mt19937_64 _random;
    Temper _temper;
    /// What is left of a burst: keys and device events a frame apart, each picked when its turn comes.
    std::deque<char> _burst;
    bool _isOffline = false;
    /// The last action tapped a popup, whose page may still be turning.
    bool _hasTappedPopup = false;
    /// Taps on each control, by its path.
    std::map<std::string, int> _tapped;
    /// Taps on each of the menu's banners, by its view's name.
    std::map<std::string, int> _bannersTapped;
};

}  // namespace veltrix::soak
