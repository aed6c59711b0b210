/*
 * Builds a wallet pair with the default templates in a source file, because the chip's header
 * itself reaches the data header and including it there would be circular.
 */
#include "ui/widgets/wallet/QuilWalletData.h"

#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"

namespace veltrix::widgets {

std::shared_ptr<QuilWalletDataPair> QuilWalletDataPair::Standard(WalletDataPtr data) {
    return std::make_shared<QuilWalletDataPair>(QuilWalletDataPair{ui::UiTemplate::Of<QuilWalletChipsBehaviour>(),
                                                                   ui::UiTemplate::Of<QuilRewardBadgeBehaviour>(),
                                                                   std::move(data)});
}

}  // namespace veltrix::widgets
