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
};

std::vector<Debt> debts;
std::uint64_t lastId = 0;

auto findDebt(std::uint64_t id) { return std::ranges::find(debts, id, &Debt::id); }

/// Takes up to `count` pieces off a debt and returns them as a debt of their own. The book is up to date before
/// anything is credited, so a credit may itself owe or pay.
Debt takeOff(std::vector<Debt>::iterator debt, int count) {
    Debt taken = *debt;
    taken.count = std::clamp(count, 0, debt->count);
    debt->count -= taken.count;
    if (debt->count == 0) debts.erase(debt);
    return taken;
}

/// Credits the matching debts, those that arise meanwhile included. False if there were none.
template <class Matches>
bool creditAll(Matches matches) {
    bool any = false;
    for (auto due = std::ranges::find_if(debts, matches); due != debts.end();
         due = std::ranges::find_if(debts, matches)) {
        const Debt debt = takeOff(due, due->count);
        guarded("a payout", nullptr, [&debt] { debt.credit(debt.count); });
        any = true;
    }
    return any;
}

void save() {
    if (DataCr::instance) DataCr::instance->SaveZmienne();
}

void settleDebtsOf(Ref<Node> owner) {
    if (creditAll([owner](const Debt& debt) { return debt.owner == owner; })) save();
}

/// Sits on every node that has owed something, to notice it going away.
class DebtWatch : public Component {
    void onDisable() override { settleDebtsOf(node()); }
};

}  // namespace

bool Payout::pay() const { return pay(owed()) > 0; }

int Payout::pay(int count) const {
    const auto debt = findDebt(id_);
    if (debt == debts.end()) return 0;
    const Debt taken = takeOff(debt, count);
    if (taken.count > 0) taken.credit(taken.count);
    return taken.count;
}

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
    if (count <= 0) return {};
    const Payout receipt(++lastId);
    Node& node = owner.node();
    debts.push_back({receipt.id_, node, count, std::move(credit)});
    if (!node.isActive()) {
        settleDebtsOf(node);
    } else if (!node.get<DebtWatch>()) {
        node.add<DebtWatch>();
    }
    return receipt;
}

Payout Payouts::oweCoins(Component& owner, int count) {
    return owe(owner, count, [](int coins) { Actions::TCoinTextUpdate.raise(playerData().TotalCoins += coins); });
}

Payout Payouts::oweGems(Component& owner, int count) {
    return owe(owner, count, [](int gems) { Actions::TGemsTextUpdate.raise(playerData().TotalGems += gems); });
}

void Payouts::settleAll() {
    creditAll([](const Debt&) { return true; });
    save();
}

}  // namespace oakhallow
