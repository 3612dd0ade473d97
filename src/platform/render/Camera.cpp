/*
 * Keeps a list of enabled cameras and converts between world, viewport and screen positions. The
 * conversions all rest on visibleRect, which leaves the shake out; view, which places the picture,
 * adds it.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

// In the order of enabling, which decides between several cameras with the main tag.
std::vector<Ref<Camera>> enabledCameras;

}  // namespace

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : enabledCameras) {
        if (camera && camera->node().tag == mainTag) return camera;
    }
    // While a scene is being created none is enabled yet.
    for (const Ref<Camera>& camera : sceneRoot().getAllInChildren<Camera>()) {
        if (camera->enabled() && camera->node().tag == mainTag) return camera;
    }
    return {};
}

std::vector<const Camera*> Camera::onScreen() {
    std::vector<const Camera*> cameras;
    for (const Ref<Camera>& camera : enabledCameras) {
        if (camera && camera->drawsToScreen) cameras.push_back(camera.get());
    }
    // Being stable, the sort leaves cameras of equal depth in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::onEnable() { enabledCameras.emplace_back(this); }

void Camera::onDisable() { std::erase(enabledCameras, Ref<Camera>(this)); }

float Camera::aspect() const { return screenAspect(); }

// A size of 5 at an aspect of 1.6 shows 16 by 10 world units.
Rect Camera::visibleRect() const { return Rect::around(node().position(), Vec2{aspect(), 1} * (2 * orthographicSize)); }

bool Camera::sees(const Node& other) const { return maskHas(cullingMask, other.layer()); }

Vec2 Camera::worldToViewport(Vec2 position) const {
    const Rect visible = visibleRect();
    return (position - visible.min) / visible.size();
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
    const Rect visible = visibleRect();
    return visible.min + point * visible.size();
}

Vec2 Camera::worldToScreen(Vec2 position) const { return worldToViewport(position) * screenSize(); }

Vec2 Camera::screenToWorld(Vec2 point) const { return viewportToWorld(point / screenSize()); }

void Camera::shake(const ShakePreset& preset) {
    // Compares with what is left of the running jolt, not its initial strength; an equal one
    // restarts it.
    if (preset.strength < shakeStrength()) return;
    shake_ = preset;
    shakeStart_ = Time::now();
}

float Camera::shakeStrength() const {
    // Fades linearly: a strength of 0.4 over 2 seconds is down to 0.3 after half a second.
    return shake_.strength * (1 - fractionBetween(0, shake_.duration, Time::now() - shakeStart_));
}

Affine Camera::view(Vec2 pixels) const {
    constexpr Vec2 shakePace{71, 89};  // Radians a second; unequal, so that the jolt wanders.
    const Vec2 phase = shakePace * (Time::now() - shakeStart_);
    const Vec2 centre = node().position() + Vec2{std::sin(phase.x), std::cos(phase.y)} * shakeStrength();
    const float pixelsPerUnit = pixels.y / (2 * orthographicSize);
    // Puts the centre in the middle of the picture. At 1080 pixels high and a size of 5, a unit is
    // 108 pixels.
    return Affine::of(pixels / 2.f - centre * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace oakhallow
