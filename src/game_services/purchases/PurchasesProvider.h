/*
 * Declares the provider with its wrapper's type only named, so the wrapper's definition and the
 * message parsing stay in the source file.
 */
#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game_services/purchases/IPurchasesProvider.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_services {

class PurchasesDataWrapper;

/// `IPurchasesProvider` over the native store module.
class PurchasesProvider final : public Object, public IPurchasesProvider {
public:
    explicit PurchasesProvider(storage::LocalStorage& localStorage);
    // Defined in the source file, where the wrapper's type is complete, as unique_ptr cannot
    // delete an incomplete one.
    ~PurchasesProvider() override;

    void RequestProducts() override;
    void Purchase(const std::string& productId) override;
    void Restore() override;
    void NoteGrant(PendingGrant grant) override;
    std::optional<PendingGrant> FindGrant(const std::string& transactionId) const override;
    void FinishTransaction(const std::string& transactionId) override;

private:
    // Needs the store's whole list: a transaction left out of it loses its note.
    void DropFinishedGrants(const PurchasedProducts& unfinished);
    void OnMessage(const std::string& message, const std::string& data);

    std::unique_ptr<PurchasesDataWrapper> _wrapper;
};

}  // namespace veltrix::game_services
