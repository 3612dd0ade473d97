#include "meta/RewardScreen.h"

#include "audio/AudioEvent_.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/StoreItem.h"
#include "meta/UI_Nagroda.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"
#include "ui/DolneButtony.h"

namespace oakhallow {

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

void RewardScreen::showTray() {
    if (powerUpTray->activeSelf()) return;
    powerUpTray->setActive(true);
    powerUpTray->setLocalScale(0.5f);
    tweenScale(powerUpTray, 1, trayPopSeconds).ease(Ease::OutBack);
}

Node& RewardScreen::pageButton(RodzajPodstrony page) const { return ZespMenuDol->AllButtonsDict.at(page)->node(); }

void RewardScreen::flyHome(UI_Nagroda& card, Vec2 end) {
    flyHome(card, helper().GenerujLadnaSciezke(card.node().position(), end));
}

void RewardScreen::flyHome(UI_Nagroda& card, std::vector<Vec2> path) {
    const RodzajPodstrony page = pageOf(card);
    const Ref<Node> flyer = card.node();
    const Vec2 end = path.back();
    helper().Ui_whip->Play(1, 1);
    flyer->setParent(node());
    flyer->setSiblingIndex(node().childCount());
    tweenPath(flyer, std::move(path), flightSeconds).ease(Ease::InQuad).onComplete(this, [this, flyer, page, end] {
        sparkleAt(end);
        destroy(flyer);
        PuchSkale.complete();
        if (page == RodzajPodstrony::PowerUps) {
            BocznyPanelZPowerupami->OdswiezNaStart();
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
