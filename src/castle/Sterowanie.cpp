// Taking control of a block, and what the finger does to it.

#include "castle/Sterowanie.h"

#include "audio/AudioEvent_.h"
#include "audio/Vibrator.h"
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/SpamerKlockow.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "effects/EfektWTleNaKrawedziachSwiata.h"
#include "flow/GameMenager.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

// The camera rig rests while a finger is down. Drags are measured between world points, so a
// camera that moved meanwhile would shift the block under a finger that lies still.
void setCameraFollowing(bool following) {
    if (const Ref<CameraRig> rig = helper().ProCam()) rig->setEnabled(following);
}

void ripple(Vec2 position) {
    if (EfektWTleNaKrawedziachSwiata::instance) EfektWTleNaKrawedziachSwiata::instance->RobAnimacje(position);
}

/// The stretch of x within which a block's pivot keeps all its boxes on the site.
std::pair<float, float> reachOf(const Klocek& block) {
    constexpr float rightMargin = 0.4f;
    const World& world = *World::instance;
    // The edges are distances from the pivot. On a site from 0 to 10, a block with 1 to its left
    // and 2 to its right may have its pivot from 1 to 7.6.
    return {world.StartPoz->position().x + block.KrawedzieLeft,
            world.EndPoz->position().x - block.KrawedzieRight - rightMargin};
}

/// Above the grid every turn fits, also one that swings boxes past the site's edge, where placing would lose them.
void bringOverSite(Klocek& block) {
    const auto [left, right] = reachOf(block);
    const Vec2 position = block.node().position();
    if (!block.CzyWszystkieMojeBoxySaNaGridzie())
        block.node().setPosition({std::clamp(position.x, left, right), position.y});
}

}  // namespace

void Sterowanie::onCreate() { instance = this; }

void Sterowanie::onEnable() {
    listen(Input::touchStart, &Sterowanie::On_TouchStart);
    listen(Input::touchDown, &Sterowanie::On_TouchDown);
    listen(Input::touchUp, &Sterowanie::On_TouchUp);
    listen(Input::swipe, &Sterowanie::On_Swipe);
    listen(Actions::PickUpKlikniety, &Sterowanie::Actions_PickUpKlikniety);
    listen(Actions::GameOver, &Sterowanie::GameIsOver);
    listen(Actions::StartGame, &Sterowanie::StartGame);
}

void Sterowanie::onFrame() {
    // Both rest timers run down here whatever the block does; onPhysicsStep refills the one whose
    // support is missing, so only unbroken rest lets a timer run out.
    for (float* timer : {&ByloDotykanie, &OsadzanieKlockaDeley, &OsadzanieKlockaDeleyGround}) {
        if (!Time::runOut(*timer)) *timer -= Time::delta();
    }
}

// GameIsOver only deactivates the node and leaves jestTarget set, so the flag alone does not tell
// whether the block is still in play.
bool Sterowanie::isSteering() const { return jestTarget && Target && Target->node().isActive(); }

void Sterowanie::Resetuj() {
    KtoryKlocek = 0;
    Tutorial = playerData().Stage == 1 && playerData().PoziomTrudnosci == 1;
    OstatniKlocek = false;
    SpamujNext = false;
}

void Sterowanie::GameIsOver() {
    if (Target) Target->node().setActive(false);
}

void Sterowanie::ZakonczSpamowanie() {
    if (Target) destroy(Target->node());
    Target = {};
    jestTarget = false;
    PickUpKlikniety = false;
}

void Sterowanie::SterujKlockiem(Ref<Node> Obj, StoreItem* storeItemKocka) {
    constexpr float steeredBoxSize = 0.42f;
    constexpr int hangingTutorialBlocks = 4;
    KocekWAnimacjiTweenNieOsadzaj = false;
    Vibrator::Vibrate(HapticPreset::SoftImpact);
    StoreItemTargetu = storeItemKocka;
    ++helper().IleKlockowZespamowanych;

    Target = Obj->get<Klocek>();
    Target->KlocekZaczynaBycSterowany();
    // A little smaller than a cell, so that the block slips into a gap of its own width.
    for (const Ref<Box>& box : Target->livingBoxes()) box->boxCollider2D->box(Vec2{steeredBoxSize});
    jestTarget = true;
    OsadzanieKlockaDeley = OsadzanieKlockaDeleyGround = OsadzanieKlockaDeleyT;
    // A touch may still be going on when the block arrives. Starting the drag afresh from the last
    // finger position keeps the block from jumping: with the finger at x 3 and the block at 5,
    // moving to 4 takes the block to 6.
    StartPOz = GesturePoz;
    StartPozTarget = Obj->position();
    if (++KtoryKlocek <= hangingTutorialBlocks && Tutorial) start(WylaczajGrawitacjeKlocku());
}

Routine Sterowanie::WylaczajGrawitacjeKlocku() {
    co_await seconds(4);
    if (isSteering()) Target->Rig->gravityScale = 0;
}

void Sterowanie::On_TouchStart(const Gesture& gesture) {
    if (gesture.finger != 0) return;
    BylRuchPalcem = false;
    JakDlugoDotyk = 0;
    StartPOz = GesturePoz = WorldCamera->screenToWorld(gesture.position);
    setCameraFollowing(false);
    MoznaPrzesuwacKlocekJuzJest = isSteering();
    if (isSteering()) StartPozTarget = Target->Rig->position();
}

void Sterowanie::On_TouchDown(const Gesture& gesture) {
    constexpr float tapReach = 0.1f;
    constexpr float tapSeconds = 0.8f;
    // Set before the tests, so that any finger, even with no block to move, holds back placing and
    // the request for the next block.
    IsTouching = true;
    if (!isSteering() || !MoznaPrzesuwacKlocekJuzJest || gesture.finger != 0) return;
    GesturePoz = WorldCamera->screenToWorld(gesture.position);
    JakDlugoDotyk += Time::delta();
    const Vec2 way = GesturePoz - StartPOz;
    // Once a drag, the touch stays one, even if the finger returns to where it began. A tap has to
    // stay within 0.1 units and end within 0.8 seconds.
    if (glm::length(way) > tapReach || Time::exceeded(JakDlugoDotyk, tapSeconds)) BylRuchPalcem = true;
    dragBy(way);
}

void Sterowanie::dragBy(Vec2 way) {
    constexpr float headroom = 0.5f;
    constexpr float rippleFromSide = 0.5f;
    constexpr float rippleFromTop = 1;
    constexpr float tutorialGravity = 0.1f;

    const float ceiling = SpamerKlockow::instance->node().position().y + headroom;
    // The way is counted from the start of the touch and not from the last frame, so clamping
    // loses nothing when the finger comes back. With the spawner at y 6, the height is held
    // between -6.5 and 6.5.
    const Vec2 wanted{StartPozTarget.x + way.x, std::clamp(StartPozTarget.y + way.y, -ceiling, ceiling)};
    if (wanted.y == ceiling && GameMenager::instance->Tutorial) Target->Rig->gravityScale = tutorialGravity;

    const float top = World::instance->EndPoz->position().y;
    const auto [left, right] = reachOf(*Target);
    if (wanted.x < left + rippleFromSide || wanted.x > right - rippleFromSide || wanted.y > top - rippleFromTop) {
        ripple(wanted);
    }
    Target->Rig->movePosition({std::clamp(wanted.x, left, right), wanted.y});
}

void Sterowanie::On_TouchUp() {
    setCameraFollowing(true);
    IsTouching = false;
    // The flag is cleared even if a block has been handed out meanwhile, in which case the
    // postponed request is dropped.
    if (std::exchange(SpamujNext, false) && !isSteering()) Actions::SpamujKlocek.raise();
    if (!isSteering()) return;

    const Ref<Klocek> released = Target;
    if (!std::exchange(PickUpKlikniety, false)) {
        if (released->ZmienGrawitacjeOnFirstTouch) released->Rig->gravityScale = released->NewGravityScale;
        if (released->EventNaPierwszyTouchUp) Actions::OnFirstUp.raise(released);
    }
    if (!BylRuchPalcem) Rotacja();
}

void Sterowanie::On_Swipe(const Gesture& gesture) {
    constexpr float quickSwipePixels = 100;
    // A direction that has played its effect stays silent until another one has played, in later
    // touches too.
    if (!isSteering() || gesture.swipe == swipeDirection || gesture.swipe == SwipeDirection::Other) return;
    if (glm::length(gesture.delta) <= quickSwipePixels || Time::now() - LastSwipe <= JakCzestoDzwiekSwipe) return;
    swipeDirection = gesture.swipe;
    playEffect(Target->EfektNaSwajpowanieSkr, Target->node().position());
    LastSwipe = Time::now();
}

void Sterowanie::Rotacja() {
    if (!isSteering()) return;
    Target->OdibjajKlocka.raise();
    if (Target->NieObracaj) return;
    if (!Time::runOut(ByloDotykanie)) {
        helper().Ui_Error->Play(1, 1);
        return;
    }

    const float before = Target->node().localRotation();
    // CzySieMiesci reads the boxes where they stand, so the turn is made first and taken back if
    // they do not fit.
    turnTo(before - 90);
    if (CzySieMiesci()) {
        bringOverSite(*Target);
        Actions::ObrcamKlocek.raise();
        helper().Whip->Play(1, 1);
        Target->Obracanie.raise();
    } else {
        ripple(Target->node().position());
        helper().Ui_Error->Play(1, 1);
        turnTo(before);
    }
}

void Sterowanie::turnTo(float degrees) {
    Target->node().setLocalRotation(deltaAngle(0, degrees));
    // A turn swaps width and height, and reachOf relies on the edges, so they are measured again
    // after each change of angle.
    Target->CheckKrawedzie();
}

bool Sterowanie::CzySieMiesci() const {
    const World& world = *World::instance;
    // Above the top row only the pivot's height counts and no cell is looked at. From the top row
    // down, a box without a cell fails the test, so there a turn past the site's edge is undone.
    if (Target->node().position().y > world.gridList.back().front()->PozNaGridzie.y) return true;
    return std::ranges::all_of(Target->livingBoxes(), [&](const Ref<Box>& box) {
        const Ref<TileInfo> cell = world.cellAt(box->node().position());
        return cell && !cell->zajety && !cell->RealGround;
    });
}

}  // namespace oakhallow
