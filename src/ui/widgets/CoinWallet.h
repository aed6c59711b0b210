#pragma once

#include "engine/ui/Ui.h"
#include "themes/Palette.h"

namespace veltrix::widgets {

/// What a coin wallet's owner needs to drive it.
struct CoinWalletParts {
    /// The row that holds the coin and the amount.
    Ref<Node> layout;
    Ref<Node> coin;
    Ref<Label> amount;
    /// Null unless the wallet is tappable. A `kit::QuilButton` sits beside it.
    Ref<Button> button;
};

struct CoinWalletOptions {
    /// White stands out on coloured and pale pages; on a white page use `palette::kPale`.
    ui::Ink background = palette::kWhite;
    bool tappable = true;
};

inline constexpr float kCoinWalletHeight = 32;

/// The pill with the player's coins, as wide as its amount. `parts` must outlive the build.
ui::Element CoinWallet(const CoinWalletOptions& options, CoinWalletParts* parts);

}  // namespace veltrix::widgets
