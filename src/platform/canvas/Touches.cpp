/*
 * Turns one finger's down, move and release events into calls on the press and drag handlers of
 * the nodes beneath it. A single optional touch holds the state between events: press fills it,
 * move may turn it into a drag, and release empties it. Once a drag begins the press is given up,
 * so a touch ends in a click or a drag, never both.
 */
#include "platform/canvas/Touches.h"

#include <optional>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Pointer.h"
#include "platform/canvas/Reach.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace {

constexpr float dragThreshold = 18;  ///< Canvas units.

struct Touch {
    int finger = 0;
    Vec2 start{};
    Vec2 last{};
    Ref<Node> pressed;
    Ref<DragHandler> dragged;
    bool dragging = false;
};

std::optional<Touch> touch;

Ref<Node> pressTargetOf(Ref<Node> hit) {
    while (hit && !hit->get<PressHandler>()) hit = hit->parent();
    return hit;
}

void tell(Ref<Node> node, void (PressHandler::*message)()) {
    if (!node) return;
    node->send("a press", [message](Component& component) {
        auto* handler = dynamic_cast<PressHandler*>(&component);
        if (handler && component.enabled()) (handler->*message)();
    });
}

void press(const PointerEvent& event) {
    touch.reset();
    const Ref<Node> hit = nodeUnder(event.position);
    if (!hit) return;
    const Vec2 point = screenToCanvas(event.position);
    touch = Touch{event.finger, point, point, pressTargetOf(hit), hit->getInParent<DragHandler>()};
    tell(touch->pressed, &PressHandler::onPointerDown);
}

void move(Vec2 point) {
    if (!touch->dragged) return;
    if (!touch->dragging) {
        if (glm::distance(point, touch->start) < dragThreshold) return;
        touch->dragging = true;
        // The exchange empties the pressed node, so release later has nobody to send a second
        // onPointerUp or a click.
        tell(std::exchange(touch->pressed, {}), &PressHandler::onPointerUp);
        touch->dragged->onBeginDrag();
    }
    // On the first call the last point is still the start, so the distance held back by the
    // threshold is not lost: from 0, moves to 10 and then 25 give one onDrag of 25.
    touch->dragged->onDrag(point - std::exchange(touch->last, point));
}

void release(const PointerEvent& event) {
    // Taken out before any handler runs, so the handlers called below find no touch in progress.
    const Touch ended = *std::exchange(touch, std::nullopt);
    if (ended.dragging && ended.dragged) ended.dragged->onEndDrag();
    // The target may have shrunk away from under a finger that has not moved.
    const bool stayed = glm::distance(screenToCanvas(event.position), ended.start) < dragThreshold;
    const bool overTarget = stayed || pressTargetOf(nodeUnder(event.position)) == ended.pressed;
    tell(ended.pressed, &PressHandler::onPointerUp);
    if (event.kind == PointerEvent::Kind::Up && overTarget) tell(ended.pressed, &PressHandler::onClick);
}

}  // namespace

void routeTouch(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) {
        if (!touch || touch->finger == event.finger) press(event);
        return;
    }
    if (!touch || touch->finger != event.finger) return;
    if (event.kind == PointerEvent::Kind::Move) {
        move(screenToCanvas(event.position));
    } else {
        release(event);
    }
}

}  // namespace oakhallow
