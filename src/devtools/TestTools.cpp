#include "devtools/TestTools.h"

#include "platform/ai/PointGraph.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "shared/Actions.h"
#include "shared/ExtensionMethods.h"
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

void ExportPreview::ExportSelectedPreviews() {
    exportDirectory = dataPath("PNG");
    const glm::ivec2 screen{screenSize()};
    const int width = screen.y / std::max(OIlePodzielicZmnieszycObraz, 1);
    const int height = screen.x / std::max(OIlePodzielicZmnieszycObraz, 1);
    logInfo("width: {} height: {}", width, height);

    // The folder is made on the first export, as it is for the castle pictures.
    const std::string png = renderToPng(*Kamera, width, height);
    if (png.empty() || !writeFileAtomically(exportDirectory + "/_preview.png", png)) {
        return logError("The preview could not be exported to {}", exportDirectory);
    }
    logInfo("Camera size: {0} x {1}", screen.x, screen.y);
    logInfo("RenderTexture size: {0} x {1}", width, height);
    logInfo("Texture size: {0} x {1}", width, height);
    logInfo("Screen orientation: {0}", screen.x > screen.y ? "Landscape" : "Portrait");
}

}  // namespace oakhallow
