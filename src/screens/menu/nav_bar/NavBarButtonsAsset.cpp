/*
 * Holds the default table that maps button types to an icon or a string key, and finds the entry
 * of a type in such a table.
 */
#include "screens/menu/nav_bar/NavBarButtonsAsset.h"

#include <algorithm>

namespace veltrix::screens {

const NavBarButtonsAsset& NavBarButtonsAsset::Default() {
    using enum NavBarButtonType;
    // Built once, on the first call, and shared from then on. The last entry names its fields so
    // that the icon stays empty, which is what makes a button show its text instead.
    static const NavBarButtonsAsset kAsset{{
        {LeftArrowBack, "arrow_back_ios_new"},
        {RightArrowForward, "arrow_forward_ios"},
        {ArrowDown, "arrow_downward"},
        {ArrowLeft, "arrow_back"},
        {ArrowRight, "arrow_forward"},
        {ArrowUp, "arrow_upward"},
        {ArrowCheck, "check"},
        {Clean, "cleaning_services"},
        {Eye, "visibility"},
        {Hint, "lightbulb"},
        {Home, "home"},
        {Image, "image"},
        {Images, "collections"},
        {Info, "info"},
        {Lock, "lock"},
        {LockOpen, "lock_open"},
        {Me, "person"},
        {Palette, "palette"},
        {Pause, "pause"},
        {Play, "play_arrow"},
        {PlayRounded, "play_circle_filled"},
        {Settings, "settings"},
        {ShareAndroid, "share"},
        {ShareIOS, "ios_share"},
        {Statistic, "bar_chart"},
        {Store, "storefront"},
        {Sorting, "sort"},
        {Trash, "delete"},
        {TrophyRoom, "emoji_events"},
        {MergeCheck, "done_all"},
        {Games, "apps"},
        {Daily, "calendar_today"},
        {ThreeDots, "more_horiz"},
        {Plus, "add"},
        {.type = DoneText, .textKey = "common_done"},
    }};
    return kAsset;
}

// The pointer leads into the vector, so it holds only while the vector is neither changed nor
// destroyed. In the default table Undefined has no entry and gives null.
const NavBarButtonTemplate* NavBarButtonsAsset::TryGetButton(NavBarButtonType type) const {
    const auto found = std::ranges::find(buttons, type, &NavBarButtonTemplate::type);
    return found == buttons.end() ? nullptr : &*found;
}

}  // namespace veltrix::screens
