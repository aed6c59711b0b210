#pragma once

#include <map>
#include <optional>

#include "engine/base/Event.h"
#include "game_services/purchases/PendingGrant.h"
#include "game_services/purchases/PurchasedProduct.h"

namespace veltrix::game_services {

/// The platform's store, and this device's notes on the transactions that are still open there.
class IPurchasesProvider {
public:
    /// By product id.
    using Prices = std::map<std::string, std::string>;

    virtual ~IPurchasesProvider() = default;

    virtual void RequestProducts() = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Restore() = 0;

    /// On disk before it returns, unless the disk refuses. It replaces a note of the same transaction.
    virtual void NoteGrant(PendingGrant grant) = 0;
    virtual std::optional<PendingGrant> FindGrant(const std::string& transactionId) const = 0;
    /// The store forgets the transaction. The note on it goes at the next start.
    virtual void FinishTransaction(const std::string& transactionId) = 0;

    /// Also carries the transactions that were never finished.
    Event<const Prices&, const PurchasedProducts&> ProductsReceived;
    Event<const PurchasedProducts&> Purchased;
    Event<const StoreError&> PurchaseFailed;
    Event<const PurchasedProducts&> Restored;
    Event<const StoreError&> RestoreFailed;
};

}  // namespace veltrix::game_services
