/*
 * Simulates purchases from a built-in product list, with a confirmation sheet in place of payment.
 * A purchase opens the sheet, and confirming it records an unfinished transaction and tells the
 * game; finishing removes the transaction. Unfinished transactions are sent along with every
 * product list, while restoring reports the permanent products owned. Settings can make the store
 * unavailable, decline purchases, withhold the answer or ignore the finishing call, so that the
 * game's handling of each case can be tried.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Application.h"

namespace veltrix::desktop {

namespace {

/// A store in which nothing costs money. Like a real one it reports a transaction at every start until the game
/// finishes it, and remembers what was bought for good.
class StoreModule : public NativeModule {
public:
    explicit StoreModule(DesktopPlatform& host)
        : NativeModule(host, platform::AndroidModule::Store),
          _products(ObjectFromText(BuiltInAssets::ReadText("config/store_products.json").value_or(""))) {
        Method("RequestProducts", [this] { SendProducts(); });
        Method("Purchase", [this](const std::string& productId) { Purchase(productId); });
        Method("FinishTransaction", [this](const std::string& transactionId) { Finish(transactionId); });
        Method("Restore", [this] { Restore(); });
    }

private:
    /// "unfinished" leads from transactions to products, "owned" from products to true.
    Json& Table(const char* name) {
        // Creates the table at first use and replaces anything that is not an object, so callers
        // can index and loop over the result directly.
        Json& table = MutableState()[name];
        if (!table.is_object()) table = Json::object();
        return table;
    }

    /// Why the store cannot be used now; empty when it can.
    std::string Obstacle() const {
        // Being offline takes precedence over the setting.
        if (!Application::IsOnline()) return "offline";
        return Settings().value("available", true) ? "" : "unavailable";
    }

    void SendProducts() {
        Json products = Json::array();
        for (const auto& [id, product] : _products.items()) {
            products.push_back({{"product_id", id}, {"price", product.value("price", "")}});
        }
        Json purchases = Json::array();
        for (const auto& [transactionId, productId] : Table("unfinished").items()) {
            if (productId.is_string())
                purchases.push_back({{"product_id", productId}, {"transaction_id", transactionId}});
        }
        Send("KStoreProductsReceived", ToText({{"products", products}, {"purchases", purchases}}));
    }

    void Purchase(const std::string& productId) {
        // The order of the checks picks the reason when several apply. The product must be known
        // before it is looked up below, as reading a missing key of a constant object is
        // undefined.
        if (!Obstacle().empty()) return Fail(productId, Obstacle());
        if (!_products.contains(productId)) return Fail(productId, "unknown_product");
        if (!_productOnSheet.empty()) return Fail(productId, "busy");

        // Marks the sheet as open. Until it is confirmed or closed, further purchases fail as
        // "busy".
        _productOnSheet = productId;
        const Json& product = _products[productId];
        _platform.Overlays().Show(
            {.id = "purchase",
             .icon = "shopping_bag",
             .title = product.value("title", productId),
             .text = "This is a test purchase. Nothing is charged.",
             .buttons = {{"Buy", "Buy for " + product.value("price", ""), {this, &StoreModule::Confirm}, true},
                         {"Cancel", "Cancel"}},
             .onClosed = {this, &StoreModule::OnSheetClosed}});
    }

    void Confirm() {
        // Emptied first, so that OnSheetClosed finds nothing and does not report "cancelled" after
        // a purchase or a decline.
        const std::string productId = std::exchange(_productOnSheet, {});
        if (Settings().value("fail", false)) return Fail(productId, "declined");

        // The time keeps ids apart even if this state is lost and the game's saves are not.
        const int number = State().value("transactions", 0) + 1;
        // The third purchase could get an id such as 1700000000000-3.
        const std::string transactionId = fmt::format("{}-{}", DateTime::UtcNow().ToUnixMilliseconds(), number);
        MutableState()["transactions"] = number;
        Table("unfinished")[transactionId] = productId;
        if (_products[productId].value("permanent", false)) Table("owned")[productId] = true;
        // Saved before the game is told, so the transaction is on record even if the game ends
        // while handling the message.
        SaveState();

        const Json purchase = {{"product_id", productId}, {"transaction_id", transactionId}};
        // With answers turned off the game hears nothing now and learns of the purchase from the
        // next product list.
        if (Settings().value("answers", true))
            Send("KStorePurchased", ToText({{"purchases", Json::array({purchase})}}));
    }

    // A name still set here means that the sheet closed without a confirmation.
    void OnSheetClosed() {
        if (!_productOnSheet.empty()) Fail(std::exchange(_productOnSheet, {}), "cancelled");
    }

    void Fail(const std::string& productId, const std::string& reason) const {
        Send("KStorePurchaseFailed", ToText({{"product_id", productId}, {"reason", reason}}));
    }

    void Finish(const std::string& transactionId) {
        // With finishing turned off the transaction stays and is reported again with the next
        // product list.
        if (!Settings().value("finishes", true)) return;
        Table("unfinished").erase(transactionId);
        SaveState();
    }

    void Restore() {
        if (!Obstacle().empty()) return Send("KStoreRestoreFailed", ToText({{"reason", Obstacle()}}));
        Json purchases = Json::array();
        // Restored purchases carry no transaction id, so there is nothing to finish for them.
        for (const auto& owned : Table("owned").items()) purchases.push_back({{"product_id", owned.key()}});
        Send("KStoreRestored", ToText({{"purchases", purchases}}));
    }

    const Json _products;
    std::string _productOnSheet;
};

}  // namespace

std::unique_ptr<NativeModule> CreateStoreModule(DesktopPlatform& platform) {
    return std::make_unique<StoreModule>(platform);
}

}  // namespace veltrix::desktop
