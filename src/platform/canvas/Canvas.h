#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

namespace oakhallow {

/// The layer of everything on a canvas; the interface camera draws only this one.
inline constexpr int canvasLayer = 5;

/// The screen in canvas units: its shorter side is 1080.
Vec2 canvasSize();
/// Whether the screen is taller than wide.
bool isUpright();

/// Canvas space is the world space of the nodes on a canvas: canvas units from the middle of the screen, y up.
/// Screen points are pixels from the bottom left.
Vec2 screenToCanvas(Vec2 screenPoint);
Vec2 canvasToScreen(Vec2 canvasPoint);

/// The root of a tree of rectangles that covers the screen. Later nodes lie over earlier ones.
class Canvas : public Component {
public:
    /// Whether a finger can hit anything on this canvas.
    bool takesTouches = true;

    /// Has touches routed to the canvases. Called once, at start-up.
    static void install();

    /// The canvases that are switched on, from the back to the front.
    static std::vector<Ref<Canvas>> showing();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

/// Adds a canvas node below `parent`. Canvases of a higher `order` lie in front.
Node& addCanvas(Node& parent, const std::string& name, int order);

/// Gives `node` a camera that draws the canvases over the picture of the other cameras, at any screen size.
void addCanvasCamera(Node& node);

/// Fades everything below it, and can take it out of a finger's reach.
class FadeGroup : public DrawScope {
public:
    float alpha = 1;
    bool takesTouches = true;

    float opacity() const override { return alpha; }
};

/// Cuts off whatever sticks out of its node's rectangle, for the eye and for the finger.
class ClipArea : public DrawScope {
public:
    std::optional<Rect> clip() const override;
};

}  // namespace oakhallow
