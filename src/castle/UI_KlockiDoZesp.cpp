/*
 * Keeps a row of icons parallel to the queue and decides how many of them are visible. New icons
 * are cloned from a finished copy kept per item, or built from the item's template the first time.
 * After a change of the row, a delayed pass applies the limit of the current mode and lets the
 * grid run for a few frames. The opening show expands the strip, and the collapse then hides icons
 * from the end until four are left.
 */
#include "castle/UI_KlockiDoZesp.h"

#include "audio/AudioEvent_.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Layout.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

constexpr float expandedWidth = 1020;
constexpr float margins = 30;
constexpr float collapseStepTime = 0.02f;
constexpr float visibilityDelay = 0.01f;

/// Takes an icon out of the layout at once; it is destroyed at the end of the frame.
void remove(Ref<Ikonka> icon) {
    if (!icon) return;
    icon->node().setActive(false);
    // The icon stays a child until the frame ends; as the last one it does not shift the sibling
    // indices of those that remain.
    icon->node().setSiblingIndex(std::numeric_limits<int>::max());
    destroy(icon->node());
}

}  // namespace

void UI_KlockiDoZesp::onCreate() { instance = this; }

// Checked each frame, so the methods that change ZespIkonki need not touch the background
// themselves.
void UI_KlockiDoZesp::onLateFrame() { UITlo->node().get<Image>()->setEnabled(!ZespIkonki.empty()); }

void UI_KlockiDoZesp::onEnable() { listen(Actions::GameIsFinishStopGameplay, &UI_KlockiDoZesp::Reset); }

void UI_KlockiDoZesp::SpamujIkonke(StoreItem* storeIte, int Index) {
    const Ref<Ikonka> finished = BilblZespIkonek.valueOr(storeIte);
    const Ref<Node> frame = instantiate(finished ? finished->node() : IkonkaTloPrefab, PanetlGrid1->node());
    const Ref<Ikonka> icon = frame->get<Ikonka>();
    if (!finished) {
        helper().SpamujIkonke(icon, storeIte->iconTemplate(), PanetlGrid1->node(), true)->showWhenSettled();
        start(SkopiujDoBibliZIkonkami(icon, storeIte));
    }
    // An index past the end appends: 9 with three icons becomes 3.
    Index = std::min(Index, countOf(ZespIkonki));
    frame->setSiblingIndex(Index);
    frame->setActive(Index < (PokazujTylkoTrzy ? collapsedIcons : expandedIcons));
    ZespIkonki.insert(ZespIkonki.begin() + Index, icon);
    relayOut();
    // An insertion pushes the later icons one place back, so the one that was last within the
    // limit may now have to be hidden.
    start(WlaczTylkoCztery(visibilityDelay));
}

Routine UI_KlockiDoZesp::SkopiujDoBibliZIkonkami(Ref<Ikonka> ikonka, StoreItem* storeItem) {
    co_await frames(6);
    // Six frames later the icon may be gone, or another icon of the same item may have supplied
    // the copy already.
    if (!ikonka || BilblZespIkonek.contains(storeItem)) co_return;
    const Ref<Node> copy = instantiateInactive(ikonka->node(), node());
    copy->name = "KopiaIkonki";
    copy->setLocalScale(1);  // The original may be in the middle of a punch.
    BilblZespIkonek[storeItem] = copy->get<Ikonka>();
}

void UI_KlockiDoZesp::UsunPierwsza() {
    if (ZespIkonki.empty()) return;
    remove(ZespIkonki.front());
    ZespIkonki.erase(ZespIkonki.begin());
    start(WlaczTylkoCztery(visibilityDelay));
}

void UI_KlockiDoZesp::UsunWszystkie() {
    for (Ref<Ikonka> icon : ZespIkonki) remove(icon);
    ZespIkonki.clear();
}

void UI_KlockiDoZesp::Reset() {
    logInfo("Reset________ UI_KlockiDoZesp");
    // Stopped first, so that no pending copy, visibility pass or collapse resumes on the emptied
    // strip.
    stopRoutines();
    UsunWszystkie();
    for (const auto& [item, copy] : BilblZespIkonek) remove(copy);
    BilblZespIkonek.clear();
}

Routine UI_KlockiDoZesp::WlaczTylkoCztery(float WaitTime) {
    // Read before the wait, so a mode change during the wait does not affect this pass.
    const bool collapsed = PokazujTylkoTrzy;
    co_await seconds(WaitTime);

    const int shown = collapsed ? collapsedIcons : expandedIcons;
    const int waiting = countOf(ZespIkonki);
    for (int i = 0; i < waiting; ++i) ZespIkonki[i]->node().setActive(i < shown);
    // Collapsed with six waiting, the dots go on; with four, off. Expanded with more than twelve,
    // they stay as they were.
    if (collapsed || waiting <= shown) Kropeczki->setActive(waiting > shown);
    relayOut();
}

void UI_KlockiDoZesp::relayOut() {
    // An older run still counting its frames would otherwise switch the grid off too early for the
    // new one.
    layoutSpell_.stop();
    layoutSpell_ = start(GridReset());
}

Routine UI_KlockiDoZesp::GridReset() {
    PanetlGrid1->setEnabled(true);
    co_await frames(3);
    PanetlGrid1->setEnabled(false);
}

void UI_KlockiDoZesp::SetTloNaStart() {
    PokazujTylkoTrzy = false;
    // A width tween left over from a collapse would overwrite the width set below.
    killTweens(UITlo);
    killTweens(UITlo->node());
    UITlo->node().setActive(true);
    UITlo->node().setPosition(openingPlace->position());
    UITlo->setWidth(expandedWidth);
    PanetlGrid1->align = Align::Centre;
    PanetlGrid1->setEnabled(true);
    Kropeczki->setActive(false);
}

void UI_KlockiDoZesp::hideIcons() {
    layoutSpell_.stop();
    // Places are computed first and then frozen by switching the grid off, so slotPosition can
    // still read them from the hidden icons.
    PanetlGrid1->arrange();
    PanetlGrid1->setEnabled(false);
    for (Ref<Ikonka> icon : ZespIkonki) icon->node().setActive(false);
}

Vec2 UI_KlockiDoZesp::slotPosition(int index) const {
    if (ZespIkonki.empty()) return UITlo->node().position();
    // With five icons, index 7 gives nearest 4 and a place one icon width, 80, to the right of the
    // fifth icon. The offset is one width however far past the end the index lies.
    const int nearest = std::min({index, expandedIcons - 1, countOf(ZespIkonki) - 1});
    return ZespIkonki[nearest]->node().position() + Vec2{index > nearest ? iconWidth : 0, 0};
}

void UI_KlockiDoZesp::EfektZwiniecia() { start(EfektZwinieciaE()); }

Routine UI_KlockiDoZesp::EfektZwinieciaE() {
    const auto playing = [] { return GameMenager::instance->MyGameState() == GameState::Game; };
    SoundZwijania->Play(2, 1);
    PanetlGrid1->align = Align::Left;
    PanetlGrid1->setEnabled(true);

    // The background narrows only as far as the icons still shown need; a short queue keeps it as it is.
    float width = UITlo->width();
    for (int i = countOf(ZespIkonki) - 1; i >= collapsedIcons; --i) {
        ZespIkonki[i]->node().setActive(false);
        // Icon i has just been hidden, so i icons must fit. With 14 icons the first step needs 13
        // * 80 + 30 = 1070, which leaves a width of 1020 alone; the last step, i = 4, needs 350.
        if (const float needed = static_cast<float>(i) * iconWidth + margins; needed < width) {
            width = needed;
            tweenBetween(UITlo, UITlo->width(), width, collapseStepTime, [this](float w) { UITlo->setWidth(w); });
        }
        if (!playing()) co_return;
        co_await seconds(collapseStepTime);
        // The game may have left play during the wait. Leaving here keeps the strip in expanded
        // mode, since the flag is set only after the loop.
        if (!playing()) co_return;
    }
    PokazujTylkoTrzy = true;
    relayOut();
}

}  // namespace oakhallow
