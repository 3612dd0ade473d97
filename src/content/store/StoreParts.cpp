// The small parts that the store shares with other screens.

#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_IkonEfekt.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

/// Sparkles at the canvas's size, drawn over every card.
Ref<Node> iconBurst() {
    return makeTemplate("IconBurst", [](Node& root) {
        root.setLayer(canvasLayer);
        root.setLocalScale(150);
        ParticleSystem& sparkles = root.add<ParticleSystem>();
        // Takes just the settings from the shared sparkles; the layer, order and look are chosen
        // for this burst.
        sparkles.settings = particles(Particles::Sparkles)->get<ParticleSystem>()->settings;
        sparkles.sortingLayer = SortingLayer::Ui;
        sparkles.sortingOrder = 1000;
        sparkles.look.lit = false;
    });
}

}  // namespace

Ref<Node> collectStar() {
    return makeTemplate("CollectStar", [](Node& root) {
        ui::place(root, {.size = {96, 96}});
        // Reaches 50 units past the star on all sides, and lies behind it because it is added
        // first.
        ui::image(root, "glow", fill(-50), ui::gold);
        ui::image(root, "star", fill());
    });
}

UI_IkonEfekt& addIconEffects(Ikonka& icon) {
    UI_IkonEfekt& effects = icon.node().add<UI_IkonEfekt>();
    effects.IkonkaSkr = icon;
    effects.LocalMovePoz = {0, 50};
    // Up to 1 at 0.4, back to 0 at 0.8, then a small bounce of 0.12. The curve ends at 0, so the
    // icon comes to rest where it started.
    effects.MyAnimCurve = {{0, 0, 5.0f}, {0.4f, 1, 0.0f}, {0.8f, 0}, {0.9f, 0.12f, 0.0f}, {1, 0}};
    effects.SoundNaStart = sound(Sfx::WhipLow);
    effects.SoundWSrodku = sound(Sfx::Sparkle);
    effects.SoundNaKoniec = sound(Sfx::StoneSmall);
    effects.SoundKupienia = sound(Sfx::Purchase);
    effects.AudioUpgrade = sound(Sfx::Hammer);
    effects.EfektWSrodku = ui::box(icon.node(), "Burst", {}).add<EfektNaRozwalanie>();
    effects.EfektWSrodku->PartToSpam = iconBurst();
    return effects;
}

UI_prelRect& addProgressBar(Node& parent, const Place& where, Color color) {
    const ui::Bar parts = ui::bar(parent, where, color);
    // The bar is filled by resizing the rectangle, so the picture must not be cut off as well.
    parts.fill.fill = Image::Fill::None;
    UI_prelRect& bar = parts.frame.add<UI_prelRect>();
    bar.MatkaRec = parts.frame.get<UiRect>();
    bar.PrelRect = parts.fill.node().get<UiRect>();
    // The same 6 units that `ui::bar` leaves around the fill; change both together.
    bar.Offeset = 6;
    // Comes last, once both rectangles and the inset are set, and starts the bar empty.
    bar.SetPrelProc(0);
    return bar;
}

}  // namespace oakhallow
