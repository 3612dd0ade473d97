#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/ItemsName.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class AktywujGdyZamkniety;
struct PlayerData;
class AudioEvent_;
class BibliotekaZasobow;
class BiliotekaWrogow;
class Camera;
class CameraRig;
class EnemyWavePack;
class Ikonka;
class Light;
class ParticleSystem;
class Payout;
class StoreItem;
class UiRect;
class ZasobyCreator;
class ZoomToFit;
struct MaterialyDlaBoxa;
enum class KategorieSklepu;
enum class RodzajMaterialu;

/// The one asset that the whole game shares: the catalogue, the live lists through which units find each other, shared
/// sounds and templates, and the small services that many components need. It outlives every scene.
///
/// Its operations are spread by subject over MyFunction.cpp (set-up, scene references), MyFunctionEffects.cpp,
/// MyFunctionIcons.cpp and MyFunctionEconomy.cpp.
class MyFunction {
public:
    bool DebugMoode = false;    ///< Developer mode.
    bool WylaczBtnAdd = false;  ///< Items other than power-ups are produced on a timer instead of bought for gems.
    bool Pauza = false;         ///< While set, `SlowMooo` does nothing.
    float TimeSwiata = 1;       ///< The speed that the player or the game flow last chose.
    float _timeT = 1;           ///< The time scale last set.

    // The catalogue and the libraries.
    std::vector<StoreItem*> AllStoreItems;  ///< Its order decides the levels' item sets.
    OrderedMap<ItemsName, StoreItem*> AllStoreItemsDictionary;
    std::vector<StoreItem*> ST_BuildnisMaterials, ST_CastleDefence, ST_CombatUnits, ST_PowerUps;
    class EnemyWavePack* EnemyWavePack = nullptr;    ///< The wave plans.
    BiliotekaWrogow* biliotekaWrogow = nullptr;      ///< The enemy library.
    BibliotekaZasobow* bibliotekaZasobow = nullptr;  ///< The library of item sets.
    class ZasobyCreator* ZasobyCreator = nullptr;    ///< The generator of item sets.
    std::array<int, 12> DamageMaterialInts{2, 4, 6, 8, 20, 22, 24, 26, 28, 30, 32, 34};  ///< A box's life by its level.
    std::vector<MaterialyDlaBoxa*> MaterialyDlaBoxaLista;                                ///< The box materials' looks.
    OrderedMap<RodzajMaterialu, MaterialyDlaBoxa*> MaterialyBoxDict;

    // Live lists. Objects add and remove themselves.
    std::vector<Ref<Node>> Targets;            ///< Everything of the castle that enemies may attack.
    std::vector<Ref<Node>> EnemyTargets;       ///< Living enemies.
    std::vector<Ref<Node>> PlayerTargets;      ///< The player's units.
    std::vector<Ref<Node>> Boxes;              ///< Placed boxes.
    std::vector<Ref<Node>> BoxesGround;        ///< The grid's edge cells.
    std::vector<Ref<Node>> Exits;              ///< Where units may leave the level.
    std::vector<Ref<Node>> KsiezniczkiWGrze;   ///< Princesses in play.
    std::vector<Ref<Node>> KrolWGrze;          ///< The king in play.
    std::vector<Ref<Node>> ObiektyNamierzane;  ///< What spells are already aimed at.
    std::vector<Ref<Light>> LightsInGame;
    OrderedMap<int, Ref<AktywujGdyZamkniety>> KtoWJakimPokoju;  ///< Who has claimed each closed room.
    int GrupyPokoi = 0;                                         ///< Rooms closed in this level.
    int IleKlockowZespamowanych = 0;                            ///< Blocks taken under control.

    // Music.
    std::vector<std::string> BatlleMusic;
    std::string MenuMusic, WinMusic, DiscoMusic, OnKingDeath, OnGameOverKart;

    // Shared sounds.
    AudioEvent_ *WhipLow = nullptr, *Whip = nullptr, *WhipBig = nullptr, *Sound_Punch = nullptr, *ImpactHit = nullptr;
    AudioEvent_ *UI_Purchase = nullptr, *UI_popup = nullptr, *Ui_Error = nullptr, *Ui_whip = nullptr;
    AudioEvent_ *Ui_Price = nullptr, *Ui_Beben = nullptr, *Sound_Coin = nullptr, *Sound_Tick = nullptr;
    AudioEvent_ *Sound_Psss = nullptr, *Sound_Froze = nullptr, *Sound_IceBreak = nullptr;
    AudioEvent_ *Sound_FireParzenie = nullptr, *Sound_StoneSmallImp = nullptr;

    // Shared templates.
    Ref<Node> PrefDrabiny;                  ///< The siege ladder.
    Ref<Node> SoftDym;                      ///< Soft smoke.
    Ref<Node> FrozenPartikle;               ///< Frost.
    Ref<Node> PartikleSpawanie;             ///< Welding sparks.
    Ref<Node> PrefabHitPoints_Red;          ///< A damage number.
    Ref<Node> UI_Nagroda;                   ///< A reward card.
    Ref<Node> CoinUIFlyPref;                ///< A flying coin that credits one coin.
    Ref<Node> CoinUIAnimSala;               ///< A flying coin of the tax.
    Ref<Node> CoinUIAnimBezDodawaniaMonet;  ///< A flying coin that credits nothing.
    Ref<Node> GemUIAnimBezDodawaniaMonet;   ///< A flying gem that credits nothing.
    Color KolorCzar1{1.f, 0.f, 1.f, 1.f};   ///< Tint of the freezing spell.

    // Values handed to a pooled object: written just before the spawn, read when it is enabled.
    Vec2 PozTarget{};                   ///< Where an arrow is aimed.
    float SizeBomb = 0, TimeBomb = 0;   ///< A blast's final scale and growing time.
    Vec2 TempPozNaErkanie{};            ///< Where a flying coin starts.
    Vec2 TempUiCelPoz{};                ///< Where it flies to.
    std::string CoinUIFlyPrefPoolName;  ///< The pool it returns to.
    Vec2 StartPozHitPoint{};            ///< Where a damage number starts.
    int HitPointsTemp = 0;              ///< The damage it shows.
    Ref<Node> TargetForHitPoints;       ///< What it follows.

    // What boxes crush.
    LayerMask BodyToKillGdyWKlockOsadzony;    ///< Under a box being placed.
    LayerMask BodyToKillGdyWcisnietyWKlocka;  ///< In the cell that a box slides into.

    // The store and its timers.
    KategorieSklepu KategoriaSklepu{};                                         ///< The coin store's category to open.
    float CoIleMinutPodatek = 1;                                               ///< Minutes between two tax collections.
    std::string NazwaDailyFreeCheestZaReklameZmiennej = "FreeChestZaReklame";  ///< Time key of the daily free chest.
    int CoIleDailyFreeCheest = 1;                                              ///< Minutes between two of them.
    std::string NAzwaWeeklyFreeCheestZmiennej = "CzasOstatniegoOtwarciaFreeChest";  ///< The weekly chest's time key.
    int CoIleMinutWeeklyFreeCheest = 1;                                             ///< Minutes between two of them.

    // Set-up.

    /// Builds the lookups and the lists by kind, and initialises the libraries.
    void InicjalizacjaEdytor();
    /// Does that again, then refreshes every item and unlocks those that the player has reached.
    void Inicjalizacja();
    /// Refreshes every item from the record.
    void OdswiezStoreItems();
    /// Gives every item its asset name and its terms.
    void ZmienNazwAllStoreItems();
    /// Empties the lists that belong to one level.
    void NaStartGamePlay();
    /// Finds the scene's objects behind the getters below.
    void NaStart();

    // Objects of the scene, found on first use. Each is empty when the scene has none.

    Ref<Camera> CameraUI();
    Ref<Camera> WorldCamera();
    Ref<CameraRig> ProCam();
    /// The full-screen rectangle that holds damage numbers and bars.
    Ref<UiRect> UIPool();
    /// The full-screen rectangle in which coins fly.
    Ref<UiRect> CoinUI();
    /// The gem counter.
    Ref<UiRect> GemsUI();
    /// Where flying coins land.
    Ref<UiRect> UIRogLewy();

    void SetCameraUI(Ref<Camera> camera) { CameraUI_T = camera; }
    void SetWorldCamera(Ref<Camera> camera) { WorldCameraT = camera; }
    void SetProCam(Ref<CameraRig> rig) { ProCamT = rig; }
    void SetUIPool(Ref<UiRect> rect) { UIPoolT = rect; }
    void SetCoinUI(Ref<UiRect> rect) { CoinsUI_T = rect; }
    void SetGemsUI(Ref<UiRect> rect) { GemsUI_T = rect; }
    void SetUIRogLewy(Ref<UiRect> rect) { UIRogLewyT = rect; }

    // Time.

    float _time() const { return _timeT; }
    /// Sets the time scale at once, ending any slow motion under way.
    void Set_time(float scale);
    /// Takes the time scale to `TimeToSlow` over `Duration` game seconds.
    void SlowMooo(float TimeToSlow, float Duration);

    // Effects.

    /// Makes sure that the pool "Part" exists.
    bool CzyJesPoolaPartilki();
    /// Plays a particle template from that pool.
    void SpamPartikle(Vec2 Poz, Ref<Node> PartiklePrefab);
    /// The same in a colour.
    void SpamPartikleIKoloruj(Vec2 Poz, Ref<Node> PartiklePrefab, Color Kolor);
    /// The same, giving the playing system.
    Ref<ParticleSystem> SpamPartAndGetPartObj(Vec2 Poz, Ref<Node> PartiklePrefab);
    /// A puff of soft smoke.
    void SpamSoftDym(Vec2 Poz, Color Kolor);
    /// Sends a coin from a point seen by `CameraWorld` to the coin counter.
    void SpamUiFlyCoin(Vec2 WorldPoz, Ref<Camera> CameraWorld, Ref<UiRect> PanelWKtorymBedaFlyMonety,
                       const std::string& NazwaPooli, Ref<Node> CoinPrefabb);
    /// Shows a damage number that follows `target`.
    void SpamHitPoints(int Ile, Vec2 Poz, Ref<Node> target);

    // Questions about the world.

    /// The candidates within `JakDalekoWidzi` of `MyPoz` towards which a ray over `ToCoWidze` first meets a layer of
    /// `MaskaWrogow`. The next call reuses the list.
    const std::vector<Ref<Node>>& FindAllObjectsInLayerMask(const std::vector<Ref<Node>>& ListaEnemy,
                                                            LayerMask ToCoWidze, LayerMask MaskaWrogow, Vec2 MyPoz,
                                                            float JakDalekoWidzi);
    /// Of those, the active one nearest to `place`, the first in the list on a tie. It casts no ray towards one that
    /// is no nearer than one already in sight.
    Ref<Node> nearestInSight(const std::vector<Ref<Node>>& ListaEnemy, LayerMask ToCoWidze, LayerMask MaskaWrogow,
                             Vec2 MyPoz, float JakDalekoWidzi, Vec2 place);
    /// Where a world point is on the screen, from 0 to 1 across it.
    Vec2 PozNaEkranieX(Vec2 Poz);
    /// Whether a world point lies on the castle's grid.
    bool PozNaGridzie(Vec2 Poz) const;
    /// Whether a ladder may reach from `PozDol` to `PozGora`.
    bool CzyMoznaBudowacDrabine(Vec2 PozDol, Vec2 PozGora) const;
    /// Crushes what is marked for it under a box being placed.
    void WykrywanieRzeczyDoZabiciaGdyKlockOsadzony(Vec2 PozTemp);
    /// Crushes what stands in the cell that a box moves into.
    void WykrywanieRzeczyDoZabiciaPodKlockiem(Vec2 PozTemp);

    // Icons.

    /// Shows a harmless copy of a block or unit template in `ikonka`, and returns `ikonka`. The picture appears two
    /// frames later; with `pivotDol` it stands on its bottom marker and stays hidden until the caller shows it.
    Ref<Ikonka> SpamujIkonke(Ref<Ikonka> ikonka, Ref<Node> KlocekPrefab, Ref<Node> Panel, bool pivotDol);
    /// Gives the icon the look of the item: unlocked or locked.
    void SprawdzCzyOdblokowany(StoreItem* St, Ref<Ikonka> ikonka);
    /// Gives the icon the unlocked or the locked look.
    void SetIkonkaJakoZablkowoana(Ref<Ikonka> ikonka, bool Odblokowana);

    // The camera.

    /// Switch the rig's zoom-to-fit off and on.
    void WylaczZoomToFitTarget();
    void WlaczZoomToFitTarget();
    /// Zooms to the camera's starting half-height plus `IleZoom`.
    void KamNewZoom(float IleZoom, float CzasPrzejscia);

    // Moving things across the canvas.

    /// A point of the canvas in the coordinates of `UIPool`.
    Vec2 PozUI(Vec2 UIPoz);
    /// Four points of an arch from `StartPoz` to `EndPoz`.
    std::vector<Vec2> GenerujLadnaSciezke(Vec2 StartPoz, Vec2 EndPoz) const;
    /// Carries `TargetToAnim` from the place of `UIObiektPoz1` to that of `UIObiektPoz2`. Ends without calling back if
    /// `TargetToAnim` is destroyed.
    void MoveObiektUIToOtherObiektUI(float Time, Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz1, Ref<Node> UIObiektPoz2,
                                     std::function<void()> NaKoniecAnimacji);
    /// Puts `TargetToAnim` at the animated screen position.
    void OnUpdatePoz(Ref<Node> TargetToAnim);
    /// Puts `TargetToAnim` at the place of `UIObiektPoz2`.
    void SetUiObiektToPozOtherObiekt(Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz2);
    Vec2 ScreenPozAnim{};  ///< The screen position of the move that advanced last.

    // Currencies, consumables and timed rewards.

    /// Tell the counters what to show.
    void TotalCoinsUpdateText(int TotalCoinsText);
    void TotalGemsUpdateText(int TotalGemsText);
    /// Count an amount onto its counter after `Delley` seconds, then credit it and save. It is owed from the call on.
    void AddCoinsTween(int Ile, float Delley);
    void AddGemsTween(int Ile, float Delley);
    /// Whether the player holds at least one of the consumable.
    bool CzyConsumbleJestKupiony(StoreItem* St) const;
    /// Gives the player one more of the consumable.
    void BuyConsumble(StoreItem* St);
    /// What that writes into a record, and nothing else.
    static void enterConsumable(PlayerData& record, const StoreItem& St);
    /// Whether that many minutes have passed since `CzasOstatniegoPobrania`.
    bool CzyJestDostepny(DateTime CzasOstatniegoPobrania, float TimeIntervalInMinute) const;
    /// Whether the timed reward under `NazwaZmiennejCzasu` is ready. A key seen for the first time starts its timer and
    /// saves.
    bool SprawdzCzyFreeChestJestDostepna(const std::string& NazwaZmiennejCzasu, int CoIleMinut,
                                         bool DostepnaZaPierwszymRazem) const;
    /// The time left until that reward, as text.
    std::string IleCzasuPozostalo(const std::string& NazwZmiennejCzasu, int CoIleMinut) const;
    /// Restarts that reward's timer.
    void ZebranyFreeChest(const std::string& NazwaZmiennejCzasu) const;
    /// The items that unlock at a stage; none after the first world.
    std::vector<StoreItem*> SprawdzCoBedzieOdblokowaneNaTymStageu(int Level) const;

private:
    /// The cached object, after `NaStart` has had a chance to find a missing one.
    template <class T>
    Ref<T> cached(const Ref<T>& object);
    Ref<ZoomToFit> zoomToFit();
    void applyTimeScale(float scale);
    void countUp(Payout payout, int amount, float delay, int balance, Event<int>& counter);
    /// Finishes an icon once its frame has been laid out.
    static Routine ResetSkalaICenter(Ref<Ikonka> Iko, bool pivotDol);

    Ref<Camera> CameraUI_T, WorldCameraT;
    Ref<UiRect> UIPoolT, CoinsUI_T, GemsUI_T, UIRogLewyT;
    Ref<CameraRig> ProCamT;
    Ref<ZoomToFit> ProCamera2DZoomToFitTargetsSkr;
    Tween MyTweenSloMo;
    float LastTimeSoundCoin = 0;
    std::vector<Ref<Node>> ListObjektowKtorzySaWDystansieIwLiniiWidzenia;  ///< The result of the last search.
};

/// The shared asset.
MyFunction& helper();

/// The time left as a countdown shows it: hours and minutes, or under an hour minutes and seconds. Each part is the
/// whole part of the time left, so that 1:59.9 reads 1 minute 59 and a countdown never shows more than is left. Whole
/// days are not shown.
std::string countdownText(double secondsLeft);

}  // namespace oakhallow
