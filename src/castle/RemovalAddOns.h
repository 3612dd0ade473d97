#pragma once

// Add-ons that remove what stands on a block when its box breaks, falls or is built over.

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Box;
class EfektNaRozwalanie;
class Klocek;
class Rycerz;
class TileInfo;

/// Plays effects and kills units when a watched box is removed.
class NaRozwalenieBoxa : public Component {
public:
    bool NaRotSzukajBoxa = false;  ///< After each turn, watch the box that is now the nearest.
    Ref<Klocek> KlocekSkr;
    bool NaAwakeSzukajBoxa = false;  ///< At creation, find the block and watch its nearest box.
    std::vector<Ref<Box>> boxes;     ///< The watched boxes.
    bool Rozwalny = false;           ///< One of them has gone.
    std::vector<Ref<EfektNaRozwalanie>> EfektyNaR;
    std::vector<Ref<Rycerz>> Rycerze;  ///< The units.

    /// Makes `boxes` the block's nearest box alone.
    void FindNajblizszyBox();

private:
    void onCreate() override;
    void onEnable() override;
    void watch();
    void watchNearest();
    void boxRemoved();
};

/// What the two add-ons share that go when a cell is built over.
class RemovedWhenCovered : public Component {
public:
    bool JesliWewnetrzneTloToTezUsun = false;  ///< A back wall in that cell counts too.
    std::vector<Ref<EfektNaRozwalanie>> EfektNaRozwalanieSkr;
    bool UsunTezRycerza = false;         ///< Its units go with it.
    std::vector<Ref<Rycerz>> RycerzSkr;  ///< Those units.
    bool Usuniety = false;               ///< It has gone.

protected:
    /// If the cell is built over, plays the effects, removes the units and answers true.
    bool removeIfCovered(Ref<TileInfo> cell);
};

/// Once its block is placed, destroys its object when a neighbouring cell of its box is built over.
class UsunJesliKlocekOsadzony : public RemovedWhenCovered {
public:
    Ref<Box> MojBox;
    Vec2 KierunekToCheck{0};  ///< From the box to that cell, in cells.
    bool Osadzony = false;    ///< Its block has been placed.

private:
    void onEnable() override;
    void check();
};

/// Switches its object off when the cell that it stands in is built over.
class UsunMnieJesliKtosOsadzilTu : public RemovedWhenCovered {
    void onEnable() override;
    void check();
};

/// Kills a unit when the box that it stands on breaks away from the castle.
class UsunRycNaOdczepeniBoxOdZamku : public Component {
public:
    Ref<Box> BoxSkr;
    Ref<Rycerz> RycerzSkr;

private:
    void onEnable() override;
};

/// Breaks a falling box when it strikes the ground or the castle. What it touches as it comes loose, such as the
/// corner of a castle box diagonally below, is not a landing; but once its group comes to rest, on whatever holds it,
/// the box breaks all the same, so that no rubble stays behind.
class RozwWhenTouchGround : public Component {
    void onEnable() override;
    void onContactBegin(const Contact& contact) override;
    void onPhysicsStep() override;
    void breakUp();

    std::vector<Ref<Collider>> touchedWhenLoosened_;
    float restingSeconds_ = 0;  ///< How long its group has hardly moved.
};

}  // namespace oakhallow
