// Set-up, the objects of the scene, time and the camera.

#include "shared/MyFunction.h"

#include "castle/Box_Material.h"
#include "data/DataCr.h"
#include "data/ItemSets.h"
#include "data/StoreItem.h"
#include "enemies/EnemyDetails.h"
#include "flow/GameMenager.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

// Tests the node before its children, depth first, so the first match in tree order wins when a
// tag occurs twice. Gives an empty reference if none matches.
Ref<Node> findTagged(Node& node, const std::string& tag) {
    if (node.tag == tag) return node;
    for (Node* child : node.childNodes()) {
        if (const Ref<Node> found = findTagged(*child, tag)) return found;
    }
    return {};
}

template <class T>
void findIfMissing(Ref<T>& cache, const std::string& tag) {
    // A filled cache is left alone, so a reference given through a setter takes precedence over
    // the search. An empty one is searched for again on each call.
    if (cache) return;
    if (const Ref<Node> node = findTagged(sceneRoot(), tag)) cache = node->get<T>();
}

// Takes the list by value: the erasing works on a copy, and the catalogue keeps all its items and
// their order.
std::vector<StoreItem*> ofKind(std::vector<StoreItem*> items, StoreItem::Rodzaj kind) {
    std::erase_if(items, [kind](const StoreItem* item) { return item->JakiRodzaj != kind; });
    return items;
}

}  // namespace

MyFunction& helper() {
    // Built on the first call and kept until the program ends.
    static MyFunction asset;
    return asset;
}

// Set-up

void MyFunction::InicjalizacjaEdytor() {
    CameraUI();

    // Emptied first, as this runs more than once and old entries would otherwise stay. If two
    // materials share a kind, the later one wins.
    MaterialyBoxDict.clear();
    for (MaterialyDlaBoxa* material : MaterialyDlaBoxaLista) MaterialyBoxDict[material->RodzajMaterialu] = material;

    ST_BuildnisMaterials = ofKind(AllStoreItems, StoreItem::Rodzaj::MatBudowlane);
    ST_CastleDefence = ofKind(AllStoreItems, StoreItem::Rodzaj::CastleDefence);
    ST_CombatUnits = ofKind(AllStoreItems, StoreItem::Rodzaj::CombatUnits);
    ST_PowerUps = ofKind(AllStoreItems, StoreItem::Rodzaj::PowerUps);
    AllStoreItemsDictionary.clear();
    for (StoreItem* item : AllStoreItems) AllStoreItemsDictionary[item->itemName] = item;

    // These pointers start as null, so they must be assigned before set-up runs.
    biliotekaWrogow->Inicialize();
    bibliotekaZasobow->Inicialize();
    ZasobyCreator->TworzenieZasobow();
}

void MyFunction::Inicjalizacja() {
    Boxes.clear();
    InicjalizacjaEdytor();

    const int stage = playerData().Stage;
    int index = 0;
    for (StoreItem* item : AllStoreItems) {
        item->IndexId = index++;
        item->Odswiez();
        if (item->itemName == ItemsName::CastleDefence1) {
            logInfo("DostOD {}  Stage{}  {}", item->DostepnyOdLewelu, stage, item->name);
        }
        // Locked again first, so that the outcome follows from the present stage and not from an
        // earlier run.
        item->IsUnlocked = false;
        item->OdblokujJesliOdpowiendniLevel(stage);
    }
}

void MyFunction::OdswiezStoreItems() {
    for (StoreItem* item : AllStoreItems) item->Odswiez();
}

void MyFunction::ZmienNazwAllStoreItems() {
    for (StoreItem* item : AllStoreItems) item->ZmienNazwe();
}

// The room claims and the room count are reset together, so that numbers used again in the new
// level do not meet old claims.
void MyFunction::NaStartGamePlay() {
    KtoWJakimPokoju.clear();
    GrupyPokoi = 0;
    ObiektyNamierzane.clear();
    KsiezniczkiWGrze.clear();
    KrolWGrze.clear();
}

// Objects of the scene

void MyFunction::NaStart() {
    logInfo("MyFunction Start");
    if (!WorldCameraT) WorldCameraT = Camera::main();
    findIfMissing(UIPoolT, Tag::UiPool);
    findIfMissing(UIRogLewyT, Tag::UiLeftCorner);
    findIfMissing(CoinsUI_T, Tag::CoinUi);
    findIfMissing(GemsUI_T, Tag::GemsUi);
    // Must follow the search for the world camera, because the rig is looked up on that camera's
    // node.
    if (!ProCamT && WorldCameraT) ProCamT = WorldCameraT->node().get<CameraRig>();
    IleKlockowZespamowanych = 0;
}

// `object` must be a reference to the member itself: `NaStart` fills the member, and the return
// then reads the new value. A copy would still be empty.
template <class T>
Ref<T> MyFunction::cached(const Ref<T>& object) {
    if (!object) NaStart();
    return object;
}

// Searches for itself, since `NaStart` does not look for the UI camera.
Ref<Camera> MyFunction::CameraUI() {
    findIfMissing(CameraUI_T, Tag::UiCamera);
    return CameraUI_T;
}

Ref<Camera> MyFunction::WorldCamera() { return cached(WorldCameraT); }
Ref<CameraRig> MyFunction::ProCam() { return cached(ProCamT); }
Ref<UiRect> MyFunction::UIPool() { return cached(UIPoolT); }
Ref<UiRect> MyFunction::CoinUI() { return cached(CoinsUI_T); }
Ref<UiRect> MyFunction::GemsUI() { return cached(GemsUI_T); }
Ref<UiRect> MyFunction::UIRogLewy() { return cached(UIRogLewyT); }

// Time

void MyFunction::applyTimeScale(float scale) {
    _timeT = scale;
    Time::setScale(scale);
}

void MyFunction::Set_time(float scale) {
    // The tween has to end first, or its next step would overwrite the scale set here.
    MyTweenSloMo.kill();
    applyTimeScale(scale);
}

void MyFunction::SlowMooo(float TimeToSlow, float Duration) {
    if (Pauza) return;
    MyTweenSloMo.kill();
    // Starts from the scale reached so far, so a slow motion cut short at 0.6 goes on from 0.6
    // without a jump.
    MyTweenSloMo = tweenBetween(GameMenager::instance, _timeT, TimeToSlow, Duration, [this](float value) {
                       applyTimeScale(value);
                   }).ease(Ease::Linear);
}

// The camera

Ref<ZoomToFit> MyFunction::zoomToFit() {
    // Calling `ProCam()` in the condition also fills `ProCamT`, which the same line then reads.
    // Without a rig the result stays empty, and the callers do nothing.
    if (!ProCamera2DZoomToFitTargetsSkr && ProCam()) ProCamera2DZoomToFitTargetsSkr = ProCamT->node().get<ZoomToFit>();
    return ProCamera2DZoomToFitTargetsSkr;
}

void MyFunction::WylaczZoomToFitTarget() {
    if (const Ref<ZoomToFit> zoom = zoomToFit()) zoom->setEnabled(false);
}

void MyFunction::WlaczZoomToFitTarget() {
    if (const Ref<ZoomToFit> zoom = zoomToFit()) zoom->setEnabled(true);
}

void MyFunction::KamNewZoom(float IleZoom, float CzasPrzejscia) {
    // The rig is used without a check, so the scene must have one.
    CameraRig& rig = *ProCam();
    const auto logView = [&rig](std::string_view label, float halfHeight) {
        logInfo("{} ({:.2f}, {:.2f})", label, 2 * halfHeight * rig.camera().aspect(), 2 * halfHeight);
    };
    // Twice the change in half-height since the start, which is the change in the full height of
    // the view.
    const float zoomAmount = 2 * (rig.camera().orthographicSize - rig.startSize);
    logView("StartScreenSizeInWorldCoordinates", rig.startSize);
    logView("ScreenSizeInWorldCoordinates", rig.camera().orthographicSize);
    logInfo("zoomAmount {}", zoomAmount);
    // Takes off the zoom already applied, so that repeated calls do not add up. With a start size
    // of 5, a present size of 6 and `IleZoom` 2, it asks for 2 - 2 / 2 = 1, which leads to 7.
    rig.zoom(IleZoom - zoomAmount / 2, CzasPrzejscia);
    logView("ScreenSizeInWorldCoordinates2", rig.camera().orthographicSize);
}

}  // namespace oakhallow
