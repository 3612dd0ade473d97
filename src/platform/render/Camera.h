#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

/// A jolt of the picture that dies away.
struct ShakePreset {
    float strength = 0.05f;  ///< World units.
    float duration = 0.25f;  ///< Game seconds.
};

/// An orthographic view centred on its node. Viewport points run from (0, 0) at the bottom left to (1, 1).
class Camera : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    float orthographicSize = 5;  ///< Half the height that it sees.
    float depth = 0;             ///< Cameras of higher depth draw on top.
    LayerMask cullingMask = allLayers;
    std::optional<Color> background;  ///< Without one, the cameras below show through.
    bool usesLighting = true;
    bool drawsToScreen = true;  ///< Off for a camera that only takes pictures.

    /// The enabled camera whose node has `mainTag`.
    static Ref<Camera> main();

    /// The enabled cameras that draw to the screen, from back to front.
    static std::vector<const Camera*> onScreen();

    float aspect() const;
    Rect visibleRect() const;
    bool sees(const Node& other) const;

    Vec2 worldToViewport(Vec2 position) const;
    Vec2 viewportToWorld(Vec2 point) const;
    Vec2 worldToScreen(Vec2 position) const;
    Vec2 screenToWorld(Vec2 point) const;

    /// Moves only the picture, so that a finger keeps pointing at the same place. A weaker jolt yields to a stronger.
    void shake(const ShakePreset& preset);

    /// Takes world positions to the pixels of a picture of that size.
    Affine view(Vec2 pixels) const;

private:
    void onEnable() override;
    void onDisable() override;
    float shakeStrength() const;

    ShakePreset shake_{.strength = 0};
    float shakeStart_ = 0;
};

}  // namespace oakhallow
