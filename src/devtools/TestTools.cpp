#include "devtools/TestTools.h"

#include <limits>

#include "castle/Box.h"
#include "castle/World.h"

#include "platform/ai/PointGraph.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "shared/Actions.h"
#include "shared/ExtensionMethods.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"

namespace oakhallow {

Routine TesterSpamowania::spawnAll() {
    while (Ile > 0) {
        co_await seconds(4);
        Pool::named("P")->spawn(Prefab, node().position());
        --Ile;
    }
}

void Canon::onStart() {
    rb = cannonballPrefab->get<Body>();
    angle = CalculateAngle();
    Launch(CalculateLaunchForce());
}

float Canon::CalculateLaunchForce() const {
    const float radians = toRadians(angle);
    const float friction = gravity * ballMass * frictionCoefficient * 2 * std::cos(radians);
    return std::sqrt(glm::length(toTarget()) * gravity / (std::sin(2 * radians) + friction));
}

float Canon::CalculateAngle() const {
    const float distance = glm::length(toTarget());
    const float speedSquared = std::pow(CalculateLaunchForce(), 2.0f);
    const float root = std::sqrt(distance * toTarget().y * gravity + speedSquared * speedSquared);
    return toDegrees(std::atan2(distance, speedSquared - root));
}

void Canon::Launch(float force) {
    if (!std::isfinite(force) || !std::isfinite(angle))
        return logWarning("The test cannon has no shot that reaches its target");
    node().setRotation(angle);
    rb->addImpulse(normalized(toTarget()) * force);
}

void FindAPath::onEnable() { listen(Actions::KlocekOsadzonyAction, &FindAPath::UpdateNody); }

void FindAPath::FindPath() {
    seeker->requestPath(node().position(), target->position(), [self = Ref<FindAPath>(this)](const Path& path) {
        if (self) self->VektosPatch = path.points;
        logInfo("Path of {} points", path.points.size());
    });
}

void SpamIkonTest::Spam() {
    // The shared builder does the same steps, and also keeps the copy out of the level.
    const Ref<Ikonka> icon = instantiate(IkonkaTloPrefab, Parent)->get<Ikonka>();
    const Ref<Node> picture = helper().SpamujIkonke(icon, PrefabToSpam, Parent, false)->KontenerNaGrfike;
    children = ExtensionMethods::GetAllChildren(picture, {picture});
}

namespace {

constexpr float structureMargin = 1;  ///< World units of the scene around the structure in the picture.

/// The part of the world that a preview holds: the structure on the castle grid with some of its scene, or what the
/// camera sees when there is none.
Rect previewSubject(const Camera& camera) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    Rect boxes{{infinity, infinity}, {-infinity, -infinity}};
    if (World::instance) {
        for (const Ref<Box>& box : World::instance->BoxeLista) {
            if (!box) continue;
            const Rect cell = Rect::around(box->node().position(), Vec2{Site::cell});
            boxes = {glm::min(boxes.min, cell.min), glm::max(boxes.max, cell.max)};
        }
    }
    if (boxes.min.x > boxes.max.x) return camera.visibleRect();
    return {boxes.min - structureMargin, boxes.max + structureMargin};
}

}  // namespace

void ExportPreview::ExportSelectedPreviews() {
    exportDirectory = dataPath("PNG");
    const glm::ivec2 screen{screenSize()};
    const int width = screen.y / std::max(OIlePodzielicZmnieszycObraz, 1);
    const int height = screen.x / std::max(OIlePodzielicZmnieszycObraz, 1);
    logInfo("width: {} height: {}", width, height);

    // The picture has the screen's sides swapped, so the camera is framed on the structure for it, and put back.
    Camera& camera = *Kamera;
    const Rect subject = previewSubject(camera);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Vec2 position = camera.node().position();
    const float size =
        std::exchange(camera.orthographicSize, std::max(subject.size().y, subject.size().x / aspect) / 2);
    camera.node().setPosition(subject.centre());
    // The folder is made on the first export, as it is for the castle pictures.
    const std::string png = renderToPng(camera, width, height);
    camera.node().setPosition(position);
    camera.orthographicSize = size;
    if (png.empty() || !writeFileAtomically(exportDirectory + "/_preview.png", png)) {
        return logError("The preview could not be exported to {}", exportDirectory);
    }
    logInfo("Camera size: {0} x {1}", screen.x, screen.y);
    logInfo("RenderTexture size: {0} x {1}", width, height);
    logInfo("Texture size: {0} x {1}", width, height);
    logInfo("Screen orientation: {0}", screen.x > screen.y ? "Landscape" : "Portrait");
}

}  // namespace oakhallow
