#pragma once

#include <utility>

#include "engine/ui/builder/Element.h"

namespace veltrix::banners {

/// The carousel's banners stand side by side, so each holds its Play pill in one size and place: they line up.
struct BannerPlayButton {
    static constexpr float kHeight = 36;
    static constexpr float kSideInset = 20;
    static constexpr float kBottomInset = 12;

    /// Lays a pill at the foot of a banner, across it but for the side insets.
    static ui::Element AtFoot(ui::Element pill) {
        pill.Left(kSideInset).Right(kSideInset).Bottom(kBottomInset).Height(kHeight);
        return pill;
    }
};

/// Each banner's title and picture, which match across the row for the same reason.
struct BannerLook {
    static constexpr float kTitleSize = 17;
    static constexpr FontWeight kTitleWeight = FontWeight::Heavy;
    /// The line under the title: a date, a timer or a score.
    static constexpr float kLineSize = 13;
    static constexpr FontWeight kLineWeight = FontWeight::SemiBold;
    static constexpr float kPictureSize = 56;
};

}  // namespace veltrix::banners
