/*
 * Shows one reward on a card and pays it out through a receipt, owed_, which keeps a reward from
 * being granted twice. Create picks the face by kind, promise makes the receipt if none was handed
 * in, and Claim pays whatever the receipt still holds. Tokens differ from the rest: they are
 * promised as soon as they are shown, and a routine pays them one by one while the bar fills.
 */
#include "meta/UI_Nagroda.h"

#include "audio/AudioEvent_.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/StoreWidgets.h"
#include "platform/canvas/Text.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"
#include "ui/CoinUi_Fly.h"
#include "ui/Ikonka.h"

namespace oakhallow {

void UI_Nagroda::Create(const NagrodaClass& reward, std::optional<Payout> owed) {
    JakaNagrodaJestem = reward.RodzajNagrody;
    St = reward.StoreItem;
    NagrodaCoins = IleTego = reward.Ile;
    owed_ = owed;
    // The count starts hidden and showCount brings it back, so chests and tokens show no number
    // here.
    Text->node().setActive(false);
    switch (JakaNagrodaJestem) {
        case RodzajNagrody::Coins:
        case RodzajNagrody::Gems:
            showCount(std::to_string(reward.Ile));
            return showIcon(JakaNagrodaJestem == RodzajNagrody::Coins ? Icon_LargeCoinPack : Icon_SmallGemsPack, Panel);
        case RodzajNagrody::Jednostki: return CreateUnits(St, reward.Ile);
        case RodzajNagrody::UpgradeToken: return showTokens();
        case RodzajNagrody::CommonChest: return showIcon(Icon_CoomonChest, Panel);
        case RodzajNagrody::RareChest: return showIcon(Icon_RareChest, Panel);
        case RodzajNagrody::EpicChest: return showIcon(Icon_EpicChest, Panel);
    }
}

void UI_Nagroda::CreateUnits(StoreItem* item, int count) {
    St = item;
    IleTego = count;
    showCount("x" + std::to_string(count));
    if (item) showIcon(item->iconTemplate(), Panel);
}

NagrodaClass UI_Nagroda::reward() const { return {JakaNagrodaJestem, St, IleTego}; }

void UI_Nagroda::promise() {
    // A receipt that exists already is kept, which makes repeated calls harmless and stops a chest
    // from being drawn twice.
    if (owed_) return;
    if (reward().isChest()) {
        for (int i = 0; i < IleTego; ++i)
            std::ranges::copy(ChestDraw::drawChest(JakaNagrodaJestem), std::back_inserter(chestContents_));
        owed_ = oweChest(*this, chestContents_);
    } else {
        owed_ = owe(*this, reward());
    }
}

void UI_Nagroda::Claim() {
    // The branches below dereference owed_, so it has to be filled first.
    promise();
    if (reward().isChest()) {
        claimChest();
    } else if (JakaNagrodaJestem == RodzajNagrody::Coins || JakaNagrodaJestem == RodzajNagrody::Gems) {
        claimCurrency();
    } else {
        // Takes the remainder: if 3 of 5 tokens have been counted in, this pays the other 2.
        owed_->pay();
    }
    // Saving uses nothing of the card, whose node the currency branch has already given up for
    // destruction.
    GameMenager::instance->SaveData();
}

void UI_Nagroda::claimCurrency() {
    MyFunction& asset = helper();
    const bool coins = JakaNagrodaJestem == RodzajNagrody::Coins;
    const Ref<Node> flying = coins ? asset.CoinUIAnimBezDodawaniaMonet : asset.GemUIAnimBezDodawaniaMonet;
    // The flying pieces are only for show and take the full count, while the balance grows by what
    // the receipt hands over, which may be nothing.
    throwForShow(flying, NagrodaCoins, node().position());
    if (const int amount = owed_->handOver(NagrodaCoins)) {
        coins ? asset.AddCoinsTween(amount, countUpDelay) : asset.AddGemsTween(amount, countUpDelay);
    }
    destroy(node());
}

void UI_Nagroda::claimChest() {
    // A receipt with nothing left ends it here, so a second claim does not open the chest again.
    if (!owed_->handOver(1)) return;
    GameMenager& game = *GameMenager::instance;
    switch (JakaNagrodaJestem) {
        case RodzajNagrody::RareChest: return game.OpenRarCheest(chestContents_);
        case RodzajNagrody::EpicChest: return game.OpenEpicCheest(chestContents_);
        default: return game.OpenCommonCheest(true, chestContents_);
    }
}

void UI_Nagroda::showCount(const std::string& count) {
    Text->node().setActive(true);
    Text->setText(count);
}

void UI_Nagroda::showIcon(Ref<Node> picture, Ref<Node> panel) {
    const Ref<Node> frame = instantiate(IkonkaTloPrefab, panel);
    ZesIkonka = helper().SpamujIkonke(frame->get<Ikonka>(), picture, frame, true);
    ZesIkonka->hideFrame(node());
    ZesIkonka->showWhenSettled();
}

void UI_Nagroda::showTokens() {
    for (Node* part : {&*TloKartyTooken, &TextIleTockenow->node(), &PrelUpgradeToken->node(), &*PanelForTooken}) {
        part->setActive(true);
    }
    TextNadPreloaderem->setTerm("Tokens");
    TextIleTockenow->setText(std::to_string(IleTego));
    refreshBar();
    showIcon(St->iconTemplate(), PanelForTooken);
    // The receipt must exist before the routine starts, because countTokens pays from it without a
    // check.
    promise();
    start(countTokens());
}

void UI_Nagroda::refreshBar() { showTokensHeld(*St, *PrelUpgradeToken, *TextIlePotrzebaTokenow); }

void UI_Nagroda::announceReady() {
    TextNadPreloaderem->setTerm("Ready");
    PuncHTween2.complete();
    PuncHTween2 =
        tweenScale(TextNadPreloaderem->node(), 1.1f, 0.2f).ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo);
}

Routine UI_Nagroda::countTokens() {
    co_await seconds(0.5f);
    PartIskry->node().setActive(true);
    // Remembers whether there were enough tokens before counting, so the sound marks only the
    // crossing. With 8 held, 10 needed and 5 coming in, the second token sets it off and the later
    // three stay silent.
    bool ready = St->WystarczajacaIloscTokenow;
    for (int i = 0; i < IleTego; ++i) {
        owed_->pay(1);
        refreshBar();
        PuncHTween.complete();
        PuncHTween = punchScale(TextIlePotrzebaTokenow->node(), 0.2f, 0.1f);
        const bool enough = St->WystarczajacaIloscTokenow;
        // The sparks sit at the end of the bar until there are enough tokens, then move to the
        // numbers.
        PartIskry->node().setPosition(enough ? TextIlePotrzebaTokenow->node().position() : KoniecPrel->position());
        if (enough && !std::exchange(ready, true)) {
            announceReady();
            helper().Ui_Price->Play(3, 1);
        }
        PartIskry->play();
        helper().Sound_Tick->Play(3, 1);
        co_await seconds(0.1f);
    }
    // Also covers an item that had enough tokens from the start, for which the loop announces
    // nothing.
    if (St->WystarczajacaIloscTokenow) announceReady();
}

}  // namespace oakhallow
