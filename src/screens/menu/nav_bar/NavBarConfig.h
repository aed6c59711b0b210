#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrix::screens {

// clang-format off
enum class NavBarButtonType : int32_t {
    Undefined = 0, LeftArrowBack, RightArrowForward, ArrowDown, ArrowLeft, ArrowRight, ArrowUp, ArrowCheck, Clean, Eye,
    Hint = 10, Home, Image, Images, Info, Lock, LockOpen, Me, Palette, Pause,
    Play = 20, PlayRounded, Settings, ShareAndroid, ShareIOS, Statistic, Store, Sorting, Trash, TrophyRoom,
    MergeCheck = 30, Games, Daily, ThreeDots, Plus,
    DoneText = 100,
};
// clang-format on

using NavBarButtonTypes = std::vector<NavBarButtonType>;

/// What a window wants in its navigation bar. Each side is listed from the edge inwards.
struct NavBarConfig {
    NavBarButtonTypes navBarButtonsLeft;
    NavBarButtonTypes navBarButtonsRight;
    std::string navBarTitleKey;
};

}  // namespace veltrix::screens
