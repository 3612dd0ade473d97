#include "meta/RewardScreen.h"

#include <set>

#include "audio/AudioEvent_.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "meta/UI_Nagroda.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"
#include "ui/DolneButtony.h"

namespace oakhallow {

namespace {
constexpr float titleClearance = 30;  // Canvas units between a flying card and the title, for the curve's swing.
constexpr float trayPopSeconds = 0.2f;
}  // namespace

RodzajPodstrony RewardScreen::pageOf(const UI_Nagroda& card) {
    switch (card.St->JakiRodzaj) {
        case StoreItem::Rodzaj::CastleDefence: return RodzajPodstrony::CastleDefence;
        case StoreItem::Rodzaj::CombatUnits:
        case StoreItem::Rodzaj::CastleResidence:
        case StoreItem::Rodzaj::Krol: return RodzajPodstrony::CombatUnits;
        case StoreItem::Rodzaj::PowerUps: return RodzajPodstrony::PowerUps;
        default: return RodzajPodstrony::MaterialyBud;
    }
}

Routine RewardScreen::showBar() {
    const Ref<DolneButtony> menuBar = DolneButtony::instance;
    const Ref<Node> copy = instantiateInactive(PrefabMenuDol, node());
    ZespMenuDol = copy->get<DolneButtony>();
    ZespMenuDol->NieWlaczajStrony = true;
    copy->setActive(true);
    ZespMenuDol->WylaczBtn();
    DolneButtony::instance = menuBar;  // The menu underneath still needs its own.
    co_await seconds(0.2f);
}

Routine RewardScreen::hideBar() {
    if (!ZespMenuDol) co_return;
    helper().Whip->Play(1, 1);
    ZespMenuDol->slideOut();
    co_await seconds(0.5f);
    destroy(ZespMenuDol->node());
}

void RewardScreen::showTray(const Rewards& arriving) {
    const auto awaitAll = [&] {
        for (const NagrodaClass& reward : arriving) {
            if (reward.isForItem() && reward.StoreItem->JakiRodzaj == StoreItem::Rodzaj::PowerUps)
                BocznyPanelZPowerupami->awaitPowerUp(*reward.StoreItem);
        }
    };
    if (powerUpTray->localScale().x > 0) return awaitAll();
    // As many rows as the stock will fill, so that no bare board stands beside the page.
    std::set<ItemsName> kinds;
    for (const auto& [name, count] : playerData().ConsumbleOnLevel) {
        if (count > 0) kinds.insert(name);
    }
    for (const NagrodaClass& reward : arriving) {
        if (reward.isForItem() && reward.StoreItem->JakiRodzaj == StoreItem::Rodzaj::PowerUps)
            kinds.insert(reward.StoreItem->itemName);
    }
    const GridLayout& grid = *BocznyPanelZPowerupami->Grid;
    UiRect& tray = *powerUpTray->get<UiRect>();
    const float chrome = tray.height() - grid.node().get<UiRect>()->height();
    const float across = grid.node().get<UiRect>()->width() + grid.spacing.x;
    const int columns = std::max(1, static_cast<int>(across / (grid.cellSize.x + grid.spacing.x)));
    const int rows = std::max(1, (static_cast<int>(kinds.size()) + columns - 1) / columns);
    tray.setHeight(chrome + grid.cellSize.y * static_cast<float>(rows) + grid.spacing.y * static_cast<float>(rows - 1));
    awaitAll();  // Their buttons stand in the tray from the first frame, for them to land on.

    powerUpTray->setLocalScale(0.5f);
    tweenScale(powerUpTray, 1, trayPopSeconds).ease(Ease::OutBack);
}

Vec2 RewardScreen::traySlot(const StoreItem& powerUp) {
    Node& slot = BocznyPanelZPowerupami->awaitPowerUp(powerUp);
    // Where it stands once the tray has popped up, as it will have by the time a card gets there.
    const Vec2 popping = powerUpTray->localScale();
    powerUpTray->setLocalScale(1);
    const Vec2 end = slot.position();
    powerUpTray->setLocalScale(popping);
    return end;
}

Node& RewardScreen::pageButton(RodzajPodstrony page) const { return ZespMenuDol->AllButtonsDict.at(page)->node(); }

std::vector<Vec2> RewardScreen::flightPath(Vec2 from, Vec2 to, float cardHeight) const {
    std::vector<Vec2> path = helper().GenerujLadnaSciezke(from, to);
    const float ceiling = titleRect->worldRect().min.y - cardHeight / 2 - titleClearance;
    path[1].y = std::max(std::min(path[1].y, ceiling), from.y);
    path[2].y = std::max(std::min(path[2].y, ceiling), to.y);
    // The bend above the end, drawn back by a sixth of the way across, keeps the curve from swinging out past its end:
    // past a target by the screen's edge, it would leave the screen. A bend that the ceiling has pressed onto the end
    // stays there, to be dropped below.
    if (path[2].y - to.y >= 1) path[2].x -= (to.x - from.x) / 6;
    // A point that the ceiling has pressed onto its end would make the curve loop there.
    path.erase(std::unique(path.begin(), path.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1; }),
               path.end());
    return path;
}

void RewardScreen::flyHome(UI_Nagroda& card, Vec2 end) {
    const RodzajPodstrony page = pageOf(card);
    const Ref<Node> flyer = card.node();
    const StoreItem* item = card.St;
    std::vector<Vec2> path = flightPath(flyer->position(), end, flyer->get<UiRect>()->worldRect().size().y);
    helper().Ui_whip->Play(1, 1);
    flyer->setParent(node());
    flyer->setSiblingIndex(node().childCount());
    tweenPath(flyer, std::move(path), flightSeconds)
        .ease(Ease::InQuad)
        .onComplete(this, [this, flyer, item, page, end] {
            sparkleAt(end);
            destroy(flyer);
            PuchSkale.complete();
            if (page == RodzajPodstrony::PowerUps) {
                BocznyPanelZPowerupami->landed(*item);
            } else {
                PuchSkale = punchScale(pageButton(page), 0.1f, 0.2f);
            }
            helper().ImpactHit->Play(1, 1);
        });
}

void RewardScreen::sparkleAt(Vec2 position) {
    Node& sparkles = PartPojawienieSieNagrody->node();
    sparkles.setSiblingIndex(node().childCount());
    sparkles.setPosition(position);
    PartPojawienieSieNagrody->play();
}

}  // namespace oakhallow
