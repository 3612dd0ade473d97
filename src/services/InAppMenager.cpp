/*
 * Sells the listed products through the purchase service and turns reported transactions into
 * goods. A request to buy grants nothing by itself: the goods come in ProcessPurchase, when the
 * service reports the transaction, perhaps in a later run. There the order is grant, note the
 * receipt, save, confirm, so a stop between any two steps leaves a transaction that can be taken
 * up again. The service keeps its callbacks across scenes, and they find the current manager
 * through the static instance. TestStoreSheet passes the player's answer to the test store, once
 * per sheet.
 */
#include "services/InAppMenager.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace oakhallow {
namespace {

// The id is what the store knows and what transactions carry; the name only goes into the log.
struct Listing {
    TypProduktu product;
    const char* name;
    std::string id;
};

// The rows must stand in the order of TypProduktu, because productId uses the enum's value as the
// index: KnightGemsPack is 2 and so finds the third row, "knight_gems_pack". A new product needs
// its row at the same position.
const std::array<Listing, 8> produktIds{{
    {TypProduktu::PeasantGemsPack, "PeasantGemsPack", "peasant_gems_pack"},
    {TypProduktu::SerfGemsPack, "SerfGemsPack", "serf_gems_pack"},
    {TypProduktu::KnightGemsPack, "KnightGemsPack", "knight_gems_pack"},
    {TypProduktu::BaronGemsPack, "BaronGemsPack", "baron_gems_pack"},
    {TypProduktu::EarlGemsPack, "EarlGemsPack", "earl_gems_pack"},
    {TypProduktu::DukeGemsPack, "DukeGemsPack", "duke_gems_pack"},
    {TypProduktu::KingGemsPack, "KingGemsPack", "king_gems_pack"},
    {TypProduktu::StarterPack, "StarterPack", "starter__pack"},
}};

PurchaseService& store() { return services().purchases(); }

void OnInitialized() {
    logInfo("OnInitialized: PASS");
    store().reportUnconfirmed();
}

void OnInitializeFailed(const std::string& reason, const std::string& message) {
    logInfo("OnInitializeFailed InitializationFailureReason:{}{}", reason,
            message.empty() ? "" : " message:" + message);
}

void OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    logInfo("OnPurchaseFailed ProduktyConsumble:{} PurchaseFailureReason:{}", productId, reason);
}

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run. A value
// beyond the table makes at() throw.
const std::string& InAppMenager::productId(TypProduktu product) {
    return produktIds.at(static_cast<std::size_t>(product)).id;
}

bool InAppMenager::IsInitialized() const { return store().isInitialised(); }

void InAppMenager::onStart() {
    // A manager in a later scene finds the store running. It passes no callbacks again and only
    // asks for the transactions that are still open.
    if (IsInitialized()) return store().reportUnconfirmed();
    logInfo("Start InAppMenager");
    InitializePurchasing();
}

void InAppMenager::InitializePurchasing() {
    logInfo("Start InAppMenager2");
    if (IsInitialized()) return logInfo("InAppMenager InitializePurchasing: Already initialized");
    std::vector<std::string> ids;
    // The lookup here only chooses the log line; every id is requested either way.
    for (const Listing& listing : produktIds) {
        ids.push_back(listing.id);
        store().findProduct(listing.id) ? logInfo("InAppMenager Product exists in store: {}", listing.id)
                                        : logInfo("InAppMenager Product does not exist in store: {}", listing.id);
    }
    // Between two scenes a transaction stays open, and the next manager asks for it again.
    auto purchased = [](const Transaction& transaction) {
        // Goes through the static instance and not a captured this, since the store may call long
        // after the manager that started it is gone.
        if (instance) instance->ProcessPurchase(transaction);
    };
    store().initialise(ids, {OnInitialized, OnInitializeFailed, purchased, OnPurchaseFailed});
}

std::string InAppMenager::GetProductPrice(TypProduktu product) const {
    if (const Product* onSale = store().findProduct(productId(product))) return onSale->price;
    IsInitialized() ? logInfo("GetProductPrice: FAIL. Product not found or not available for purchase")
                    : logInfo("GetProductPrice FAIL. Not initialized.");
    return {};
}

void InAppMenager::BuyProduct(TypProduktu typProduktu, std::function<void()> onComplete) {
    // Callback and awaited product are set before the request goes out, so they are in place
    // however soon the transaction is reported. A new request replaces both.
    onPurchaseComplete = std::move(onComplete);
    awaitedProduct_ = typProduktu;
    logInfo("onPurchaseCompleteCzuJestNull 1   {}", trueOrFalse(!onPurchaseComplete));
    BuyProduct(typProduktu);
}

void InAppMenager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) return logInfo("BuyProductID FAIL. Not initialized.");
    logInfo("Buying product: {}", productId);
    if (!store().findProduct(productId)) {
        return logInfo(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    logInfo("Product is available for purchase: {}", productId);
    store().purchase(productId);
}

void InAppMenager::ProcessPurchase(const Transaction& transaction) {
    const auto* listing = std::ranges::find(produktIds, transaction.productId, &Listing::id);
    if (listing == produktIds.end())
        return logWarning("A purchase of the unknown product {} stays open", transaction.productId);

    // The receipt is saved together with the goods, so a transaction that is reported again grants nothing more.
    // Once the store has closed it, the next save, whenever it comes, may forget the receipt: one write a purchase.
    DataCr& data = *DataCr::instance;
    const std::string receipt = "Transakcja_" + transaction.id;
    // Read before the flag is set below, and used again at the end to hold the callback back for a
    // repeated report. For a transaction "A1" the key is "Transakcja_A1": the first report finds
    // nothing and grants, a second finds true and only tries to save and confirm again.
    const bool isNew = !data.LoadBool(receipt);
    if (isNew) {
        grantProduct(listing->product);
        data.SaveBool(receipt, true);
        logInfo("Kupiono produkt: {0}", listing->name);
    }
    // The && keeps the order: if saving fails, confirm is not called, and the transaction stays
    // open for another report.
    if (data.SaveZmienne() && store().confirm(transaction)) playerData().BoolDict.erase(receipt);
    // If a King pack is awaited and an older Baron pack is reported, the Baron pack is granted and
    // the callback keeps waiting. The exchange empties the field before the call, so the callback
    // may itself start a new purchase.
    if (isNew && listing->product == awaitedProduct_ && onPurchaseComplete)
        std::exchange(onPurchaseComplete, nullptr)();
}

void InAppMenager::RestorePurchases() {
    if (!IsInitialized()) return logInfo("RestorePurchases FAIL. Not initialized.");
    const std::string platform = platformName();
    if (platform != "iOS" && platform != "Mac OS X") {
        return logInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", platform);
    }
    logInfo("RestorePurchases started ...");
    store().restore([](bool succeeded, const std::string& message) {
        logInfo("RestorePurchases continuing: {} {}", trueOrFalse(succeeded), message);
    });
}

void TestStoreSheet::buy() {
    // Marked as answered before the windows are closed: a second press does nothing, and onDestroy
    // does not cancel a purchase that was just answered.
    if (std::exchange(answered_, true)) return;
    services().testStore.buy();
    GameMenager::instance->ZamknijOtwarteOkna();
}

void TestStoreSheet::cancel() {
    if (std::exchange(answered_, true)) return;
    services().testStore.cancel();
    GameMenager::instance->ZamknijOtwarteOkna();
}

void TestStoreSheet::onDestroy() {
    if (!answered_) services().testStore.cancel();
}

}  // namespace oakhallow
