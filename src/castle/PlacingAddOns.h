#pragma once

// Add-ons that act when their block is placed.

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class BehaviourTree;
class EfektNaRozwalanie;
class Klocek;

/// Builds a column of single boxes from its own position until it meets the ground or the castle.
class OnOsadzonyBudujWDol : public Component {
public:
    Ref<Node> KloceOne;          ///< The template of a block of one box.
    Ref<Klocek> KlocekSkrMatka;  ///< The block that carries it and lends its materials.
    Vec2 Kierunek{0, -1};        ///< The way to build, in cells.

private:
    void onEnable() override;
    Routine BudujWDol();
    void buildAt(Vec2 key);
};

/// Switches objects on or off.
class PlacingSwitch : public Component {
public:
    std::vector<Ref<Node>> ObiektyDoWylaczenia;  ///< The objects.
    Ref<Klocek> KlocekSkr;                       ///< Found at creation.

protected:
    explicit PlacingSwitch(bool on) : on_(on) {}

private:
    void onCreate() override;
    void onEnable() override;
    void flip();

    bool on_;
};

/// Switches them on.
class OnOsadzonyWlacz : public PlacingSwitch {
public:
    OnOsadzonyWlacz() : PlacingSwitch(true) {}
};

/// Switches them off.
class OnOsadzonyWylacz : public PlacingSwitch {
public:
    OnOsadzonyWylacz() : PlacingSwitch(false) {}
};

/// Switches on those objects that stand in a free cell.
class OnOsadzonyWlaczJesliTamNicNieMa : public Component {
public:
    std::vector<Ref<Node>> ObiektyDoWylaczenia;  ///< The objects.
    Ref<Klocek> KlocekSkr;

private:
    void onEnable() override;
    void switchOnWhereFree();
};

/// Starts behaviour trees.
class OnOsadzonyWlaczBH : public Component {
public:
    Ref<Klocek> KlocekSkr;
    std::vector<Ref<BehaviourTree>> Bh;

private:
    void onEnable() override;
};

/// Keeps colliders off until then.
class OnOsadzonyWlaczKolidery : public Component {
public:
    Ref<Klocek> KlocekSkr;
    std::vector<Ref<Collider>> Kol;

private:
    void onEnable() override;
};

/// Spawns an object from the pool "P" at its own position, once.
class SpamujOnOsadzonyKlocek : public Component {
public:
    Ref<Klocek> KloceSkr;
    Ref<Node> ObiektToSpam;  ///< The template.
    Ref<EfektNaRozwalanie> EfektNaSpam;
    bool WylaczMnie = true;     ///< Switch its own object off afterwards.
    bool Zespawnowany = false;  ///< It has spawned.

private:
    void onEnable() override;
    void spawn();
};

}  // namespace oakhallow
