/*
 * Builds the wallet as one row and hands its nodes to the caller through `parts`, so the owner can
 * change the amount or listen for taps without searching the tree.
 */
#include "ui/widgets/CoinWallet.h"

#include "ui/kit/builders/Art.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::widgets {

ui::Element CoinWallet(const CoinWalletOptions& options, CoinWalletParts* parts) {
    const ui::TextOptions style{.size = 16, .weight = FontWeight::Heavy, .color = palette::kInk, .wrap = false};
    ui::Element wallet = ui::Row({.spacing = 8, .padding = {4, 0, 14, 0}},
                                 ui::Picture(kit::art::kCoin).Name("Coin").Size(24).NeverMirrored().Into(parts->coin),
                                 ui::Text("0", style).Name("Amount").MinWidth(36).Into(parts->amount))
                             .Name("CoinWallet")
                             .Background({.color = options.background, .radius = ui::kRound})
                             .Height(kCoinWalletHeight)
                             .HugWidth()
                             .Into(parts->layout);
    return options.tappable ? wallet.Tappable().With<kit::QuilButton>().Into(parts->button) : wallet.IgnoreInput();
}

}  // namespace veltrix::widgets
