#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

class MojeZasobyNaStart;
class StoreItem;
class UstalanieFalWrogaProced;
class ConsumbleInLevel;

/// One kind of block in a level's supply.
struct SetKlocka {
    StoreItem* StoreItemKlocka = nullptr;
    int Ile = 0;                       ///< How many the level's item set gives.
    int IleKupionnychDodatkowych = 0;  ///< How many more the player has bought for this level.
};

/// The block spawner: builds a level's supply, keeps the queue of waiting blocks, hands them to the player one at a
/// time, lets the waves start, and hands out the roof after a win.
class SpamerKlockow : public Component {
public:
    static inline Ref<SpamerKlockow> instance;

    Ref<Node> PozToSpam;                                            ///< Where blocks appear.
    std::vector<Ref<Node>> KlockiNaEnd;                             ///< The roof blocks; the stage picks one.
    UstalanieFalWrogaProced* UstalanieFalWrogaProcedSkr = nullptr;  ///< The wave planner, run at creation.
    Ref<Node> spareStartingBlocks;  ///< The starting-blocks panel for a level that the menu has left no copy for.
    bool Testuj = false;            ///< Hand out the test blocks one by one.
    std::vector<Ref<Node>> KlockiDoTestowania;  ///< The test blocks.

    /// The supply of the level on show: the level's item set, then the extras bought for it.
    OrderedMap<StoreItem*, SetKlocka> AllZestawDict;
    /// The supply by kind: walls, defences, units, residents and roofs.
    std::vector<SetKlocka> KL_BuMaterials, KL_CastleDefense, KL_Units, KL_CastleResidents, KL_Dachy;

    std::vector<StoreItem*> ListaKlockowDoZespamowania;  ///< The queue; its first entry is the next block.
    std::vector<Ref<Node>> PoolaKlocosDoZespNaStart;     ///< One entry for each starting block still to come.
    std::vector<Ref<Node>> PoolaBudowniczego;            ///< The builder's pool: each wall of the supply, shuffled.
    bool PrzestanSpamowacAutomatycznie = false;          ///< The starting blocks are used up.
    bool DachZespamowany = false;                        ///< The roof has been handed out.
    float Timer = 0;                                     ///< Play time, as the wave gate counts it.

    /// Builds the supply of a stage.
    void UzyjPooleZestawow(int KtoryLewelT);
    /// Records how many extras of an item in the supply the player now has.
    void setExtras(StoreItem* item, int extras);

    /// Empties the queue and the starting supply.
    void Reset();
    /// Starts the show with which a level opens, and then the first block.
    void RozpocznijSpamowanie();
    /// Hands out the next starting block.
    void SpamujNextKlocek();
    /// Hands out the first block of the queue, if there is one.
    void SpamujKlocekAutZListyOczekujacych();
    /// Hands out the first block of the queue, which must not be empty.
    void SpamowanieKlocaZListyDoZespamowania();
    /// Hands out a power-up's block at once; the block that it interrupts comes next.
    void SpamujNextKlocekSpecjalny(ConsumbleInLevel* KlocS);
    /// Hands out a wall block in the same way.
    void SpamujKlockiWalls();
    /// Hands out the roof block.
    void SpamujDach();
    /// Hands out any block, past the queue.
    void SpamujKlocekTestowy(Ref<Node> block);

    /// Puts a block into the queue at `index`.
    void InsertDoListyZespamowania(int index, Ref<Node> St);
    /// Puts a block at the end of the queue.
    void AddDoListyDoZespamowania(Ref<Node> St);
    void DodajKlocekDoListySpamowania(Ref<Node> St) { AddDoListyDoZespamowania(St); }
    /// Puts a pick-up's block at the end of the queue.
    void WrzucDoListyOczekujacej(ConsumbleInLevel* KlocS);
    /// Puts a wall from the builder's pool at the end of the queue.
    void DodajBudowalneDoListy();

    /// Makes a block from its template in the level container.
    Ref<Node> CreateKlocek(Ref<Node> block, Vec2 position);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    /// Counts the time that nothing is under the finger.
    void onFrame() override;

    void StartGame();
    void addToSupply(StoreItem* item, int count, int stage);
    std::vector<SetKlocka>* listOfKind(const StoreItem& item);
    /// Refills the builder's pool.
    void PrzygotujPooleBudowniczego();
    Ref<Node> takeFromBuildersPool();
    void insertIntoQueue(int index, Ref<Node> block);
    /// Answers the request that follows each placing.
    void SpamujAutomatuczniePoZespamowaniuKolejnyKlocek();
    /// Hands out a waiting block to a player who has none.
    void SpamujKlockiZPoczekalni();
    /// Puts the item of the block under control back at the front of the queue, and takes the block away.
    void putBackSteered();
    /// Puts a block at the front of the queue and hands it out.
    void handOutFirst(Ref<Node> block);
    void handOver(Ref<Node> block, StoreItem* item);
    void handOutTestBlock();
    Routine startTesting();

    /// Fills the queue, shows the starting blocks flying into it, and hands out the first.
    Routine StartE();
    Ref<MojeZasobyNaStart> refillStartingBlocks();
    Routine flyIntoQueue(Ref<MojeZasobyNaStart> panel, StoreItem* item, int count, int firstSlot);
    void popUpInQueue(int slot);
    /// Lets the waves start when it is time, keeps the blocks coming, and hands out the roof after a win.
    Routine PodczasGry();
    /// Hands out the roof once the last block is placed. A site with no room for either still gets its reward.
    Routine crownCastle();
    /// Whether the block under control after a win has lain untouched long enough to be let off.
    bool mayLetOffLastBlock() const;

    OrderedMap<Ref<Node>, StoreItem*> BilbKlocow;  ///< Every item, by its block.
    RoutineHandle StartCoutine;
    RoutineHandle waveGate_;
    Tween TweenK;                  ///< The punch of the strip's dots.
    float lastBlockLetAlone_ = 0;  ///< Game seconds without a finger since the last wait for a block began.
};

}  // namespace oakhallow
