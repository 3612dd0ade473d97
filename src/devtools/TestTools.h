#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Body;
class Camera;
class Ikonka;
class Seeker;

/// Spawns a template from the gameplay pool every four seconds.
class TesterSpamowania : public Component {
public:
    Ref<Node> Prefab;
    int Ile = 1;  ///< How many are left to spawn.

private:
    void onStart() override { start(spawnAll()); }
    Routine spawnAll();
};

/// Fires one ballistic test shot at a target.
class Canon : public Component {
public:
    Ref<Node> cannonballPrefab;  ///< Its body receives the shot.
    Ref<Node> targetPosition;
    float gravity = -9.81f;
    float ballMass = 1;
    float frictionCoefficient = 0.01f;
    Ref<Body> rb;
    float angle = 0;

    float CalculateLaunchForce() const;
    float CalculateAngle() const;
    /// A shot that the formulas give no finite number for is skipped.
    void Launch(float force);

private:
    void onStart() override;
    Vec2 toTarget() const { return targetPosition->position() - node().position(); }
};

/// Asks for a path to a target after every placed block.
class FindAPath : public Component {
public:
    Ref<Seeker> seeker;
    Ref<Node> target;
    std::vector<Vec2> VektosPatch;  ///< The points of the last path.

    void FindPath();

private:
    void onEnable() override;
    /// The grid has changed.
    void UpdateNody() { FindPath(); }
};

/// Builds one block's icon on the canvas.
class SpamIkonTest : public Component {
public:
    Ref<Node> PrefabToSpam;           ///< The block's template.
    Ref<Node> Parent;                 ///< Where the icon goes.
    Ref<Node> IkonkaTloPrefab;        ///< The icon's frame, which carries an `Ikonka`.
    std::vector<Ref<Node>> children;  ///< The last picture and all its descendants.

    void Spam();
};

/// Renders a camera into "PNG/_preview.png" in the data folder.
class ExportPreview : public Component {
public:
    Ref<Camera> Kamera;
    std::string exportDirectory;
    int OIlePodzielicZmnieszycObraz = 1;  ///< What the picture's sides are divided by.

    void ExportSelectedPreviews();
};

}  // namespace oakhallow
