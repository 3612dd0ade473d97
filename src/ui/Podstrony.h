#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "ui/RodzajPodstrony.h"

namespace oakhallow {

class PodstronaSklepu;

/// The page switcher of the main menu card. It also keeps the bottom bar's badges, and leads a new player to the
/// first purchases with a pointing finger.
class Podstrony : public Component {
public:
    static inline Ref<Podstrony> instance;

    std::vector<Ref<PodstronaSklepu>> WszystkiePodstrony;                      ///< All pages.
    OrderedMap<RodzajPodstrony, Ref<PodstronaSklepu>> WszystkiePodstronyDict;  ///< The same by kind.
    RodzajPodstrony NaJakiejPodstronieJestem = RodzajPodstrony::StronaGlowna;  ///< The page on show.
    Ref<Node> StronaGlownaObj;                                                 ///< The main page.
    bool StrGlonwaWlaczona = false;                                            ///< `WlaczStroneGlowna` has run.
    Ref<Node> Zasoby;                                                          ///< The resources bar.
    Ref<Node> PanelTopNaZasoby, PanelBottomNaZasoby;                           ///< Its two possible parents.
    Ref<Node> supplyOnMap, supplyInStore;        ///< The parents of the starting blocks, which every page shows.
    Ref<Node> resourcesOnMap, resourcesInStore;  ///< Where `PanelTopNaZasoby` stands on each kind of page.
    Ref<Node> DebgPage;                          ///< The developer page.
    Ref<Node> PalentTutorialPref;                ///< The pointing finger's template.
    Ref<Node> PalecTutorialZesp;                 ///< The finger on show.
    RoutineHandle TutorialSprzdaczE;             ///< The routine that moves it.
    std::vector<RodzajPodstrony> NaKtorychStronachMogeCosZupgradowac;  ///< Pages with something affordable.
    std::vector<RodzajPodstrony> NaKtorychPodstonachMogeCosUzyc;       ///< Pages with something owned.

    /// Switches to a page.
    void BtnWlacz(RodzajPodstrony page);
    /// Shows the main page, centred on the current stage.
    void WlaczStroneGlowna();
    /// Opens the ballroom.
    void WlaczSale();
    /// Opens the settings.
    void WlaczSetingsy();
    /// Shows or hides the developer page.
    void WlaczDebugPage();

    /// Refreshes every page and its badges.
    void SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach();
    /// Refreshes the badge that says the tax is due.
    void SprawdzamCzyPodatekDostepny();
    /// The store has changed: refreshes the pages' badges.
    void OdswiezStoreItemInAllStore();
    /// An item was upgraded: refreshes all badges.
    void AnimujUpdateParemetry();
    /// Refreshes all badges.
    void OdswiezStoreItemInAllStoreBexOdswiezacaniaParametrow();

    /// Restarts the pointing finger.
    void WlaczTutorialPalec();
    /// Puts a new finger at a point of the canvas.
    void SpamujePalec(Vec2 position);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void showPage(RodzajPodstrony page);
    void moveSupplyTo(Ref<Node> holder);
    void moveResourcesTo(Ref<Node> holder);
    Routine watchTimers();
    /// Points at a page's button, then at an item, then at its buy button.
    Routine TutorialSprawdzacz();
    Ref<PodstronaSklepu> pageToRecommend() const;
    Routine pointAtPurchase(Ref<PodstronaSklepu> page);
    void pointAt(Ref<Node> target);
};

}  // namespace oakhallow
