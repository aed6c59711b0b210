/*
 * Turns calls into calls of the native store module, and the module's JSON messages back into
 * events. Beside that it keeps the notes on begun grants in a data file: NoteGrant writes them,
 * FindGrant reads them, and each product list that arrives drops those whose transactions the
 * store no longer reports. Finishing a transaction therefore leaves its note in place for the time
 * being.
 */
#include "game_services/purchases/PurchasesProvider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_services {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr platform::LogTag kLogTag("[purchases]");

using platform::AndroidInvoker;
using platform::AndroidModule;

class PurchasesDataWrapper final : public storage::LazyDataWrapper<PurchasesData> {};

namespace {

// Text that is not a JSON object, or lacks the key, gives a null value. Looping over null runs
// zero times, so the readers below then return empty results.
Json Member(const std::string& data, const char* key) {
    const Json message = engine::TryParseJson(data);
    return message.is_object() ? message.value(key, Json()) : Json();
}

PurchasedProducts ReadPurchases(const std::string& data) {
    PurchasedProducts products;
    for (const Json& entry : Member(data, "purchases")) {
        products.push_back({entry.value("product_id", ""), entry.value("transaction_id", "")});
    }
    return products;
}

IPurchasesProvider::Prices ReadPrices(const std::string& data) {
    IPurchasesProvider::Prices prices;
    // If a product is listed twice, its last price stays.
    for (const Json& entry : Member(data, "products")) prices[entry.value("product_id", "")] = entry.value("price", "");
    return prices;
}

StoreError ReadError(const std::string& data) {
    const platform::NativeMessage message(data);
    return {message.Text("product_id"), message.Text("reason")};
}

}  // namespace

PurchasesProvider::PurchasesProvider(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<PurchasesDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                    "PurchasesData")) {
    // The answers to the requests below come back through OnMessage, as events, not as return
    // values.
    platform::QuilDispatcher::RegisterListener({this, &PurchasesProvider::OnMessage});
}

PurchasesProvider::~PurchasesProvider() = default;

void PurchasesProvider::RequestProducts() {
    AndroidInvoker::CallStatic(AndroidModule::Store, "RequestProducts", kLogTag);
}

void PurchasesProvider::Purchase(const std::string& productId) {
    AndroidInvoker::CallStatic(AndroidModule::Store, "Purchase", kLogTag, productId);
}

void PurchasesProvider::Restore() {
    AndroidInvoker::CallStatic(AndroidModule::Store, "Restore", kLogTag);
}

// The old note goes first, so a transaction has one note at most and FindGrant cannot meet an
// outdated one.
void PurchasesProvider::NoteGrant(PendingGrant grant) {
    std::erase_if(_wrapper->Data().grants,
                  [&](const PendingGrant& noted) { return noted.transactionId == grant.transactionId; });
    _wrapper->Data().grants.push_back(std::move(grant));
    // Written at once, not in the background: the caller changes the inventory next, and the note
    // must be on disk before that.
    _wrapper->Write();
}

// Gives a copy, which stays valid when a later NoteGrant removes or moves the entries of the list.
std::optional<PendingGrant> PurchasesProvider::FindGrant(const std::string& transactionId) const {
    const std::vector<PendingGrant>& grants = _wrapper->Data().grants;
    const auto found = std::ranges::find(grants, transactionId, &PendingGrant::transactionId);
    return found == grants.end() ? std::nullopt : std::optional(*found);
}

// Leaves the note alone, since the store may still deliver the transaction again.
void PurchasesProvider::FinishTransaction(const std::string& transactionId) {
    AndroidInvoker::CallStatic(AndroidModule::Store, "FinishTransaction", kLogTag, transactionId);
}

// A note stays until the store has shown that it forgot the transaction: without the note, it would be granted again.
void PurchasesProvider::DropFinishedGrants(const PurchasedProducts& unfinished) {
    // With notes on T1 and T2 and only T2 still reported, T1 counts as finished and its note goes.
    const auto isFinished = [&](const PendingGrant& grant) {
        return std::ranges::count(unfinished, grant.transactionId, &PurchasedProduct::transactionId) == 0;
    };
    // A background write is enough here: if it is lost, the next product list drops the same notes
    // again.
    if (std::erase_if(_wrapper->Data().grants, isFinished) > 0) _wrapper->WriteAsync();
}

// Messages with other names are ignored.
void PurchasesProvider::OnMessage(const std::string& message, const std::string& data) {
    if (message == "KStoreProductsReceived") {
        const PurchasedProducts unfinished = ReadPurchases(data);
        // Notes are dropped before the event, so its listeners find only notes on transactions
        // that are still open.
        DropFinishedGrants(unfinished);
        ProductsReceived.Raise(ReadPrices(data), unfinished);
    } else if (message == "KStorePurchased") {
        Purchased.Raise(ReadPurchases(data));
    } else if (message == "KStorePurchaseFailed") {
        PurchaseFailed.Raise(ReadError(data));
    } else if (message == "KStoreRestored") {
        Restored.Raise(ReadPurchases(data));
    } else if (message == "KStoreRestoreFailed") {
        RestoreFailed.Raise(ReadError(data));
    }
}

}  // namespace veltrix::game_services
