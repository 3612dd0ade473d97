#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Animator;
class Box;
class EfektNaRozwalanie;
class MySetColor;
class Rycerz;

/// Wakes a frozen figure when a room closes around its block. Only the first such block in a room wakes.
class AktywujGdyZamkniety : public Component {
public:
    std::vector<Ref<Box>> boxy;                     ///< One of these must lie in the room.
    bool Aktywowany = false;                        ///< It has woken.
    Event<> GdyZamknietyAkwator;                    ///< Raised once, on waking.
    Ref<MySetColor> MySetkKolorPostaciZamroznonej;  ///< On the frozen figure; optional.
    Ref<Animator> AnimacjaPostaci;                  ///< The frozen figure's; optional.

    /// A room has closed over these cells.
    void NaZamkniecieListaClosedShape(const std::vector<Vec2>& ListaClosedShape, int GrupaPokoju);
    /// Claims the room and wakes, unless the room is already claimed.
    void AktywujF(int GrupaPokoju);
    /// Removes the frozen figure for good.
    void KasujF();

private:
    void onEnable() override;
    /// Greys and stills the figure, once its colour control is ready.
    Routine PochWile();
    void hideFigure();
};

/// Spawns the live object when a frozen figure wakes.
class SpawnNaAktywacje : public Component {
public:
    Ref<AktywujGdyZamkniety> aktywujGdyZamkniety;  ///< Whose waking.
    Ref<Node> ObiektToSpam;                        ///< The template.
    Ref<EfektNaRozwalanie> EfektNaSpam;            ///< Optional.

    /// Plays the effect and spawns the object here.
    void Aktywuj();

private:
    void onEnable() override;
};

/// Plays effects when a frozen figure wakes.
class EfektNaAktywacje : public Component {
public:
    Ref<AktywujGdyZamkniety> aktywujGdyZamkniety;           ///< Whose waking.
    std::vector<Ref<EfektNaRozwalanie>> efektyNaAktywacje;  ///< The effects.

    /// Switches its node on and plays them here.
    void Aktywuj();

private:
    void onEnable() override;
};

/// A decoration that breaks as soon as one of its boxes is removed or moves.
class WnetrzeOzdobaRozwalalne : public Component {
public:
    std::vector<Ref<Box>> boxes;
    bool Rozwalny = false;                          ///< It has broken.
    std::vector<Ref<EfektNaRozwalanie>> EfektyNaR;  ///< Played when it breaks.
    std::vector<Ref<Rycerz>> Rycerze;               ///< Units that die with it.

    void OnBoxDestroyed() { Rozwal(); }
    void OnBoxMoved() { Rozwal(); }
    /// Breaks it.
    void Rozwal();

private:
    void onEnable() override;
};

}  // namespace oakhallow
