#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class ConsumbleInLevel;
class Klocek;
class StoreItem;

/// The hub through which the areas of the game tell each other what happened. Its events outlive a scene.
struct Actions {
    // The course of a level
    static Event<> StartGame;                 ///< A level starts.
    static Event<> GameWin;                   ///< The level is won.
    static Event<> GameOver;                  ///< The level is lost or quit.
    static Event<> GameIsFinishStopGameplay;  ///< Play stops: a win, a loss, a quit, and again at the teardown.
    static Event<> ExitAndResetGameplay;      ///< The level is quit from the pause card.
    static Event<float> ChangedTimeSkale;     ///< The time scale was set.

    // Blocks
    static Event<> SpamujKlocek;                              ///< Hand out the next block.
    static Event<> SpamujKlocekNormalnyWall;                  ///< Hand out a plain wall block.
    static Event<ConsumbleInLevel*> SpamujKlocekSpecjalny;    ///< Hand out this special block now.
    static Event<ConsumbleInLevel*> WrzucDoListyOczekujacej;  ///< Put this special block on the waiting list.
    static Event<> DodajBudowalneDoListy;                     ///< Add building blocks to the hand-out list.
    static Event<Ref<Node>> DodajKlocekDoListySpamowania;     ///< Add this block template to the hand-out list.
    static Event<> ObrcamKlocek;                              ///< The steered block was turned.
    static Event<Ref<Klocek>> OnFirstUp;                      ///< The finger let go of a block that asks to be told.
    static Event<Ref<Klocek>> JestKolizja;                    ///< A block collided.
    static Event<> KlocekOsadzonyAction;                      ///< Boxes took their cells, placed or after a slide.
    static Event<int> IleKlockow;                             ///< Show this count of blocks.
    static Event<> PickUpKlikniety;                           ///< A pick-up was tapped.
    static Event<ConsumbleInLevel*> ZebranyKlocek;            ///< A pick-up was collected.
    /// A room was closed: the keys of its cells, and its number.
    static Event<std::vector<Vec2>, int> NaZamkniecieListaClosedShape;

    // Enemies
    static Event<int> KtoraFala;           ///< This wave starts, counted from 1.
    static Event<> WrogUsuniety;           ///< An enemy left the list of the living.
    static Event<Ref<Node>> AktywujArmie;  ///< This vehicle releases its soldiers.

    // Tutorials
    static Event<> WlaczTutKwadrat;           ///< Show the target squares.
    static Event<> TutorailKlocekZabudowany;  ///< Every square of a step is built over.
    static Event<> KoniecTutoriala;           ///< The ballroom tutorial ended.

    // Counters
    static Event<int> TCoinTextUpdate;  ///< Show this many coins.
    static Event<int> TGemsTextUpdate;  ///< Show this many gems.
    static Event<> ZebrMonetaUI;        ///< A flying coin reached its counter.
    static Event<> ZebrGemsyUI;         ///< A flying gem reached its counter.

    // The store
    static Event<StoreItem*> UpdateParemetry;               ///< The item's numbers changed.
    static Event<StoreItem*> AnimujUpdateParemetry;         ///< The item was upgraded.
    static Event<> OdswiezStoreItemInAllStore;              ///< Refresh every store page.
    static Event<StoreItem*> ConsumbleItemKupiony;          ///< A consumable was bought.
    static Event<StoreItem*> EfektNaDostanieConsunbleItem;  ///< A consumable came as an island's reward.

    // The menu and its map
    static Event<> ZmianaJezyka;                     ///< The player chose another language.
    static Event<int> OnLevelChange;                 ///< The menu shows another stage.
    static Event<int> WbranyLewelWScroll;            ///< The map selected this cell.
    static Event<int> ZakonczonyLewelIZdobytyZamek;  ///< This level was completed and its castle taken.
    static Event<int> OdblkowanyLewel;               ///< This level was unlocked.
    static Event<int> WyspaZdobytaZgarnijNagrody;    ///< This level's island hands out its rewards.
    static Event<> DajReszteItemoowZWyspy;           ///< Hand out the rest of the island's items.
    static Event<StoreItem*> UsunZWyspyTaIkonke;     ///< Take this item's icon off the island.
};

}  // namespace oakhallow
