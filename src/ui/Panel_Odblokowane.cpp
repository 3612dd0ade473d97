/*
 * Presents unlocked items strictly one after another: the start asks the helper for the items of
 * `LewelNaStart` plus one, and a routine awaits `present` for each. `present` builds a plate, lets
 * it settle, drops the picture in, fires the effect and reveals the title last.
 */
#include "ui/Panel_Odblokowane.h"

#include "audio/AudioEvent_.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/UI_IkonEfekt.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"

namespace oakhallow {

namespace {

constexpr float dropHeight = 1000;

/// Drops the picture into its frame, where it takes the place of the mark that waits for it.
void dropIn(Node& picture, Ref<Node> mark) {
    // The resting place is read before the picture is lifted, so the layout must have settled;
    // `present` waits two frames for that.
    const Vec2 rest = picture.localPosition();
    picture.setLocalPosition(rest + Vec2{0, dropHeight});
    picture.setActive(true);
    helper().WhipBig->Play(1, 1);
    // The mark goes only on landing, so the frame isn't empty during the fall.
    tweenLocalPosition(picture, rest, 0.2f).ease(Ease::Linear).onComplete(picture, [mark] {
        if (mark) mark->setActive(false);
        helper().Sound_Punch->Play(1, 1);
    });
}

}  // namespace

void Panel_Odblokowane::onStart() { SprawdzCoBedzieOdblokowaneNaTymStageu(GameMenager::instance->LewelNaStart + 1); }

void Panel_Odblokowane::SprawdzCoBedzieOdblokowaneNaTymStageu(int Level) {
    logInfo("SprawdzCoBedzieOdblokowaneNaTymStageu: {}", Level);
    start(SpamujZasoby(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(Level)));
}

void Panel_Odblokowane::Next() { GameMenager::instance->NextMenuKarta(); }

Routine Panel_Odblokowane::SpamujZasoby(std::vector<StoreItem*> items) {
    PanetlGrid1->setEnabled(true);
    for (StoreItem* item : items) {
        co_await present(item);
    }
}

Routine Panel_Odblokowane::present(StoreItem* item) {
    const Ref<Node> plate = instantiate(IkonkaTloPrefab, PanetlGrid1->node());
    const Ref<Ikonka> icon = plate->getInChildren<Ikonka>();
    // `showWhenSettled` isn't called here, because `dropIn` switches the picture on once it is
    // above its frame.
    helper().SpamujIkonke(icon, item->iconTemplate(), icon->node(), true);
    helper().SetIkonkaJakoZablkowoana(icon, false);
    ZespIkonkiD[item] = icon;

    const Ref<Ikonka_Odblokowana> texts = plate->get<Ikonka_Odblokowana>();
    texts->TextTitle->setTerm(item->titleTerm());
    texts->TextDescription->setTerm(item->descriptionTerm());
    texts->TextTitle->node().setActive(false);
    co_await frames(2);

    dropIn(*icon->KontenerNaGrfike, texts->lockedMark);
    // Outlasts the fall of 0.2 seconds, which leaves about 0.3 before the effect starts.
    co_await seconds(0.5f);

    const Ref<UI_IkonEfekt> effect = icon->node().get<UI_IkonEfekt>();
    effect->EfektOdblokowania();
    effect->DodatkowyEfektPart->setActive(true);
    co_await seconds(0.2f);

    texts->TextTitle->node().setActive(true);
    co_await frames(2);
    co_await seconds(0.3f);
}

}  // namespace oakhallow
