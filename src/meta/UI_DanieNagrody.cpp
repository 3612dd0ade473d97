/*
 * Presents a single item or the contents of a chest as cards, and can sell a further chest on the
 * way out. Inicjacja settles the rewards before anything moves; a chest then waits for taps, while
 * an item is dealt at once. The cards land on slots of a grid, after which the Claim button comes
 * up, and its active state is the gate for claiming, buying and the back key. claimCards sends the
 * cards off one by one and ends in close, which opens a chest bought here or moves on.
 */
#include "meta/UI_DanieNagrody.h"

#include "audio/AudioEvent_.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/UI_Nagroda.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Layout.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"
#include "ui/MyButtonText.h"

namespace oakhallow {

namespace {
constexpr int tapsToOpen = 3;
constexpr Vec2 chestMouth{0, 200};
constexpr float knockScatter = 0.1f;

/// The counters lie over the screen, but the store that their buttons open would lie under it.
void showStoreButtons(bool shown) {
    for (const Ref<Node>& button : GameMenager::instance->BtnsPlus_CoinStore) {
        if (button) button->setActive(shown);
    }
}
}  // namespace

void UI_DanieNagrody::Inicjacja(RodzajDaniaNAgrody kind, StoreItem* item, int count, bool offerAnother,
                                Rewards contents) {
    JakimJestemRodzajemDaniaNagrody = kind;
    CzyPropozycjaKupieniaNastepnejSkrzynki = offerAnother;
    const bool chest = kind != RodzajDaniaNAgrody::StoreItem;
    Grid->node().setLocalPosition({0, chest ? 220 : 50});
    Grid->cellSize = Vec2{chest ? 200.f : 250.f};

    if (!chest) {
        Nagrody = {{RodzajNagrody::Jednostki, item, count}};
    } else if (!contents.empty()) {
        // Contents passed in win over a new draw: a chest bought on this screen was drawn at the
        // purchase and has to show those same rewards.
        Nagrody = std::move(contents);
    } else if (kind == RodzajDaniaNAgrody::EpicCheest) {
        Nagrody = ChestDraw::WybranieNagrodEEpicSkrzynia();
    } else {
        Nagrody = ChestDraw::WybranieNagrodCoomonChees();
    }
    // owed_ runs parallel to Nagrody, as dealCards gives entry i of both to the same card. It is
    // only appended to here, so the indices match if it was empty before.
    for (const NagrodaClass& reward : Nagrody) owed_.push_back(owe(*this, reward));

    if (chest) {
        showChest();
    } else {
        start(spillItem());
    }
}

void UI_DanieNagrody::OpenBox() {
    tapHint->setActive(false);
    Anim->play("OpenBox");
    WysypywanieNagrod();
}

void UI_DanieNagrody::WysypywanieNagrod() { start(spillChest()); }

void UI_DanieNagrody::Claim() {
    // The back key and a purchase come through here too. The button is off until cards have been
    // dealt and goes off with the first claim, so a second press cannot start claimCards again.
    if (!BtnClaim->activeSelf()) return;
    BtnClaim->setActive(false);
    BtnBuyAnother->node().setActive(false);
    start(claimCards());
}

void UI_DanieNagrody::OnClickBtnBuyAnother() {
    if (!BtnClaim->activeSelf()) return;
    // A reference into the player's record, so the subtraction below changes the record itself.
    int& gems = playerData().TotalGems;
    if (gems < priceOfAnother) return helper().Ui_Error->Play(1, 1);
    gems -= priceOfAnother;
    // Drawn and passed to oweChest before the save; nextContents_ keeps the draw so that close can
    // open the chest with exactly these rewards.
    nextContents_ = ChestDraw::drawChest(RodzajNagrody::CommonChest);
    DajNastepnaSkrzynke = oweChest(*this, nextContents_);
    GameMenager::instance->OdswiezTextTotalGems(gems);
    DataCr::instance->saveThisFrame();
    helper().UI_Purchase->Play(1, 1);
    Claim();
}

void UI_DanieNagrody::onDisable() {
    // Only the menu gets the buttons back; in other states they stay hidden.
    if (const Ref<GameMenager> game = GameMenager::instance) showStoreButtons(game->MyGameStateT == GameState::Menu);
}

void UI_DanieNagrody::onFrame() {
    // Repeated every frame, so that buttons switched on elsewhere in the meantime go off again.
    showStoreButtons(false);
    if (!Input::backPressed() || GameMenager::instance->OknoOtwarteZXemDoZamkykania) return;
    // The press is used up even if Claim then does nothing, as while the chest is still closed or
    // spilling.
    Input::consumeBack();
    Claim();
}

void UI_DanieNagrody::showChest() {
    // The order must follow the values of RodzajDaniaNAgrody, which is cast to the index; a value
    // past the third makes at throw.
    const std::array chests{KonSkrzyniaCoomon, KonSkrzyniaRare, KonSkrzyniaEpic};
    WybranaSkrzynia = chests.at(static_cast<std::size_t>(JakimJestemRodzajemDaniaNagrody));
    for (const Ref<Skrzynia>& chest : chests) chest->node().setActive(chest == WybranaSkrzynia);
    Anim = WybranaSkrzynia->node().get<Animator>();
    tapHint->setActive(true);
    IleRazyPukniete = tapsToOpen;
    listen(Input::touchStart, &UI_DanieNagrody::On_TouchStart);
}

void UI_DanieNagrody::On_TouchStart() {
    logInfo("Tap on the cube");
    // Starting from 3, the first two taps leave 2 and 1 and only knock; the third reaches 0, ends
    // the listening and opens the chest.
    if (--IleRazyPukniete <= 0) {
        Input::touchStart.unsubscribe(this);
        return OpenBox();
    }
    AudioStukanie->Play(1, 1);
    Anim->play("Puknij");
    const Vec2 scatter{Random::range(-knockScatter, knockScatter), Random::range(-knockScatter, knockScatter)};
    PartiklePukniecia->node().setPosition(WybranaSkrzynia->KontCalosc->position() + scatter);
    PartiklePukniecia->play();
}

Routine UI_DanieNagrody::spillChest() {
    helper().Ui_Beben->Play(3, 1);
    co_await seconds(1);
    makeSlots();
    co_await nextFrame();
    co_await dealCards();
    co_await nextFrame();
    BtnBuyAnother->node().setActive(CzyPropozycjaKupieniaNastepnejSkrzynki);
    if (playerData().TotalGems < priceOfAnother) BtnBuyAnother->SetSzaty();
    BtnClaim->setActive(true);
}

Routine UI_DanieNagrody::spillItem() {
    makeSlots();
    co_await frames(2);
    start(dealCards());
    // There is just one reward here, and its card is made before dealCards first waits, so the
    // button need not wait for the dealing to end.
    co_await seconds(0.1f);
    BtnClaim->setActive(true);
}

void UI_DanieNagrody::makeSlots() {
    ZespamowaneNagrody.clear();
    // Slots from an earlier deal are reused, and only the missing ones are made.
    while (IkonkiTloPuzsteZespamowane.size() < Nagrody.size()) {
        IkonkiTloPuzsteZespamowane.push_back(instantiate(IkonkaTloPuste, Grid->node())->get<UiRect>());
    }
    Grid->arrange();
}

Routine UI_DanieNagrody::dealCards() {
    for (std::size_t i = 0; i < Nagrody.size(); ++i) {
        const Ref<UiRect> slot = IkonkiTloPuzsteZespamowane[i];
        // The card becomes a sibling of the grid, not its child, so arranging the slots does not
        // move it; it takes only its slot's size and place.
        const Ref<Node> card = instantiate(NagrodaPrefab, Grid->node().parent());
        card->get<UiRect>()->setSize(slot->size());
        logInfo("NAgroda_size({:.2f}, {:.2f})", slot->width(), slot->height());
        ZespamowaneNagrody.push_back(card->get<UI_Nagroda>());
        ZespamowaneNagrody.back()->Create(Nagrody[i], owed_[i]);

        const Vec2 end = slot->node().position();
        if (WybranaSkrzynia) {
            card->setPosition(WybranaSkrzynia->KontCalosc->position() + chestMouth);
            helper().UI_popup->Play(1, 1);
            tweenPath(card, flightPath(card->position(), end, slot->height()), flightSeconds)
                .ease(Ease::InOutQuad)
                .onComplete(this, [this, end] { land(end); });
        } else {
            card->setPosition(end);
            land(end);
        }
        // Longer than the 0.4 seconds of a flight, so each card has landed before the next one
        // leaves, and the last one before spillChest shows the buttons.
        co_await seconds(0.5f);
    }
}

void UI_DanieNagrody::land(Vec2 position) {
    sparkleAt(position);
    helper().Ui_Price->Play(2, 1);
}

Routine UI_DanieNagrody::claimCards() {
    if (std::ranges::any_of(Nagrody, [](const NagrodaClass& reward) {
            return reward.isForItem() && reward.StoreItem->JakiRodzaj == StoreItem::Rodzaj::PowerUps;
        })) {
        // Tray and bar must be there before the first card leaves, since traySlot and pageButton
        // look up their targets in them.
        showTray(Nagrody);
    }
    if (std::ranges::any_of(Nagrody, &NagrodaClass::isForItem)) co_await showBar();
    for (std::size_t i = 0; i < ZespamowaneNagrody.size(); ++i) {
        const Ref<UI_Nagroda> card = ZespamowaneNagrody[i];
        card->Claim();
        if (card->reward().isForItem()) {
            const RodzajPodstrony page = pageOf(*card);
            flyHome(*card, page == RodzajPodstrony::PowerUps ? traySlot(*card->St) : pageButton(page).position());
        }
        // The slot that the card leaves, flying home or poured out as coins and gems, goes in the same frame, so that
        // no empty frame shows where the card was. It keeps its place in the row, which holds the other cards' slots.
        if (i < IkonkiTloPuzsteZespamowane.size()) IkonkiTloPuzsteZespamowane[i]->node().setLocalScale(0);
        // Each card gets the time of one flight before the next is claimed; coins get a second
        // more, 1.4 in all.
        if (card->JakaNagrodaJestem == RodzajNagrody::Coins) co_await seconds(1);
        co_await seconds(flightSeconds);
    }
    co_await nextFrame();
    co_await hideBar();
    close();
}

void UI_DanieNagrody::close() {
    GameMenager& game = *GameMenager::instance;
    // What the next chest needs is taken into locals first, because nothing of this screen is read
    // after CloseCheest.
    const bool another = DajNastepnaSkrzynke.handOver(1) > 0;
    Rewards contents = std::move(nextContents_);
    DataCr::instance->saveThisFrame();
    game.CloseCheest();
    // A bought chest comes before the next menu card; that step waits until a chest is closed
    // without another one bought.
    if (another) {
        game.OpenCommonCheest(false, std::move(contents));
    } else if (game.MyGameStateT == GameState::VictoryPage || game.MyGameStateT == GameState::GameOverPage) {
        game.NextMenuKarta();
    }
}

}  // namespace oakhallow
