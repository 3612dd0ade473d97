/*
 * Keeps every enabled canvas as large as the screen, measured in units that make the shorter side
 * 1080, and converts points between those units and pixels. Canvases enter a shared list when
 * enabled and leave it when disabled; showing() sorts a copy of it. Canvas sizes follow the screen
 * in onFrame and the camera's view follows in onLateFrame.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Reach.h"
#include "platform/canvas/Touches.h"
#include "platform/canvas/UiRect.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

namespace {

constexpr float shorterSide = 1080;
constexpr int cameraDepth = 100;

std::vector<Ref<Canvas>> canvases;

// A screen of 2160 by 3840 pixels gives 2, so its canvas is 1080 by 1920 units.
float pixelsPerUnit() { return std::min(screenSize().x, screenSize().y) / shorterSide; }

/// Keeps the camera of its node looking at exactly the canvas.
class CanvasCamera : public Component {
    void onCreate() override { onLateFrame(); }
    void onLateFrame() override { node().get<Camera>()->orthographicSize = canvasSize().y / 2; }
};

}  // namespace

Vec2 canvasSize() { return screenSize() / pixelsPerUnit(); }

bool isUpright() { return screenSize().y > screenSize().x; }

Vec2 screenToCanvas(Vec2 screenPoint) { return (screenPoint - screenSize() / 2.0f) / pixelsPerUnit(); }

Vec2 canvasToScreen(Vec2 canvasPoint) { return canvasPoint * pixelsPerUnit() + screenSize() / 2.0f; }

void Canvas::install() {
    Input::pointer.bind(routeTouch);
    Input::setUiTest([](Vec2 screenPoint) { return static_cast<bool>(nodeUnder(screenPoint)); });
}

std::vector<Ref<Canvas>> Canvas::showing() {
    std::vector<Ref<Canvas>> sorted = canvases;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {},
                             [](Ref<Canvas> canvas) { return canvas->node().get<SortingGroup>()->sortingOrder; });
    return sorted;
}

void Canvas::onEnable() {
    canvases.emplace_back(this);
    // Gives the canvas its size at once instead of waiting for the next frame.
    onFrame();
}

void Canvas::onDisable() { std::erase(canvases, this); }

void Canvas::onFrame() { node().get<UiRect>()->setSize(canvasSize()); }

Node& addCanvas(Node& parent, const std::string& name, int order) {
    Node& node = parent.addChild(name);
    node.setLayer(canvasLayer);
    node.add<UiRect>().setSize(canvasSize());
    SortingGroup& group = node.add<SortingGroup>();
    group.sortingLayer = SortingLayer::Ui;
    group.sortingOrder = order;
    group.inHierarchyOrder = true;
    // Added last: Canvas reads the UiRect as soon as it is enabled, and showing() expects a
    // SortingGroup on its node.
    node.add<Canvas>();
    return node;
}

void addCanvasCamera(Node& node) {
    Camera& camera = node.add<Camera>();
    camera.depth = cameraDepth;
    camera.usesLighting = false;
    camera.cullingMask = maskOf(canvasLayer);
    node.add<CanvasCamera>();
}

std::optional<Rect> ClipArea::clip() const { return node().get<UiRect>()->rect(); }

}  // namespace oakhallow
