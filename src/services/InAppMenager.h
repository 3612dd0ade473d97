#pragma once

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "services/Products.h"

namespace oakhallow {

struct Transaction;

/// Connects the coin store to the purchase service.
///
/// The goods never depend on the card that asked for them. Whenever the service reports a transaction, in this run or
/// a later one, the scene's manager grants that product, saves, and only then confirms.
class InAppMenager : public Component {
public:
    static inline Ref<InAppMenager> instance;

    /// The product's identifier in the store.
    static const std::string& productId(TypProduktu product);

    bool IsInitialized() const;
    /// Empty while the product cannot be bought.
    std::string GetProductPrice(TypProduktu product) const;
    /// `onComplete` runs after that product has been granted. It is for show, and may never run.
    void BuyProduct(TypProduktu typProduktu, std::function<void()> onComplete);
    void BuyProduct(TypProduktu typProduktu) { BuyProductID(productId(typProduktu)); }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void InitializePurchasing();
    void ProcessPurchase(const Transaction& transaction);

    std::function<void()> onPurchaseComplete;
    TypProduktu awaitedProduct_{};  ///< The one that `onPurchaseComplete` belongs to.
};

/// The test store's question, which stands where a real store would show its own sheet.
class TestStoreSheet : public Component {
public:
    Ref<class Text> productName, price;

    void buy();
    void cancel();

private:
    /// However the sheet goes away, an unanswered purchase is cancelled.
    void onDestroy() override;

    bool answered_ = false;
};

}  // namespace oakhallow
