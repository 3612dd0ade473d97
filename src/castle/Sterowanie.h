#pragma once

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Box;
class Camera;
class EfektNaRozwalanie;
class Klocek;
class StoreItem;

/// The control: moves the current block with the finger, turns it on a tap (Sterowanie.cpp), and places it once it
/// has rested for a second (SterowaniePlacing.cpp).
class Sterowanie : public Component {
public:
    static inline Ref<Sterowanie> instance;

    ContactFilter contactFilterGround;
    ContactFilter contactFilterBoxes;        ///< Placed blocks.
    ContactFilter contactFilterMaskaDachow;  ///< Zones over roofs, in which nothing may be placed.
    ContactFilter BodyToMoveGdyOsadzam;      ///< What a placed block pushes aside.
    Ref<Camera> WorldCamera;
    Ref<EfektNaRozwalanie> EfektNaSpajanie;  ///< Played at a block that is placed.
    float JakCzestoDzwiekSwipe = 0.2f;       ///< Least seconds between two swipe effects.
    float ByloDotykanieT = 0.25f;            ///< Seconds after a contact in which the block does not turn.
    float OsadzanieKlockaDeleyT = 1;         ///< Seconds of rest before it is placed.

    Ref<Klocek> Target;                     ///< The block under control.
    bool jestTarget = false;                ///< There is one.
    StoreItem* StoreItemTargetu = nullptr;  ///< Its item; none for the roof.
    bool OstatniKlocek = false;             ///< It is the roof, which ends the level.
    bool Tutorial = false;                  ///< This level is the building tutorial.
    int KtoryKlocek = 0;                    ///< Blocks taken over in this level.
    bool IsTouching = false;                ///< A finger is on the screen.

    /// Whether a block is under control and still in play.
    bool isSteering() const;

    /// Takes control of a block that has just been made.
    void SterujKlockiem(Ref<Node> Obj, StoreItem* storeItemKocka);
    /// Places the block under control and asks for the next. The tutorial may send it back instead.
    void OsadzKlocek();
    /// The same whatever the tutorial thinks of it.
    void placeAndAskForNext();
    /// Destroys the block under control and lets go.
    void ZakonczSpamowanie();
    /// Prepares for a new level.
    void Resetuj();
    /// Turns the block a quarter turn clockwise, if it can.
    void Rotacja();
    /// Whether the block fits where it is.
    bool CzySieMiesci() const;
    /// Whether the block may settle on the blocks below it. Also counts what forbids placing it.
    bool CzyDaSieOsadzicNaKlockach();
    /// Moves whoever stands under the block to the nearest free cell of that row.
    void WykrywanieWrogowPodKlockiem();

    /// Whether the block shows red because something forbids placing it.
    bool ZrobKlocekCzerwony() const { return _zrobKlocekCzerwonyT; }
    /// Whether it blinks because it touches blocks on which it cannot settle.
    bool ZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku() const { return ZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlockuT; }

private:
    enum class Support { None, Ground, Blocks };

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void StartGame() { Resetuj(); }
    void GameIsOver();
    void Actions_PickUpKlikniety() { PickUpKlikniety = true; }
    void On_TouchStart(const Gesture& gesture);
    void On_TouchDown(const Gesture& gesture);
    void On_TouchUp();
    void On_Swipe(const Gesture& gesture);
    void dragBy(Vec2 way);
    void turnTo(float degrees);
    /// Makes one of the tutorial's first blocks hang in the air after a while.
    Routine WylaczajGrawitacjeKlocku();

    Support probe();
    void freeIfStuck(const Box& box);
    void tipOffCorner();
    bool tutorialRefuses();
    void sendBack();
    void place();

    void SetZrobKlocekCzerwony(bool red);
    void SetZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku(bool blinking);
    /// Blinks the block red while it cannot settle.
    Routine AnimNieMogePostawic();
    void showRefusal(float strength);
    void clearRefusal();

    // The current touch.
    Vec2 StartPOz{0};                                      ///< Where in the world it began.
    Vec2 GesturePoz{0};                                    ///< Where the finger is now.
    Vec2 StartPozTarget{0};                                ///< Where the block was when it began.
    float JakDlugoDotyk = 0;                               ///< How long it has lasted.
    bool BylRuchPalcem = false;                            ///< It is a drag, not a tap.
    bool MoznaPrzesuwacKlocekJuzJest = false;              ///< It began with a block under control.
    bool PickUpKlikniety = false;                          ///< It collected a pick-up.
    bool SpamujNext = false;                               ///< The next block is due when it ends.
    SwipeDirection swipeDirection = SwipeDirection::None;  ///< Of the last swipe that played its effect.
    float LastSwipe = 0;                                   ///< When that was.

    // Settling.
    float ByloDotykanie = 0;                 ///< Seconds until the block may turn again.
    float OsadzanieKlockaDeley = 0;          ///< Rest left on blocks.
    float OsadzanieKlockaDeleyGround = 0;    ///< Rest left on the ground.
    int IleKockowDotykaINieDaSieOsadic = 0;  ///< Boxes that touch blocks in vain, in this step.
    int BlokujKlockaInt = 0;                 ///< Reasons against placing, in this step.
    int stillSteps_ = 0;                     ///< Steps in a row that it neither rose nor fell, with no finger on it.
    bool KocekWAnimacjiTweenNieOsadzaj = false;  ///< The tutorial is sending it back.
    bool _zrobKlocekCzerwonyT = false;
    bool ZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlockuT = false;
    RoutineHandle AnimNieMogePostawicEnum;
};

}  // namespace oakhallow
