#pragma once

namespace veltrix::postcard {

/// The builders that the served packages' templates name beside the screen's and the popups' own: the banner's
/// state views, the particle makers, the tile decoration and the win-screen widget's halves. Without them a
/// template instantiates to nothing and the part it stands for is missing from the running game.
class PostcardContentBuilders {
public:
    static void Register();
};

}  // namespace veltrix::postcard
