#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace oakhallow {

class Mailbox;

/// Every product is consumable.
struct Product {
    std::string id;
    std::string price;  ///< As the player reads it.
};

/// A completed purchase. The service reports it again and again until it is confirmed.
struct Transaction {
    std::string id;
    std::string productId;
};

/// The device's purchase service. Its reports come later, on the main thread.
class PurchaseService {
public:
    struct Listener {
        std::function<void()> initialised;
        std::function<void(const std::string& reason, const std::string& message)> initialisationFailed;
        std::function<void(const Transaction&)> purchased;
        std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    };

    virtual ~PurchaseService() = default;

    virtual void initialise(const std::vector<std::string>& productIds, Listener listener) = 0;
    virtual bool isInitialised() const = 0;
    /// Null unless the product is on sale.
    virtual const Product* findProduct(const std::string& id) const = 0;
    virtual void purchase(const std::string& productId) = 0;
    /// Reports every transaction that has not been confirmed.
    virtual void reportUnconfirmed() = 0;
    /// Says that the goods are safely the player's. False if the transaction stays open.
    virtual bool confirm(const Transaction& transaction) = 0;
    /// Asks for earlier purchases again, where the store can do that.
    virtual void restore(std::function<void(bool succeeded, const std::string& message)> answer) = 0;
};

/// A store on this machine that charges no money. It asks through a sheet, and keeps unconfirmed transactions in a
/// file.
class TestStore : public PurchaseService {
public:
    TestStore(std::string ledgerPath, Mailbox& mainThread)
        : ledgerPath_(std::move(ledgerPath)), mainThread_(mainThread) {}

    struct Script {
        bool reachable = true;               ///< Otherwise it never initialises.
        std::optional<std::string> failure;  ///< Why every payment fails, such as "PaymentDeclined".
        bool pending = false;                ///< A payment is kept, but only reported in a later run.
    } script;

    std::vector<Product> shelf;                     ///< What it sells.
    std::function<void(const Product&)> showSheet;  ///< Asks the player, who answers with `buy` or `cancel`.
    void buy();
    /// Does nothing once the sheet has been answered.
    void cancel();

    void initialise(const std::vector<std::string>& productIds, Listener listener) override;
    bool isInitialised() const override { return initialised_; }
    const Product* findProduct(const std::string& id) const override;
    void purchase(const std::string& productId) override;
    void reportUnconfirmed() override;
    bool confirm(const Transaction& transaction) override;
    void restore(std::function<void(bool, const std::string&)> answer) override;

private:
    bool readLedger();
    bool writeLedger(std::vector<Transaction> unconfirmed);
    void fail(const std::string& productId, const std::string& reason);

    std::string ledgerPath_;
    Mailbox& mainThread_;
    Listener listener_;
    std::vector<Transaction> unconfirmed_;
    std::optional<std::string> asking_;  ///< The product on the open sheet.
    std::vector<std::string> pending_;   ///< Transactions of this run that are not to be reported in it.
    bool initialised_ = false;
};

}  // namespace oakhallow
