#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class CameraRig;
class MeshRenderer;

/// Builds the sky: a four-colour gradient that a camera of its own draws behind the main one.
class GradientCreate : public Component {
public:
    Ref<Node> PrefNiebo;  ///< A template to show instead of the gradient.
    Ref<MeshRenderer> mesh;
    Color topColor{0, 0, 0, 1};                        ///< Top left.
    Color top2Color{0, 0, 1, 1};                       ///< Top right.
    Color top3Color{1, 0.92156863f, 0.015686275f, 1};  ///< Bottom left.
    Color bottomColor{1, 1, 1, 1};                     ///< Bottom right.
    int gradientLayer = 0;                             ///< The layer that only the sky's camera draws.

private:
    void onCreate() override;
};

/// A background set: the templates of the pieces of three landscape planes and three cloud planes, nearest first.
struct ZestawTlo {
    std::vector<Ref<Node>> Plan1, Plan2, Plan3, PlanChmury1, PlanChmury2, PlanChmury3;

    /// The six lists in that order.
    std::array<std::vector<Ref<Node>>, 6> ListaRzeczy() const {
        return {Plan1, Plan2, Plan3, PlanChmury1, PlanChmury2, PlanChmury3};
    }
};

/// A piece of a strip.
class Part : public Component {
public:
    Ref<Node> Koniec;  ///< Its right end, where the next piece starts.
};

/// One plane of the background: a strip of pieces that is the same whenever a stage is played, and may drift.
class Plan : public Component {
public:
    std::vector<Ref<Node>> Prefs;        ///< The templates that it draws from.
    std::vector<Ref<Part>> Zespamowane;  ///< The pieces, left to right.
    float StartOffset = 0;               ///< How far the strip reaches past each edge of the screen.
    Vec2 StartPoz{0, 0};                 ///< Where the next piece of a new strip starts.
    float MoveSpeed = 0;                 ///< World units a second, to the right.
    std::string PoolName = "Tlo";

    /// Builds the strip of plane `Index` for a stage.
    void SpamujTlo(int Level, int Index);

    /// Destroys the pieces.
    void UsunZespamowane();

private:
    Ref<Part> spawnPiece(Vec2 position);
    Routine drift();
    Routine refill();
};

/// Builds all planes of the background when a level starts.
class Tlo : public Component {
public:
    const ZestawTlo* WybranyeTlo = nullptr;  ///< The set in use.
    std::vector<const ZestawTlo*> sets;      ///< If there are any, the stages take them in turn.
    std::vector<Ref<Plan>> plans;            ///< In the order of a set's lists.

    void Inicjalize(int Level);

private:
    void onEnable() override;
    void onStart() override;
    void buildForStage();
};

/// Follows the camera sideways by a share of its movement, which makes the node look far away.
class Parallax : public Component {
public:
    float ParallaxEffect = 0;

private:
    void onStart() override;
    void onLateFrame() override;

    Ref<CameraRig> Cam;
    float StartPos = 0;
};

}  // namespace oakhallow
