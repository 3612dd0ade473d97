#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "shared/Layers.h"

namespace oakhallow {

class AudioEvent_;
class Body;
class Box;
class EfektNaRozwalanie;

/// A block: a rigid shape of boxes that the player steers and lets settle into the castle.
class Klocek : public Component {
public:
    Color MyKolorDymStart;                      ///< Of the smoke at each box on landing.
    bool RownajNaStart = false;                 ///< Snap to the grid on starting.
    bool StartNaScenie = false;                 ///< Scenery: it places itself, quietly, a frame after it starts.
    bool NieSprawdzajCzyPoleZamkniete = false;  ///< Placing it starts no search for closed rooms.
    Vec2 PozNaGridzie{0};                       ///< The key of its pivot after the last snap.
    std::vector<Ref<Box>> Boxes;                ///< Destroyed boxes stay as empty entries.
    /// How far the outermost box centres lie from the pivot.
    float KrawedzieRight = 0, KrawedzieLeft = 0, KrawedzieTop = 0, KrawedzieBottom = 0;
    Ref<Body> Rig;
    int LayerWhenSterowany = Layer::Steered;   ///< Its layer under the player's control.
    int MyLayer = Layer::Block;                ///< Its layer once placed.
    AudioEvent_* SoundOsadzony = nullptr;      ///< The landing sound.
    bool JestemTlem = false;                   ///< It is an interior back wall.
    bool NieObracaj = false;                   ///< It cannot be turned.
    bool UsunGdyOsadzony = false;              ///< Placing destroys it instead of adding it to the castle.
    bool ZmienGrawitacjeOnFirstTouch = false;  ///< Each lift of the finger gives it `NewGravityScale`.
    float NewGravityScale = 1;
    bool EventNaPierwszyTouchUp = false;           ///< Each lift of the finger raises `Actions::OnFirstUp`.
    bool NieWykrywajWrogowNaOsadzenie = false;     ///< Placing it pushes nobody aside.
    Tween TweenForMovingKlocek;                    ///< The slide of a whole-moving block.
    Ref<EfektNaRozwalanie> EfektNaOSadzenieSkr;    ///< The landing effect.
    Ref<EfektNaRozwalanie> EfektNaSwajpowanieSkr;  ///< Played on a quick swipe.
    bool JuzJestemOsadzony = false;                ///< It has been placed.
    bool NieOsadzalny = false;                     ///< It never settles.

    Event<> OnKlocekOsadzony;  ///< It is being placed; its boxes hold no cells yet.
    Event<> OdibjajKlocka;     ///< It was tapped, and is about to try a turn.
    Event<> Obracanie;         ///< A tap has turned it.

    /// The boxes that have not been destroyed.
    std::vector<Ref<Box>> livingBoxes() const;

    /// Makes the block part of the castle.
    void Osadz();
    /// The player takes control of it.
    void KlocekZaczynaBycSterowany();
    /// Snaps its pivot to the cell that it is in.
    void WyrownajDoGrida();
    /// Measures the four extents.
    void CheckKrawedzie();
    static float RoundToNearestHalfSafer(float value);
    /// Whether every box is over a cell of the grid.
    bool CzyWszystkieMojeBoxySaNaGridzie() const;
    /// Lets the whole block fall as one loose group.
    void RozwalJakoGrupeRig();
    /// Destroys the block. One under control is placed first, so that the next one comes.
    void ZniszczKlocek();

private:
    void onCreate() override;
    void onStart() override;
    Routine settleIn();
    void setLayer(int layer);
    void takeCells();
    /// Starts the search for closed rooms from the cells around its boxes.
    void SprawdzamCzyZamknalemPole() const;
    /// Plays the landing's effect, sound, smoke and flash.
    void EfektNaOSadzenie() const;
};

/// Flashes a box in the warm yellow of a landing.
void flashOnLanding(const Box& box);

}  // namespace oakhallow
