/*
 * Drives two scripted lessons, one on building and one in the ballroom. TutorialManager steps
 * through numbered texts in one or two windows beside an animated guide, while TutorialBudowanie
 * decides which outlined block comes next. A KlocekTutorial checks the player's block against its
 * squares and moves the lesson on when they are all covered. The building script waits on what the
 * player holds, the ballroom script on touches.
 */
#include "flow/Tutorial.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/input/Input.h"
#include "shared/Actions.h"

namespace oakhallow {

namespace {

constexpr float windowSeconds = 0.3f;

bool isBuiltOver(const Ref<Node>& square) {
    const Ref<TileInfo> cell = World::instance->cellAt(square->position());
    // A square off the grid has no cell and counts as not built over.
    return cell && cell->zajety;
}

void centreInCell(Node& node) {
    if (const Ref<TileInfo> cell = World::instance->cellAt(node.position())) node.setPosition(cell->PozNaGridzie);
}

/// Whether the player has been handed something other than a wall.
bool wallsAreBehind() {
    const Sterowanie& control = *Sterowanie::instance;
    // With nothing in hand the item is null and the answer is false, so a pause between two walls
    // does not end the wait.
    const StoreItem* item = control.isSteering() ? control.StoreItemTargetu : nullptr;
    return item && item->JakiRodzaj != StoreItem::Rodzaj::MatBudowlane;
}

}  // namespace

void KlocekTutorial::onEnable() {
    listen(Actions::WlaczTutKwadrat, &KlocekTutorial::WlaczTutKwadraty);
    start(alignSquares());
}

Routine KlocekTutorial::alignSquares() {
    co_await nextFrame();
    // The whole block is centred first, since moving it also moves its squares; each square is
    // then centred in its own cell.
    WyrownajDoGridaCalyKlocek();
    for (const Ref<Node>& square : PozKwadrawty) centreInCell(*square);
    showSquares(false);  // Makes them pulse in step.
    showSquares(true);
}

void KlocekTutorial::WlaczTutKwadraty() { showSquares(true); }

void KlocekTutorial::showSquares(bool shown) {
    for (const Ref<Node>& square : PozKwadrawty) square->setActive(shown);
}

void KlocekTutorial::WyrownajDoGridaCalyKlocek() { centreInCell(node()); }

bool KlocekTutorial::CzyToTaPozycjaKlockaZTutoriala(const Klocek& block) {
    // A square counts if it was built over earlier or if one of the block's living boxes shares
    // its grid key. Boxes that lie outside the squares do not matter. A match also moves the
    // tutorial to its next step, so this is more than a query.
    const bool covered = std::ranges::all_of(PozKwadrawty, [&](const Ref<Node>& square) {
        return isBuiltOver(square) || std::ranges::any_of(block.livingBoxes(), [&](const Ref<Box>& box) {
                   return gridKey(box->node().position()) == gridKey(square->position());
               });
    });
    if (covered) TutorialBudowanie::instance->Next();
    return covered;
}

void KlocekTutorial::KolcOsadzony() {
    Osadzony = std::ranges::all_of(PozKwadrawty, isBuiltOver);
    if (!Osadzony) return;
    Actions::TutorailKlocekZabudowany.raise();
    showSquares(false);
}

void TutorialBudowanie::onCreate() { instance = this; }

void TutorialBudowanie::onDestroy() {
    // The overlay was moved under another parent when the tutorial started, so it would not go
    // with this node.
    if (overlay) destroy(overlay);
}

void TutorialBudowanie::StartTutorialBudowania() {
    overlay->setParent(GameMenager::instance->Smietnik, false);
    KlockiDoWlaczenia.front()->node().setActive(true);
}

bool TutorialBudowanie::SprawdzKlocka(const Klocek& block) {
    // Valid only until KoniecTutoriala is set; past the last step, at() throws.
    return KlockiDoWlaczenia.at(static_cast<std::size_t>(Krok))->CzyToTaPozycjaKlockaZTutoriala(block);
}

void TutorialBudowanie::Next() {
    ++Krok;
    int index = 0;
    // Only the step whose index equals Krok stays on. With three steps, Krok 3 matches none, so
    // all go off and the tutorial is over.
    for (const Ref<KlocekTutorial>& step : KlockiDoWlaczenia) step->node().setActive(index++ == Krok);
    KoniecTutoriala = Krok >= countOf(KlockiDoWlaczenia);
}

void OknoTutorial::SetText(std::string text) {
    // Localised texts may hold a backslash and an "n" as two characters; each such pair becomes a
    // real line break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    textComponent->setText(text);
    fit();
}

void OknoTutorial::fit() {
    // One unit is added to the preferred size before the upper limits apply. The minimum is
    // applied last, so it wins over them.
    const Vec2 fitting = glm::min(textComponent->preferredSize(maxWidth) + 1.0f, Vec2{maxWidth, maxHeight});
    windowRect->setSize(glm::max(fitting, Vec2{minWidth, minHeight}));
}

void TutorialManager::onEnable() {
    listen(Input::touchStart, [this] {
        JestDotyk = true;
        // A tap stays noted until the next touch begins, whereas a swipe is forgotten when the
        // finger lifts.
        Tapniecie = Swajpowalem = false;
    });
    listen(Input::touchUp, [this] { JestDotyk = Swajpowalem = false; });
    listen(Input::simpleTap, [this] { Tapniecie = true; });
    listen(Input::swipe, [this] { Swajpowalem = true; });
    listen(Actions::TutorailKlocekZabudowany, [this] { KlocekZabudowany = true; });
    // A chest screen switches the ballroom off, which ends the script; without it there is no way out of the room.
    if (ballroomScriptBegun_) start(ballroomScript());
}

void TutorialManager::onStart() {
    if (Tut1) start(buildingScript());
    if (Tut2SalaBalowa) start(ballroomScript());
}

// Both windows draw on this one counter, so the order of calls decides which text each shows: at 1
// the term ends in "1" and the next ends in "2".
std::string TutorialManager::takeNextTerm() { return NameTekstu + std::to_string(KtoryKtok++); }

void TutorialManager::NextKrok() {
    if (oknoTut2) oknoTut2->node().setActive(false);
    const std::string term = takeNextTerm();
    if (!Localisation::hasTerm(term)) logError("NameTekstu+KtoryKtok {} nie ma w pliku lokalizacyjnym", term);
    oknoTut->SetText(translate(term));
}

void TutorialManager::NextKrokOkno2() {
    Node& window = oknoTut2->node();
    window.setActive(true);
    window.setLocalScale(0);  // It pops up as the first window did.
    tweenScale(window, 1, windowSeconds);
    oknoTut2->SetText(translate(takeNextTerm()));
}

void TutorialManager::Pochwala() {
    oknoTut->SetText(translate(Random::pick(std::array{"Brawo1", "Brawo2", "Brawo3"})));
}

Routine TutorialManager::showGuide() {
    SkelAnim->node().setActive(true);
    const float entrance = SkelAnim->play("Idle_Tutorial_On", false);
    co_await seconds(entrance);
    SkelAnim->play("Idle_Tutorial", true);
    oknoTut->node().setActive(true);
    tweenScale(oknoTut->node(), 1, windowSeconds);
}

Routine TutorialManager::hideGuide() {
    for (const Ref<OknoTutorial>& window : {oknoTut, oknoTut2}) {
        if (window && window->node().activeSelf()) tweenScale(window->node(), 0, windowSeconds);
    }
    // The windows shrink while the guide leaves, and go inactive only once its exit animation has
    // run out.
    const float exit = SkelAnim->play("Idle_Tutorial_Off", false);
    co_await seconds(exit);
    SkelAnim->node().setActive(false);
    for (const Ref<OknoTutorial>& window : {oknoTut, oknoTut2}) {
        if (window) window->node().setActive(false);
    }
}

Routine TutorialManager::buildingScript() {
    start(showGuide());
    TutorialBudowanie::instance->StartTutorialBudowania();
    NextKrok();
    co_await seconds(4);
    NextKrokOkno2();  // Beside the first, until the walls are done.
    while (!wallsAreBehind()) co_await seconds(0.5f);
    NextKrok();
    co_await seconds(10);
    start(hideGuide());
}

Routine TutorialManager::ballroomScript() {
    ballroomScriptBegun_ = true;
    // A script that starts again after an interruption begins from its first text.
    KtoryKtok = 1;
    if (tapHint) tapHint->setActive(false);
    start(showGuide());
    co_await nextFrame();
    NextKrok();
    co_await untilTouched();
    NextKrok();
    co_await untilTouched();
    // Lowered only after the second touch, so that an interruption before it makes onEnable start
    // the script again.
    ballroomScriptBegun_ = false;
    DataCr::instance->SaveBool("TutWSali", true);
    start(hideGuide());
    Actions::KoniecTutoriala.raise();
}

Routine TutorialManager::untilTouched() {
    // A touch that ends within this half second does not count, which gives the player time to see
    // the text.
    co_await seconds(0.5f);
    if (tapHint) tapHint->setActive(true);
    do {
        co_await nextFrame();
    } while (!JestDotyk);
    if (tapHint) tapHint->setActive(false);
}

}  // namespace oakhallow
