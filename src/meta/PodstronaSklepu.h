#pragma once

#include <string>
#include <vector>

#include "data/StoreItem.h"
#include "platform/scene/Scene.h"
#include "ui/RodzajPodstrony.h"

namespace oakhallow {

class Ikonka;
class UI_PodBigObrazek;

/// A page of the store: one kind of item as small icons, and the selected one large with its item view. It also
/// counts what the bottom bar's badges show.
class PodstronaSklepu : public Component {
public:
    enum RodzajPodstrony RodzajPodstrony = oakhallow::RodzajPodstrony::Pusta;  ///< Which page of the menu this is.
    StoreItem::Rodzaj RodzajSklepu = StoreItem::Rodzaj::None;                  ///< The kind of item that fills it.
    Ref<UI_PodBigObrazek> My_UI_PodBigObrazek;                                 ///< The item view.
    Ref<Node> PanelGridSklepu;                                                 ///< The grid of small icons.
    Ref<Node> IkonkaTloPrefab;                                                 ///< The template of a small icon.
    Ref<Node> IkoTloSelected;                                                  ///< The template of a selection frame.
    Ref<Node> PanetlTloSelected;      ///< The grid of frames, laid out like that of the icons.
    Ref<Node> IkonkaPivDolTloPrefab;  ///< The template of a big icon.
    Ref<Node> PanelForBigIkon;
    Ref<Node> IkonkaLock;  ///< The padlock over a locked item's big icon.

    std::vector<StoreItem*> ListaProduktow;  ///< The page's items.
    StoreItem* Selected = nullptr;
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespIkonkiDictionary;  ///< The small icons.
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespDuzaIkonaRzeczyD;  ///< The big icons, made on first selection.
    int NaIleRzeczyMnieStac = 0;                               ///< How many items offer something affordable.
    std::vector<StoreItem*> NaKoreRzeczyMnieStac;              ///< Those items.
    int SumaRzeczyKtoreMam = 0;                                ///< Copies owned, over all items.
    bool WyswietlIkoGotowe = false;                            ///< A production waits to be collected.

    /// Takes the page's items from the catalogue.
    void Inicjalizacja();
    /// Builds the icons, the first time, and shows the selected item.
    void SpamujIkonki();
    void ClickOn(ItemsName name);
    /// Shows an item large and refreshes the page.
    void SpamujDuzaIkonke(ItemsName name);
    /// Shows only the selected item's frame.
    void SelectSmallIkonka();
    /// Refreshes the page and tells every panel to show the item.
    void UpdateParametry(StoreItem* item);
    /// Refreshes every item and mark, and recounts.
    void OdswiezCalaPodStroneStrone();
    /// Plays the upgrade effect on the item's big icon.
    void AnimujUpdateParemetry(StoreItem* item);
    void OnPress(const std::string&) {}

private:
    void onEnable() override;
    void onFrame() override;

    void addSmallIcon(StoreItem* item);
    /// Makes a small icon a button.
    void DodajeFunkcjeButtonu(Node& icon, ItemsName name);
    Ref<Ikonka> bigIconOf(StoreItem* item);
    void showMarks(StoreItem* item);
    /// Drops the padlock in, or hides it.
    void SprawczCzyOdblokowanyBigIkonka();
    void EfektUpgradeNaDuzejIkonce(Ikonka& icon);

    /// Lets the grid place the frames.
    void ResetTloGrid();
    /// Drops a big icon's picture in, once it has settled.
    Routine PoczkajAzSieUStaw(Ref<Ikonka> icon);
    Routine flashChangedBoxes(Ref<Ikonka> icon);

    OrderedMap<ItemsName, StoreItem*> StoreItemDict;
    OrderedMap<ItemsName, Ref<Node>> TloSelecrtedDict;  ///< The selection frames.
    Tween TeenSpadanie, TeenSpadanieIkoLock;            ///< The drops of the picture and of the padlock.
    RoutineHandle drop_;
    Vec2 framesLaidOutFor_{};  ///< The size of their panel when the frames were placed.
};

}  // namespace oakhallow
