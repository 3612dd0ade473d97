#pragma once

#include "behaviour/TreeVariables.h"
#include "platform/scene/Scene.h"

/// The pinned ladder, and those who plant and climb it.
namespace oakhallow {

class Body;
class Collider;
class SpriteRenderer;
class TileInfo;

/// A ladder that unfolds along its x axis and hangs on the box under its top. It breaks when that box goes.
class Drabina : public Component {
public:
    Ref<TileInfo> PrzypietaGora;  ///< The cell that it hangs on.
    Ref<Node> NodeGora;           ///< Its top end.
    Ref<Node> NodeDol;            ///< Its bottom end.
    Vec2 PozGoraPivot{0};         ///< Where the top comes to rest.
    Vec2 PozDolPivot{0};          ///< Where the foot stands.
    Ref<Node> T1, T2;             ///< A top and a foot for pinning it by hand.
    Ref<Collider> Kol;            ///< What climbers see; off while it unfolds.
    Event<> OnRozwalonaDrab;      ///< It breaks.
    Event<> extending;            ///< Its top end has moved.

    /// Whether there is a solid box to hang on under this top point.
    static bool canHook(Vec2 top);

    /// Stands the ladder on `foot`, hooks it under `top` and unfolds it.
    void PrzypnijDrabine(Vec2 top, Vec2 foot);
    /// Pins it between `T1` and `T2`.
    void RobDraince();
    /// Breaks the ladder and drops its climbers.
    void OnRozwalony();

private:
    void onDespawn() override;
    /// Unfolds it.
    void AnimDrabine();
    void letGo();

    Tween TweenP1, TweenP2, TweenP3;
};

/// The part of a ladder that climbers see and ride along.
class DrabinaWinda : public Component {
public:
    Ref<Drabina> drabina;

    /// Whether one may climb.
    bool CzyMoznaWchodzic() const { return true; }
};

/// Stretches a ladder's tiled sprite from its bottom end to its top end.
class RozwijajDrabine : public Component {
public:
    Ref<Node> Gora;  ///< The top end.
    Ref<Node> Dol;   ///< The bottom end.
    Ref<SpriteRenderer> SpritR;
    float FloatTOAnim = 0;  ///< The sprite's height.

    /// Lets the sprite grow to the ends' present distance.
    void Rozwijaj();

private:
    void onEnable() override;

    Tween growing_;
};

/// Makes a unit look out for a pinned ladder ahead, and climb it.
class CzyWidzeDrabine : public Component {
public:
    float Speed = 1;                    ///< Units a second along the ladder.
    Ref<DrabinaWinda> DrabinaWindaSkr;  ///< What it is climbing.
    Ref<Body> rb;
    Ref<Collider> Kol;
    Ref<BehaviourTree> bt;
    LayerMask WarstawDrabiny{};       ///< The layers of ladders.
    Ref<Node> PivotWykrywaczDrabiny;  ///< It looks along this one's x axis.
    bool JestemNaDrabinie = false;    ///< It is on a ladder.

    /// Steps off the ladder, if it is on one.
    void OdczepOdDrabiny();

private:
    void onEnable() override;
    void onDisable() override { OdczepOdDrabiny(); }
    Routine lookOut();
    Ref<DrabinaWinda> ladderAhead() const;
    void mount(Ref<DrabinaWinda> lift);
    Routine climb();
    void setRiding(bool riding);

    RoutineHandle climbing_;
};

/// The task that plants a pinned ladder between two points. It fails where the ladder could not hook.
struct CreateDrabina {
    Shared<Vec2> DraniaPozDol = vars::DraniaPozDol;    ///< The foot.
    Shared<Vec2> DraniaPozGora = vars::DraniaPozGora;  ///< The top.

    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
