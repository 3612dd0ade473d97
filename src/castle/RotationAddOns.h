#pragma once

// Add-ons that turn, mirror or swap parts of the steered block when it is tapped.

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class Klocek;

/// Turns its object a quarter turn with every turn of the steered block, until its own block is placed.
class OnRotacjaObracaj : public Component {
public:
    Ref<Klocek> KloceSkr;  ///< Found at creation.
    int IndexObrotow = 0;  ///< Quarter turns, 0 to 3.
    bool Stop = false;     ///< Its block has been placed.

private:
    void onCreate() override;
    void onEnable() override;
    void turn();
};

/// Keeps its object upright while its block turns.
class RotOnObracanie : public Component {
public:
    Ref<Klocek> KloceSkr;  ///< Found at creation.

private:
    void onCreate() override;
    void onEnable() override;
    void standUpright();
};

/// Moves an object to the next of four anchors at each turn.
class UstaiwajObiektNaObracanie : public Component {
public:
    Ref<Klocek> KlocekSkr;
    int IndexOBracania = 0;             ///< The current anchor.
    std::vector<Ref<Node>> Ustawienia;  ///< The anchors.
    Ref<Node> ObiektDoUstawienia;       ///< The object.

private:
    void onEnable() override;
    void moveToNextAnchor();
};

/// Points an object in the next direction of a list at each tap.
class OdbijanieNaRotacje2 : public Component {
public:
    enum class Kierunki { right, left, up, down };

    Ref<Klocek> KlocekSkr;      ///< Found at creation.
    Ref<Node> OdbijajObietkNa;  ///< The object.
    std::vector<Kierunki> JakieKierunki{Kierunki::right, Kierunki::right, Kierunki::left, Kierunki::left};
    int IndexObracania = 0;  ///< The current direction.

private:
    void onCreate() override;
    void onEnable() override;
    void pointNextWay();
};

/// Mirrors an object at each tap.
class OdbiajObiektNaRotacjaKlocka : public Component {
public:
    Ref<Klocek> KlocekSkr;      ///< Found at creation.
    Ref<Node> OdbijajObietkNa;  ///< The object.
    AudioEvent_* AudioNaOdbijanie = nullptr;
    bool NieObracaj = false;  ///< Mirror it by its scale instead of turning it about the vertical axis.

private:
    void onCreate() override;
    void onEnable() override;
    void mirror();
};

/// Swaps two objects at each tap.
class NaRotacjeKlockaSwitchOnAndOff : public Component {
public:
    Ref<Klocek> KlocekSkr;  ///< Found at creation.
    Ref<Node> Obiekt1DoWlaczenia, Obiekt2DoWlaczenia;

private:
    void onCreate() override;
    void onEnable() override;
    void swap();
};

}  // namespace oakhallow
