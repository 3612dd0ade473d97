/*
 * Turns three input events into pick-up collection and sideways camera panning. The start of a
 * touch copies the camera's position into the smoothing state, swipes move that state and the
 * camera along x, and lifting the finger hands the final position to the camera rig.
 */
#include "castle/TouchKontoler.h"

#include "castle/PickUp.h"
#include "castle/Sterowanie.h"
#include "flow/GameMenager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Screen.h"
#include "shared/ExtensionMethods.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void TouchKontoler::onEnable() {
    listen(Input::touchStart, &TouchKontoler::collectUnder);
    listen(Input::swipe, &TouchKontoler::pan);
    listen(Input::touchUp, &TouchKontoler::releaseCamera);
}

void TouchKontoler::onStart() {
    constexpr float referenceWidth = 1080;
    WCamera = helper().WorldCamera();
    const Vec2 screen = screenSize();
    // Converts swipe pixels to world units through the visible width. At size 5 on a 1920 by 1080
    // screen that is 10 * 1.78 / 1080, about 0.0165 times baseMoveSpeed.
    moveSpeed = baseMoveSpeed * 2 * WCamera->orthographicSize * screen.x / screen.y / referenceWidth;
}

void TouchKontoler::collectUnder(const Gesture& gesture) {
    // Otherwise the next swipe would ease from where the last pan ended.
    PozSmoth2 = WCamera->node().position();
    const Ref<Collider> hit = Physics::overlapPoint(WCamera->screenToWorld(gesture.position), Warstwy);
    if (hit && hit->node().tag == Tag::PickUp) hit->node().get<PickUp>()->Zebrany();
}

void TouchKontoler::pan(const Gesture& gesture) {
    constexpr float smoothTime = 0.1f;
    if (Sterowanie::instance->jestTarget || GameMenager::instance->MyGameState() != GameState::Game) return;
    Node& camera = WCamera->node();
    // The minus makes the scene follow the finger: a swipe right moves the camera left.
    const float target = camera.position().x - gesture.delta.x * moveSpeed * Time::delta();
    PozSmoth2.x = smoothDamp(PozSmoth2.x, target, VelSm, smoothTime, infinity, Time::delta());
    ExtensionMethods::PosX(camera, PozSmoth2.x);
}

void TouchKontoler::releaseCamera() {
    helper().ProCam()->moveInstantly(WCamera->node().position());
    ExtensionMethods::PosX(*GameMenager::instance->KamCel, 0);
}

}  // namespace oakhallow
