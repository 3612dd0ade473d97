#pragma once

#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

/// Moves the camera on its node after the weighted middle of its targets, in game time. While it is disabled the
/// camera stays where it is put.
class CameraRig : public Component {
public:
    /// Lines that the edges of the view do not cross.
    struct Boundaries {
        std::optional<float> left, right, bottom, top;
    };

    Vec2 smoothness{0.15f, 0.15f};  ///< About the seconds that it takes to catch up, on each axis.
    Vec2 offset{0, 0};              ///< From the targets' middle to the view's.
    Boundaries boundaries;
    float startSize = 0;  ///< The camera's half height when the rig was created, unless set.

    Camera& camera() const;

    /// The target's weight on each axis grows to `influence` over `duration`.
    void addTarget(Ref<Node> target, Vec2 influence = {1, 1}, float duration = 0, Vec2 targetOffset = {0, 0});
    void removeTarget(Ref<Node> target, float duration = 0);
    void removeAllTargets(float duration = 0);

    /// The upright rectangle around the targets; none without targets.
    std::optional<Rect> targetBounds() const;

    /// Goes on from `position` without any speed.
    void moveInstantly(Vec2 position);

    /// Goes straight to where the targets lead.
    void snapToTargets();

    /// Adds `amount` to the camera's half height, easing in and out. It takes the place of a running zoom.
    void zoom(float amount, float duration = 0);
    bool zooming() const { return static_cast<bool>(zoom_); }

    void shake(const ShakePreset& preset) { camera().shake(preset); }

private:
    struct Target {
        Ref<Node> node;
        Vec2 influence;
        Vec2 offset;
        float weight;
        float weightPerSecond;  ///< Negative while the target is being let go.
    };

    void onCreate() override;
    void onLateFrame() override;
    void advanceWeights();
    Vec2 goal() const;
    Vec2 withinBoundaries(Vec2 position) const;

    std::vector<Target> targets_;
    Vec2 velocity_{0, 0};
    Tween zoom_;
};

/// Widens the view of the rig on its node until all targets are in it, and narrows it again when they allow.
class ZoomToFit : public Component {
public:
    float margin = 0;  ///< World units kept around the targets.
    float smoothness = 0.3f;

private:
    void onLateFrame() override;

    float velocity_ = 0;
};

}  // namespace oakhallow
