#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace oakhallow {

class BehaviourTree;

/// Returns its object to the pool some time after each spawn.
class UsunZPooliPoCzasie : public Component {
public:
    std::string PoolName = "P";
    float TimeToDespawen = 1;    ///< The least lifetime, in game seconds.
    float RandomTime = 0;        ///< The most that chance adds to it.
    float TimeToDespaweTTn = 0;  ///< The lifetime drawn for this spawn.

    /// Returns the object now, if the pool has it out.
    void Usun();

private:
    void onEnable() override;
    Routine expire();
};

/// Switches behaviour trees and objects off when play stops.
class WylaczBehNaKoniecGamePlay : public Component {
public:
    std::vector<Ref<BehaviourTree>> BhDoWyl;  ///< The trees.
    std::vector<Ref<Node>> ObiektyDoWyl;      ///< The objects.

private:
    void onEnable() override;
    void OnFinsih();
};

/// Switches other objects off whenever its own is switched on.
class DisableOnEnable : public Component {
public:
    std::vector<Ref<Node>> ListaDoWylaczenia;  ///< Those objects.

private:
    void onEnable() override;
};

}  // namespace oakhallow
