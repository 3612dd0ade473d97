#pragma once

#include "platform/ai/BehaviourTree.h"
#include "platform/core/Math.h"

/// The variables that the units' trees share with their tasks and components: `tree[vars::Kierunek] = -1`.
namespace oakhallow::vars {

inline constexpr Variable<int> Kierunek{"Kierunek"};                   ///< Facing: -1 left, +1 right.
inline constexpr Variable<int> StartKierunek{"StartKierunek"};         ///< The facing that the unit entered with.
inline constexpr Variable<Ref<Node>> Kontener{"Kontener"};             ///< The child that turns with the facing.
inline constexpr Variable<Ref<Node>> Figura{"Figura"};                 ///< The node that carries the animator.
inline constexpr Variable<Ref<Node>> Target{"Target"};                 ///< What the unit is after.
inline constexpr Variable<Ref<Node>> Oko{"Oko"};                       ///< Where its lines of sight start.
inline constexpr Variable<float> JakDalekoWidzi{"JakDalekoWidzi"};     ///< How far it sees.
inline constexpr Variable<float> WalkSpeed{"WalkSpeed"};               ///< Units a second.
inline constexpr Variable<float> RunSpeed{"RunSpeed"};                 ///< Units a second.
inline constexpr Variable<Vec2> StartPoz{"StartPoz"};                  ///< The post that it patrols around.
inline constexpr Variable<bool> NaDrabinie{"NaDrabinie"};              ///< It is on a ladder.
inline constexpr Variable<bool> NioseDrabine{"NioseDrabine"};          ///< It carries a ladder.
inline constexpr Variable<bool> NaDrabinieAtakuj{"NaDrabinieAtakuj"};  ///< It faces a box at the top of a ladder.
inline constexpr Variable<Vec2> DraniaPozDol{"DraniaPozDol"};          ///< The foot of the ladder that it needs.
inline constexpr Variable<Vec2> DraniaPozGora{"DraniaPozGora"};        ///< The top of that ladder.
inline constexpr Variable<bool> AktwujArmie{"AktwujArmie"};            ///< The vehicle has let its soldiers out.

}  // namespace oakhallow::vars
