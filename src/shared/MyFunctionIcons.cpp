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
    // True if the component is one of the kinds or derives from one. The casts are on pointers, so
    // a mismatch gives null and does not throw.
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
    // Must precede the loop below: `EfektSpawania` is not on the list of kept kinds, and the way
    // to its outline goes with it.
    if (const Ref<EfektSpawania> seams = part.get<EfektSpawania>()) discard(seams->KonteneOutline);
    for (Ref<Component> component : part.getAll<Component>()) {
        if (!belongsInAnIcon(*component)) discard(component);
    }
    for (Ref<Node> child : part.children()) {
        // A child can be gone by now, for instance if it was the outline discarded above.
        if (child) strip(*child);
    }
}

// Puts the sprites of both lists among the unlit ones and empties the shadow list. `Inicjalizacja`
// comes last, so that it sees the lists as they will stay.
void takeOutOfTheLight(MySetColor& colours) {
    for (const auto* sprites : {&colours.SpirtisSFShadow, &colours.Spirtis}) {
        colours.SpirtisMatUnlit.insert(colours.SpirtisMatUnlit.end(), sprites->begin(), sprites->end());
    }
    colours.SpirtisSFShadow.clear();
    colours.Inicjalizacja();
}

/// Gives a colour control to the sprites that have none, so that the whole picture can look locked and flash.
void adoptLooseSprites(Ikonka& icon) {
    // Starts from all sprites and removes those that a control already lists as unlit. Of five
    // sprites with three listed, two go to the new control.
    std::vector<Ref<SpriteRenderer>> loose = icon.SpriteRendersObjects;
    for (Ref<MySetColor> colours : icon.ListaSkrMySetColors) {
        std::erase_if(loose, [&](const Ref<SpriteRenderer>& part) { return contains(colours->SpirtisMatUnlit, part); });
    }
    if (loose.empty()) return;
    MySetColor& colours = icon.KontenerNaGrfike->add<MySetColor>();
    colours.SpirtisMatUnlit = std::move(loose);
    colours.Inicjalizacja();
    // Joins the list, so that `SetIkonkaJakoZablkwoana` reaches these sprites too.
    icon.ListaSkrMySetColors.emplace_back(colours);
}

// Scales first, because centring has to work with the final size.
void fit(Ikonka& icon) {
    icon.SkalowanieIkonki->Skaluj();
    icon.CentrowanieIkonki->Center();
}

}  // namespace

Ref<Ikonka> MyFunction::SpamujIkonke(Ref<Ikonka> ikonka, Ref<Node> KlocekPrefab, Ref<Node> Panel, bool pivotDol) {
    ikonka->hideFrame();
    // Created inactive so that `strip` can remove the level behaviour before any of it starts.
    const Ref<Node> picture = instantiateInactive(KlocekPrefab, Panel);
    strip(*picture);
    if (!picture->get<SortingGroup>()) picture->add<SortingGroup>();
    // A template with its own divisor overrides the icon's; otherwise the icon keeps the one it
    // has.
    if (const auto own = picture->get<SetDzielnikUiSkaleTo>()) ikonka->SkalowanieIkonki->Dzielnik = own->Dzielnik;

    ikonka->KontenerNaGrfike = picture;
    ikonka->ListaSkrMySetColors = picture->getAllInChildren<MySetColor>(true);
    ikonka->SpriteRendersObjects = picture->getAllInChildren<SpriteRenderer>(true);
    // Has to run before `adoptLooseSprites`, which recognises sprites with a control by the unlit
    // lists filled here.
    for (Ref<MySetColor> colours : ikonka->ListaSkrMySetColors) takeOutOfTheLight(*colours);
    adoptLooseSprites(*ikonka);

    ikonka->CentrowanieIkonki->ZespKlocekIkonka = picture;
    ikonka->SkalowanieIkonki->ObjToSkale = picture;
    picture->setParent(ikonka->CentrowanieIkonki->centerObject, false);
    fit(*ikonka);
    // The fit is repeated two frames later, and the frame hidden at the top is shown again then.
    GameMenager::instance->start(ResetSkalaICenter(ikonka, pivotDol));
    return ikonka;
}

Routine MyFunction::ResetSkalaICenter(Ref<Ikonka> Iko, bool pivotDol) {
    co_await frames(2);
    // The icon or its picture may have been destroyed during the wait, so both are tested again.
    if (Iko) Iko->showFrame();
    if (!Iko || !Iko->KontenerNaGrfike) co_return;

    fit(*Iko);
    Node& picture = *Iko->KontenerNaGrfike;
    if (!pivotDol) {
        picture.setActive(true);
    } else if (const Ref<Node> foot = Iko->CentrowanieIkonki->PivotObj) {
        // Shifts the picture so that its foot lands on the parent's origin: a foot at (0, -0.5)
        // with scale 2 puts the picture at (0, 1). The x scale serves both axes, so the picture
        // must be scaled evenly.
        picture.setLocalPosition(-foot->localPosition() * picture.localScale().x);
    }
}

void MyFunction::SprawdzCzyOdblokowany(StoreItem* St, Ref<Ikonka> ikonka) {
    SetIkonkaJakoZablkowoana(ikonka, St->IsUnlocked);
}

// The flag runs opposite to the method's name: true gives the unlocked colours.
void MyFunction::SetIkonkaJakoZablkowoana(Ref<Ikonka> ikonka, bool Odblokowana) {
    for (Ref<MySetColor> colours : ikonka->ListaSkrMySetColors) {
        if (colours) Odblokowana ? colours->SetUnlockColor() : colours->SetLockColor();
    }
}

}  // namespace oakhallow
