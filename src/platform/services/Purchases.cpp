/*
 * Plays a shop whose payments cost nothing, with a ledger file that carries unconfirmed
 * transactions from one run to the next. A purchase marks the product as being asked about and
 * shows the sheet; buy or cancel then ends it. A bought transaction enters the ledger before the
 * listener hears of it, and leaves it through confirm. Reports and failures go through the main
 * thread's mailbox, so they never run inside the call that caused them.
 */
#include "platform/services/Purchases.h"

#include <random>
#include <sstream>
#include <utility>

#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/services/Worker.h"
#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

constexpr std::size_t maxLedgerBytes = std::size_t{1} << 20;

/// Not from the game's generator: two runs with one seed must not share an id.
std::string newTransactionId() {
    // Each draw is padded to eight hex digits, so an id has sixteen and no blank, which the
    // ledger's format relies on.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

}  // namespace

void TestStore::initialise(const std::vector<std::string>& productIds, Listener listener) {
    listener_ = std::move(listener);
    // Happens at once, while the listener hears the outcome later. Products that were not asked
    // for leave the shelf for good.
    std::erase_if(shelf, [&](const Product& product) { return !contains(productIds, product.id); });
    mainThread_.post([this] {
        if (!script.reachable) return listener_.initialisationFailed("PurchasingUnavailable", "no store answers");
        initialised_ = readLedger();
        if (!initialised_) return listener_.initialisationFailed("PurchasingUnavailable", "cannot read " + ledgerPath_);
        listener_.initialised();
    });
}

const Product* TestStore::findProduct(const std::string& id) const {
    const auto found = std::ranges::find(shelf, id, &Product::id);
    // Until the ledger has been read, nothing counts as on sale. The pointer leads into shelf, so
    // it holds only while shelf is unchanged.
    return initialised_ && found != shelf.end() ? &*found : nullptr;
}

void TestStore::purchase(const std::string& productId) {
    const Product* product = findProduct(productId);
    if (!product || !showSheet) return fail(productId, "ProductUnavailable");
    if (asking_) return fail(productId, "ExistingPurchasePending");
    // Must come before the sheet is shown, because showSheet may call buy or cancel straight away.
    asking_ = productId;
    showSheet(*product);
}

void TestStore::buy() {
    if (!asking_) return;
    // Taking the product out of asking_ closes the question: a second buy does nothing, and a new
    // purchase may begin.
    const Transaction transaction{newTransactionId(), *std::exchange(asking_, std::nullopt)};
    if (script.failure) return fail(transaction.productId, *script.failure);
    std::vector<Transaction> unconfirmed = unconfirmed_;
    unconfirmed.push_back(transaction);
    // Written before any report, so that a run which ends here still finds the transaction next
    // time. If the write fails, the purchase fails and nothing is kept.
    if (!writeLedger(std::move(unconfirmed))) return fail(transaction.productId, "PaymentDeclined");
    // The id is remembered only in memory. The next run reads the transaction from the ledger,
    // finds no such mark and can report it.
    if (script.pending) return pending_.push_back(transaction.id);
    mainThread_.post([this, transaction] {
        // The transaction may have been reported by reportUnconfirmed and confirmed since this was
        // posted; it is then not reported again.
        if (std::ranges::count(unconfirmed_, transaction.id, &Transaction::id) > 0) listener_.purchased(transaction);
    });
}

void TestStore::cancel() {
    if (asking_) fail(*std::exchange(asking_, std::nullopt), "UserCancelled");
}

void TestStore::reportUnconfirmed() {
    mainThread_.post([this] {
        // Loops over a copy, because a listener may call confirm, which replaces unconfirmed_
        // during the loop.
        for (const Transaction& transaction : std::vector(unconfirmed_)) {
            if (!contains(pending_, transaction.id)) listener_.purchased(transaction);
        }
    });
}

bool TestStore::confirm(const Transaction& transaction) {
    std::vector<Transaction> rest = unconfirmed_;
    std::erase_if(rest, [&](const Transaction& open) { return open.id == transaction.id; });
    return writeLedger(std::move(rest));
}

void TestStore::restore(std::function<void(bool, const std::string&)> answer) {
    reportUnconfirmed();
    // Posted after the reports, and the mailbox keeps its order, so the answer comes once they
    // have been made.
    mainThread_.post([answer = std::move(answer)] { answer(true, ""); });
}

// The ledger holds a line for each transaction: its id, a blank, and the product's.
bool TestStore::readLedger() {
    if (!fileExists(ledgerPath_)) return true;
    const auto text = readFile(ledgerPath_, maxLedgerBytes);
    if (!text) return false;
    std::istringstream words(*text);
    // Splits at white space, so neither id may contain any. An id at the end without a product is
    // dropped.
    for (Transaction entry; words >> entry.id >> entry.productId;) unconfirmed_.push_back(entry);
    return true;
}

bool TestStore::writeLedger(std::vector<Transaction> unconfirmed) {
    std::string text;
    for (const Transaction& entry : unconfirmed) text += entry.id + ' ' + entry.productId + '\n';
    if (!writeFileAtomically(ledgerPath_, text)) return false;
    // Memory follows the file: after a failed write the old list stands, and confirm returns false
    // with the transaction still open.
    unconfirmed_ = std::move(unconfirmed);
    return true;
}

void TestStore::fail(const std::string& productId, const std::string& reason) {
    mainThread_.post([=, this] { listener_.purchaseFailed(productId, reason); });
}

}  // namespace oakhallow
