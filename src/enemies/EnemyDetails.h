#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

/// One kind of enemy, with its numbers in the first world.
class EnemyDetails {
public:
    enum class NameEnum {
        Lucznik,     ///< Archer.
        Rycerz,      ///< Knight.
        RycBig,      ///< Big knight.
        Smok2,       ///< Dragon, second kind.
        Smok1,       ///< Dragon, first kind.
        Machina1,    ///< War machine.
        RycerzMini,  ///< Small knight.
        Wlucznik,    ///< Spearman.
        Armata1,     ///< Cannon.
        Katapulta1,  ///< Catapult.
        RycBig2,     ///< Big knight, second kind.
        RycBig3,     ///< Big knight, third kind.
        Drabiniarz,  ///< Ladder carrier.
    };
    static constexpr int kindCount = 13;

    enum class EnemyType {
        Piechota = 1,  ///< Walks in from a side.
        Latajacy = 2,  ///< Flies in at half the screen's height.
    };

    NameEnum Name{};
    EnemyType Rodzaj = EnemyType::Piechota;
    Ref<Node> Prefab;
    int Life = 1;
    int LifeDlaTrudnosci = 1;        ///< What one unit costs of a wave's budget.
    int MaxLiczbaWFali = 10000;      ///< The most units in one group.
    int MaxLiczbaNaPierwszyRaz = 1;  ///< The most in a level that brings a new kind.
    int Damage = 0;
    float PrzerwaMiedzySpamowaniem = 1;  ///< Seconds between two units of a group.
    Ref<Node> Ikonka;                    ///< Its icon in the enemy preview.
};

/// The kind's name as it is spelt in the enumeration.
const char* toString(EnemyDetails::NameEnum name);

/// The roster of all enemy kinds.
class BiliotekaWrogow {
public:
    std::vector<EnemyDetails*> AllEnemys;  ///< In the order in which the kinds join the attack.
    OrderedMap<EnemyDetails::NameEnum, EnemyDetails*> EnemyDictionary;

    /// Rebuilds the dictionary from the list.
    void Inicialize();
};

}  // namespace oakhallow
