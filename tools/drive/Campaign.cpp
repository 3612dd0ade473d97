#include "drive/Campaign.h"

#include <cctype>
#include <stdexcept>

#include "castle/SpamerKlockow.h"
#include "data/StoreItem.h"
#include "drive/Bot.h"
#include "drive/Session.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Reach.h"
#include "platform/render/Screen.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr double glance = 0.5;  ///< Seconds between two touches in the menus.

bool canPress(const std::string& button) {
    return std::ranges::count(reachableButtons(), button, &ReachableButton::name) > 0;
}

bool mapStands() {
    const Ref<GameMenager> game = GameMenager::instance;
    return game && !game->LewelZdobyty && canPress("start");
}

void moveOn(Session& session) {
    if (canPress("resume") && session.press("quit")) return;
    for (const char* button : {"keep-local", "cancel", "next-world", "claim", "double", "take", "next", "close", "pause", "back", "map"}) {
        if (session.press(button)) return;
    }
    session.tap(screenSize() / 2.0f);  // Chests and guides wait for a touch.
}

const char* pageOf(const StoreItem& item) {
    switch (item.JakiRodzaj) {
        case StoreItem::Rodzaj::MatBudowlane: return "walls";
        case StoreItem::Rodzaj::CastleDefence: return "defences";
        default: return "units";
    }
}

std::string buttonOf(const StoreItem& item) {
    std::string name = "item-" + toString(item.itemName);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

bool upgrade(Session& session, const StoreItem& item) {
    const int before = item.PoziomUpgradu;
    for (const std::string& button : {std::string(pageOf(item)), buttonOf(item), std::string("upgrade")}) {
        session.press(button);
        session.wait(glance);
    }
    return item.PoziomUpgradu > before;
}

}  // namespace

bool returnToMap(Session& session) {
    constexpr int mostTouches = 200;
    constexpr double quietSeconds = 2;  // The calendar opens a moment after the map.
    for (int touch = 0; touch < mostTouches && !session.ended(); ++touch) {
        if (mapStands() && !session.waitUntil(quietSeconds, [] { return !mapStands(); })) return true;
        moveOn(session);
        session.wait(glance);
    }
    return false;
}

void buyUpgrades(Session& session) {
    std::vector<const StoreItem*> wanted;
    for (StoreItem* item : helper().AllStoreItems) {
        if (item->Krol || SpamerKlockow::instance->AllZestawDict.contains(item)) wanted.push_back(item);
    }
    while (true) {
        std::erase_if(wanted, [](const StoreItem* item) { return item->PoziomUpgradu >= item->MaxPozioUpgradu || !item->canPayForUpgrade(); });
        if (wanted.empty()) return;
        const auto cheapest = std::ranges::min_element(wanted, {}, &StoreItem::CenaWCoins);
        if (!upgrade(session, **cheapest)) wanted.erase(cheapest);
    }
}

StageResult playStage(Session& session, int mostTries, bool upgrading) {
    auto goToMap = [&] {
        if (!returnToMap(session)) throw std::runtime_error("found no way back to the map");
    };
    StageResult result;
    goToMap();
    while (!result.won && result.tries < mostTries) {
        if (upgrading) {
            buyUpgrades(session);
            goToMap();
        }
        session.press("start");
        result = {playLevel(session), result.tries + 1};
        goToMap();
    }
    return result;
}

}  // namespace oakhallow
