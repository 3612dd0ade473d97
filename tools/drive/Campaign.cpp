#include "drive/Campaign.h"

#include <cctype>
#include <stdexcept>

#include "castle/SpamerKlockow.h"
#include "data/DataCr.h"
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

/// The end cards count the level's coins before they offer to double them, and a touch would skip the offer. A chest
/// that opens over the card still waits for one.
bool whileTheCardCounts() {
    const Ref<GameMenager> game = GameMenager::instance;
    if (!game || game->StronaZeSkrzynia || game->ZespOkno) return false;
    return game->MyGameState() == GameState::VictoryPage || game->MyGameState() == GameState::GameOverPage;
}

void moveOn(Session& session) {
    if (canPress("resume") && session.press("quit")) return;
    for (const char* button : {"keep-local", "cancel", "next-world", "claim", "double", "take", "tax", "next", "close",
                               "pause", "back", "map"}) {
        if (session.press(button)) return;
    }
    if (!whileTheCardCounts()) session.tap(screenSize() / 2.0f);  // Chests and guides wait for a touch.
}

const char* pageOf(const StoreItem& item) {
    switch (item.JakiRodzaj) {
        case StoreItem::Rodzaj::MatBudowlane: return "walls";
        case StoreItem::Rodzaj::CastleDefence: return "defences";
        case StoreItem::Rodzaj::PowerUps: return "power-ups";
        default: return "units";
    }
}

std::string buttonOf(const StoreItem& item) {
    std::string name = "item-" + toString(item.itemName);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

/// Opens the item in the store and presses those of the buttons that are there.
void pressInStore(Session& session, const StoreItem& item, const std::vector<std::string>& buttons) {
    constexpr double patience = 2;  // Longer than a production takes.
    session.press(pageOf(item));
    session.wait(glance);
    session.press(buttonOf(item));
    for (const std::string& button : buttons) {
        session.wait(glance);
        if (session.waitUntil(patience, [&] { return canPress(button); })) session.press(button);
    }
    session.wait(glance);
}

/// An upgrade of a wall strengthens a single box, and so seems dearer than its price.
int feltPrice(const StoreItem* item) {
    constexpr int wallFactor = 4;
    return item->CenaWCoins * (item->JakiRodzaj == StoreItem::Rodzaj::MatBudowlane ? wallFactor : 1);
}

bool upgrade(Session& session, const StoreItem& item) {
    const int before = item.PoziomUpgradu;
    pressInStore(session, item, {"upgrade"});
    return item.PoziomUpgradu > before;
}

/// Brings what the chests gave into the level, buys power-ups with the gems, and more bowmen with the coins.
void reinforce(Session& session) {
    constexpr int mostOfAKind = 2;
    for (const StoreItem* item : helper().AllStoreItems) {
        for (int copy = 0; copy < mostOfAKind && item->IsUnlocked; ++copy) {
            if (item->JakiRodzaj == StoreItem::Rodzaj::PowerUps) {
                if (playerData().TotalGems >= item->buyNowPrice()) pressInStore(session, *item, {"buy"});
            } else if (item->IleTegoMam > 0 && item->JakiRodzaj != StoreItem::Rodzaj::MatBudowlane) {
                pressInStore(session, *item, {"use"});
            } else if (item->itemName == ItemsName::Units2 && playerData().TotalCoins >= item->CenaZaBuyExtra) {
                pressInStore(session, *item, {"produce", "collect", "use"});
            }
        }
    }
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
        std::erase_if(wanted, [](const StoreItem* item) {
            return item->PoziomUpgradu >= item->MaxPozioUpgradu || !item->canPayForUpgrade();
        });
        if (wanted.empty()) return;
        const auto cheapest = std::ranges::min_element(wanted, {}, feltPrice);
        if (!upgrade(session, **cheapest)) wanted.erase(cheapest);
    }
}

StageResult playStage(Session& session, const Habits& habits) {
    auto goToMap = [&] {
        if (!returnToMap(session)) throw std::runtime_error("found no way back to the map");
    };
    StageResult result;
    goToMap();
    while (!result.won && result.tries < habits.mostTries) {
        if (habits.shops) {
            if (result.tries > 0) reinforce(session);
            buyUpgrades(session);
            goToMap();
        }
        session.press("start");
        std::vector<std::string> felledBy = std::move(result.kingsFelledBy);
        result = {playLevel(session, habits.thinkingTime), result.tries + 1};
        if (!result.kingFelledBy.empty()) felledBy.push_back(result.kingFelledBy);
        result.kingsFelledBy = std::move(felledBy);
        goToMap();
    }
    return result;
}

}  // namespace oakhallow
