/*
 * Keeps a book of rewards that are owed but not yet credited, so that a reward can wait for its
 * animation without being lost. `owe` and its variants add a debt and return a receipt, which
 * looks the debt up by id on each call. Pieces leave the book through `takeOff`: paid by receipt,
 * handed over uncredited, or credited when the owner's node is disabled or everything is settled.
 * Debts with an entry can also be written into a record while they stay owed. All of this shares
 * one vector, so iterators into it must not be kept across a credit.
 */
#include "shared/Payouts.h"

#include <algorithm>
#include <vector>

#include "data/DataCr.h"
#include "platform/scene/Scene.h"
#include "shared/Actions.h"

namespace oakhallow {
namespace {

struct Debt {
    std::uint64_t id;
    Ref<Node> owner;
    int count;
    std::function<void(int)> credit;
    Payouts::Entry entry;  ///< Empty for what the file need not hold until it is paid.
    bool coins = false;    ///< Owed through `oweCoins`.
};

std::vector<Debt> debts;
// Raised before use and never reset, so ids start at 1 and an old receipt cannot match a newer
// debt.
std::uint64_t lastId = 0;

auto findDebt(std::uint64_t id) { return std::ranges::find(debts, id, &Debt::id); }

/// Takes up to `count` pieces off a debt and returns them as a debt of their own. The book is up to date before
/// anything is credited, so a credit may itself owe or pay.
Debt takeOff(std::vector<Debt>::iterator debt, int count) {
    // Copied first, because the erase below ends the life of the original.
    Debt taken = *debt;
    // With 5 owed, asking for 8 takes 5 and asking for -2 takes none.
    taken.count = std::clamp(count, 0, debt->count);
    debt->count -= taken.count;
    if (debt->count == 0) debts.erase(debt);
    return taken;
}

/// Credits the matching debts, those that arise meanwhile included. False if there were none.
template <class Matches>
bool creditAll(Matches matches) {
    bool any = false;
    // Searches from the beginning each round, since a credit may add or remove debts and so
    // invalidate the iterator.
    for (auto due = std::ranges::find_if(debts, matches); due != debts.end();
         due = std::ranges::find_if(debts, matches)) {
        const Debt debt = takeOff(due, due->count);
        guarded("a payout", nullptr, [&debt] { debt.credit(debt.count); });
        any = true;
    }
    return any;
}

void save() {
    if (DataCr::instance) DataCr::instance->saveThisFrame();
}

void settleDebtsOf(Ref<Node> owner) {
    // One save covers all the debts just credited, and none is made if there were none.
    if (creditAll([owner](const Debt& debt) { return debt.owner == owner; })) save();
}

/// Sits on every node that has owed something, to notice it going away.
class DebtWatch : public Component {
    void onDisable() override { settleDebtsOf(node()); }
};

}  // namespace

bool Payout::pay() const { return pay(owed()) > 0; }

// Returns the number actually credited, which is 0 for a debt already settled. It does not save;
// that is left to the caller.
int Payout::pay(int count) const {
    const auto debt = findDebt(id_);
    if (debt == debts.end()) return 0;
    const Debt taken = takeOff(debt, count);
    if (taken.count > 0) taken.credit(taken.count);
    return taken.count;
}

// Takes pieces off without crediting them, so the caller becomes responsible for the number
// returned.
int Payout::handOver(int count) const {
    const auto debt = findDebt(id_);
    return debt == debts.end() ? 0 : takeOff(debt, count).count;
}

int Payout::owed() const {
    const auto debt = findDebt(id_);
    return debt == debts.end() ? 0 : debt->count;
}

Payout Payouts::owe(Component& owner, std::function<void()> credit) {
    return owe(owner, 1, [credit = std::move(credit)](int) { credit(); });
}

Payout Payouts::owe(Component& owner, int count, std::function<void(int)> credit) {
    return owe(owner, count, std::move(credit), {});
}

Payout Payouts::oweSaved(Component& owner, int count, Entry entry, std::function<void(int)> show) {
    return oweEntered(owner, count, std::move(entry), std::move(show), false);
}

Payout Payouts::oweEntered(Component& owner, int count, Entry entry, std::function<void(int)> show, bool coins) {
    auto credit = [entry, show = std::move(show)](int pieces) {
        // The entry goes first, because `show` reads the new total from the player's data.
        entry(playerData(), pieces);
        if (show) show(pieces);
    };
    // The entry is passed on as well as captured in the credit, so that `enterOwed` can use it
    // before payment.
    const Payout receipt = owe(owner, count, std::move(credit), entry, coins);
    // If the owner was inactive, the debt is already settled and saved, and nothing is left to
    // record.
    if (receipt.owed() > 0) save();
    return receipt;
}

Payout Payouts::oweSaved(Component& owner, std::function<void(PlayerData&)> entry, std::function<void()> show) {
    return oweSaved(
        owner, 1, [entry = std::move(entry)](PlayerData& record, int) { entry(record); },
        [show = std::move(show)](int) {
            if (show) show();
        });
}

// Leaves the debts on the book: 100 coins held and 50 owed make a record of 150. Use it on a copy,
// since a later payment would add the same pieces to the live record again. An entry must not owe
// or pay, as that would change the vector during this loop.
void Payouts::enterOwed(PlayerData& record) {
    for (const Debt& debt : debts) {
        if (debt.entry) guarded("an owed entry", nullptr, [&] { debt.entry(record, debt.count); });
    }
}

Payout Payouts::owe(Component& owner, int count, std::function<void(int)> credit, Entry entry, bool coins) {
    if (count <= 0) return {};
    const Payout receipt(++lastId);
    Node& node = owner.node();
    debts.push_back({receipt.id_, node, count, std::move(credit), std::move(entry), coins});
    // An inactive node will not send the `onDisable` that settles debts, so they are credited now
    // and the receipt comes back with nothing owed.
    if (!node.isActive()) {
        // One watch per node is enough, as it settles all debts of that node.
        settleDebtsOf(node);
    } else if (!node.get<DebtWatch>()) {
        node.add<DebtWatch>();
    }
    return receipt;
}

Payout Payouts::oweCoins(Component& owner, int count) {
    return oweEntered(
        owner, count, [](PlayerData& record, int coins) { record.addCoins(coins); },
        [](int) { Actions::TCoinTextUpdate.raise(playerData().TotalCoins); }, true);
}

Payout Payouts::oweGems(Component& owner, int count) {
    return oweSaved(
        owner, count, [](PlayerData& record, int gems) { record.addGems(gems); },
        [](int) { Actions::TGemsTextUpdate.raise(playerData().TotalGems); });
}

// Coins still owed count as held, so promises cannot exceed the ceiling together. With space for
// 100 more and 30 owed, the answer is 70.
int Payouts::roomForCoins() {
    std::int64_t owed = 0;
    for (const Debt& debt : debts) owed += debt.coins ? debt.count : 0;
    return static_cast<int>(std::clamp<std::int64_t>(mostHeld - playerData().TotalCoins - owed, 0, mostHeld));
}

void Payouts::settleAll() {
    settleUnsaved();
    if (DataCr::instance) DataCr::instance->SaveZmienne();
}

// Credits everything but leaves the saving to the caller, as `settleAll` does with `SaveZmienne`.
void Payouts::settleUnsaved() {
    creditAll([](const Debt&) { return true; });
}

}  // namespace oakhallow
