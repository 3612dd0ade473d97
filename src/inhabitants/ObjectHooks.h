#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Animator;
class Drawable;
class LineRenderer;

/// Draws a sprite in front of higher ones. It follows the sprite for its first frames only.
class SortingOrderByY : public Component {
public:
    Ref<Drawable> spriteRenderer;  ///< Found on its node.
    int sortingOrder = 0;

private:
    void onStart() override;
    Routine settle();
};

/// Keeps a skeleton or a sprite in front of higher ones.
class SortOrderY : public Component {
public:
    Ref<Drawable> Spritess;      ///< Found on its node.
    bool UzywajSpriteR = false;  ///< Sorts `SpriteR` instead.
    Ref<Drawable> SpriteR;

private:
    void onCreate() override;
    void onFrame() override;
};

/// Moves an animator to a random point of its state, so that neighbours do not move in step.
class SetAnimRandom : public Component {
public:
    Ref<Animator> Anim;

private:
    void onEnable() override;
};

/// Plays a state of its node's animator from a random point.
class Random_AnimIdlePlay : public Component {
public:
    Ref<Animator> Anim;  ///< Found on its node.
    std::string AnimName = "Idle";

private:
    void onCreate() override;
    void onEnable() override;
};

/// Plays a state from its start whenever it is switched on.
class RestartAnim : public Component {
public:
    Ref<Animator> Anim;
    std::string AnimName;

    void Restart();

private:
    void onEnable() override { Restart(); }
};

/// Turns its node to a random angle whenever it is switched on.
class OnEnableRandRotEulZ : public Component {
public:
    float Angle1 = 0;
    float Angle2 = 0;

private:
    void onEnable() override { node().setRotation(Random::range(Angle1, Angle2)); }
};

/// Turns its node to a fixed angle whenever it is switched on.
class OnEnableSetEuleZ : public Component {
public:
    float EuleZ = 0;

private:
    void onEnable() override { node().setRotation(EuleZ); }
};

/// Switches other nodes on with its own.
class OnEnableWlacz : public Component {
public:
    std::vector<Ref<Node>> DoWlaczenia;  ///< Those nodes.

private:
    void onEnable() override;
};

/// Shows one of several nodes.
class RandTurnOn : public Component {
public:
    std::vector<Ref<Node>> Dziecki;  ///< The nodes to choose from.
    bool LosujZSeed = false;         ///< Chooses only when asked, not on being switched on.

    /// Chooses now. Seed the generator first for a repeatable choice.
    void SetRandomFromSeed();

private:
    void onEnable() override;
};

/// Spins its node.
class Rotacja : public Component {
public:
    float Speed = 0;  ///< Degrees a second.

private:
    void onFrame() override { node().setLocalRotation(node().localRotation() + Speed * Time::delta()); }
};

/// Moves its node at a steady pace.
class MoveTowords : public Component {
public:
    Vec2 Kierunek{0, -1};  ///< The direction, in the world.
    float Speed = 1;

private:
    void onFrame() override { node().setPosition(node().position() + Kierunek * Speed * Time::delta()); }
};

/// Lets animation events switch nodes on and off.
class FromAnimTurnOnObj : public Component {
public:
    std::vector<Ref<Node>> Objects;

    void TurnOn();
    void TurnOff();
};

/// Keeps a line stretched between two nodes.
class LineRenderTwoObject : public Component {
public:
    Ref<LineRenderer> Line;
    Ref<Node> StartPoint;
    Ref<Node> EndPoint;

private:
    void onFrame() override;
};

}  // namespace oakhallow
