#pragma once

#include <string>
#include <vector>

namespace veltrix::game_services {

/// One payment. The platform store goes on reporting it, run after run, until it is finished.
struct PurchasedProduct {
    std::string productId;
    /// Empty for a restored product.
    std::string transactionId;

    bool operator==(const PurchasedProduct&) const = default;
};

using PurchasedProducts = std::vector<PurchasedProduct>;

/// Why a purchase or a restore did not happen.
struct StoreError {
    /// Empty for a restore.
    std::string productId;
    /// Such as "cancelled" or "offline".
    std::string reason;
};

}  // namespace veltrix::game_services
