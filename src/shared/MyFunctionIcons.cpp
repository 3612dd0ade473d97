// Icons made from the templates of blocks and units.

#include "castle/Box_Material.h"
#include "castle/Klocek_ZeSklepu.h"
#include "data/StoreItem.h"
#include "effects/EfektSpawania.h"
#include "effects/MySetColor.h"
#include "flow/GameMenager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

template <class... Kinds>
bool isOneOf(const Component& component) {
    return (... || dynamic_cast<const Kinds*>(&component));
}

/// An icon keeps only what is listed here, so no new component can ever make one take part in a level.
bool belongsInAnIcon(const Component& component) {
    return isOneOf<Drawable, SortingGroup, Animator, BoneFollower, MySetColor, Box_Material, Klocek_ZeSklepu,
                   Set_ZJakiegoMatKlocek, PivotDol, SetDzielnikUiSkaleTo>(component);
}

/// Makes a copy that has never been active a mere picture.
void strip(Node& part) {
    part.setLayer(Layer::Ui);
    part.tag.clear();
    if (const Ref<EfektSpawania> seams = part.get<EfektSpawania>()) discard(seams->KonteneOutline);
    for (Ref<Component> component : part.getAll<Component>()) {
        if (!belongsInAnIcon(*component)) discard(component);
    }
    for (Ref<Node> child : part.children()) {
        if (child) strip(*child);
    }
}

void takeOutOfTheLight(MySetColor& colours) {
    for (const auto* sprites : {&colours.SpirtisSFShadow, &colours.Spirtis}) {
        colours.SpirtisMatUnlit.insert(colours.SpirtisMatUnlit.end(), sprites->begin(), sprites->end());
    }
    colours.SpirtisSFShadow.clear();
    colours.Inicjalizacja();
}

/// Gives a colour control to the sprites that have none, so that the whole picture can look locked and flash.
void adoptLooseSprites(Ikonka& icon) {
    std::vector<Ref<SpriteRenderer>> loose = icon.SpriteRendersObjects;
    for (Ref<MySetColor> colours : icon.ListaSkrMySetColors) {
        std::erase_if(loose, [&](const Ref<SpriteRenderer>& part) { return contains(colours->SpirtisMatUnlit, part); });
    }
    if (loose.empty()) return;
    MySetColor& colours = icon.KontenerNaGrfike->add<MySetColor>();
    colours.SpirtisMatUnlit = std::move(loose);
    colours.Inicjalizacja();
    icon.ListaSkrMySetColors.emplace_back(colours);
}

void fit(Ikonka& icon) {
    icon.SkalowanieIkonki->Skaluj();
    icon.CentrowanieIkonki->Center();
}

}  // namespace

Ref<Ikonka> MyFunction::SpamujIkonke(Ref<Ikonka> icon, Ref<Node> source, Ref<Node> panel, bool pivotDol) {
    const Ref<Node> picture = instantiateInactive(source, panel);
    strip(*picture);
    if (!picture->get<SortingGroup>()) picture->add<SortingGroup>();
    if (const auto own = picture->get<SetDzielnikUiSkaleTo>()) icon->SkalowanieIkonki->Dzielnik = own->Dzielnik;

    icon->KontenerNaGrfike = picture;
    icon->ListaSkrMySetColors = picture->getAllInChildren<MySetColor>(true);
    icon->SpriteRendersObjects = picture->getAllInChildren<SpriteRenderer>(true);
    for (Ref<MySetColor> colours : icon->ListaSkrMySetColors) takeOutOfTheLight(*colours);
    adoptLooseSprites(*icon);

    icon->CentrowanieIkonki->ZespKlocekIkonka = picture;
    icon->SkalowanieIkonki->ObjToSkale = picture;
    picture->setParent(icon->CentrowanieIkonki->centerObject, false);
    fit(*icon);
    GameMenager::instance->start(ResetSkalaICenter(icon, pivotDol));
    return icon;
}

Routine MyFunction::ResetSkalaICenter(Ref<Ikonka> icon, bool pivotDol) {
    co_await frames(2);
    if (!icon || !icon->KontenerNaGrfike) co_return;

    fit(*icon);
    Node& picture = *icon->KontenerNaGrfike;
    if (!pivotDol) {
        picture.setActive(true);
    } else if (const Ref<Node> foot = icon->CentrowanieIkonki->PivotObj) {
        picture.setLocalPosition(-foot->localPosition() * picture.localScale().x);
    }
}

void MyFunction::SprawdzCzyOdblokowany(StoreItem* item, Ref<Ikonka> icon) {
    SetIkonkaJakoZablkowoana(icon, item->IsUnlocked);
}

void MyFunction::SetIkonkaJakoZablkowoana(Ref<Ikonka> icon, bool unlocked) {
    for (Ref<MySetColor> colours : icon->ListaSkrMySetColors) {
        if (colours) unlocked ? colours->SetUnlockColor() : colours->SetLockColor();
    }
}

}  // namespace oakhallow
