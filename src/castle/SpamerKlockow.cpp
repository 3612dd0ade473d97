/*
 * Decides which block the player steers next and when the waves may come. A change of level fills
 * the supply; the start of a game clears the queue and runs StartE, which queues the starting
 * blocks and then starts the wave gate. From then on each placed block asks for the next, while
 * other requests add blocks at the front or the end. The queue holds what is handed out, whereas
 * the starting pool only counts the starting blocks still due. After a win the gate's routine goes
 * on to crown the castle.
 */
#include "castle/SpamerKlockow.h"

#include "audio/AudioEvent_.h"
#include "castle/Klocek.h"
#include "castle/Sterowanie.h"
#include "castle/UI_KlockiDoZesp.h"
#include "data/ConsumbleInLevel.h"
#include "data/DataCr.h"
#include "data/ItemSets.h"
#include "data/StoreItem.h"
#include "enemies/EnemyWavePack.h"
#include "enemies/UstalanieFalWrogaProced.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiTweens.h"
#include "shared/Actions.h"
#include "shared/ExtRandom.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/UI_SamoGenerujace.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

// Seconds between two looks at the game, both in the wave gate and in the waits of crownCastle().
constexpr float gateInterval = 1.5f;
constexpr float longestBuildingTime = 120;  ///< Then the waves start, however many blocks are left.
/// After a win, a block that has lain untouched that long without finding a place is let off: a full site would
/// otherwise never end the level.
constexpr float longestLastBlock = 45;
// With five starting blocks, the waves become due once the third has been handed out.
constexpr int blocksLeftAtWaves = 2;
constexpr int mostExtras = 999;  ///< Of one item; bounds what a damaged save can ask for.

GameMenager& game() { return *GameMenager::instance; }
UI_KlockiDoZesp& strip() { return *UI_KlockiDoZesp::instance; }

bool isPlaying() { return game().MyGameState() == GameState::Game; }
bool takesRequests() { return isPlaying() || game().TestingMode; }
bool isSteering() { return static_cast<bool>(Sterowanie::instance->Target); }

/// The tutorial takes no extras: its squares fit only its own blocks, in their order.
bool isTutorial(int stage) { return stage == 1 && playerData().PoziomTrudnosci == 1; }

/// The treasure lets the waves in as soon as the starting blocks are used up.
bool treasureDrawsTheWaves() { return game().SkarbZespamowany && !game().MoznaZaczacSpamowacFale; }

}  // namespace

void SpamerKlockow::onCreate() {
    instance = this;
    UstalanieFalWrogaProcedSkr->AllCombinations2();

    // A stage past the plan has no island, and so no start button.
    const int lastStage = countOf(UstalanieFalWrogaProcedSkr->EnemyWavePackSkr->LevelSetsPack);
    // The reference makes the assignment below correct the player data itself, not a copy.
    if (int& stage = playerData().Stage; stage > lastStage) {
        logWarning("The stored stage {} lies past the last one, {}", stage, lastStage);
        stage = lastStage;
    }
}

void SpamerKlockow::onEnable() {
    listen(Actions::StartGame, &SpamerKlockow::StartGame);
    // Only the opening is stopped here. The wave gate has to live on, because its routine places
    // the roof after a win.
    listen(Actions::GameIsFinishStopGameplay, [this] { StartCoutine.stop(); });
    listen(Actions::SpamujKlocek, &SpamerKlockow::SpamujAutomatuczniePoZespamowaniuKolejnyKlocek);
    listen(Actions::SpamujKlocekSpecjalny, &SpamerKlockow::SpamujNextKlocekSpecjalny);
    listen(Actions::SpamujKlocekNormalnyWall, &SpamerKlockow::SpamujKlockiWalls);
    listen(Actions::DodajKlocekDoListySpamowania, &SpamerKlockow::DodajKlocekDoListySpamowania);
    listen(Actions::WrzucDoListyOczekujacej, &SpamerKlockow::WrzucDoListyOczekujacej);
    listen(Actions::OnLevelChange, &SpamerKlockow::UzyjPooleZestawow);
    listen(Actions::DodajBudowalneDoListy, &SpamerKlockow::DodajBudowalneDoListy);
}

void SpamerKlockow::onStart() {
    // The way back from a prefab to its item. insertIntoQueue() relies on it and throws for a
    // prefab that is not listed, so this has to be filled before anything is queued.
    for (StoreItem* item : helper().AllStoreItems) BilbKlocow[item->PrefabKlocek] = item;
    if (Testuj) start(startTesting());
}

// The supply

void SpamerKlockow::UzyjPooleZestawow(int KtoryLewelT) {
    AllZestawDict.clear();
    for (auto* list : {&KL_BuMaterials, &KL_CastleDefense, &KL_Units, &KL_CastleResidents, &KL_Dachy}) list->clear();

    BibliotekaZasobow& library = *helper().bibliotekaZasobow;
    // Stages count from 1 and the library's sets from 0, so stage 1 asks for set 0.
    library.WbierzZestItesmowNaPodstawieLewlu(KtoryLewelT - 1);
    for (const ItemsDetails& entry : library.WybranyZestItemsow.ListaZasobow)
        addToSupply(entry.ST, entry.ile, KtoryLewelT);
    if (isTutorial(KtoryLewelT)) return;
    // These items enter with a count of 0, so that only the stored extras give them blocks.
    for (ItemsName name : playerData().ExtraZasobyNaLewel.valueOr(KtoryLewelT)) {
        addToSupply(helper().AllStoreItemsDictionary.valueOr(name), 0, KtoryLewelT);
    }
}

void SpamerKlockow::addToSupply(StoreItem* item, int count, int stage) {
    // The first entry wins: an extra that the level's own set already holds must not replace its
    // count with 0.
    if (!item || AllZestawDict.contains(item)) return;
    const int stored = DataCr::instance->LoadInt(item->key(fmt::format("_Lev_{}Dodatkowe", stage)));
    // The stored number is forced into range: -5 becomes 0 and 5000 becomes 999.
    const SetKlocka entry{item, count, isTutorial(stage) ? 0 : std::clamp(stored, 0, mostExtras)};
    AllZestawDict[item] = entry;
    if (std::vector<SetKlocka>* list = listOfKind(*item)) list->push_back(entry);
}

// Each entry exists twice, as separate copies in AllZestawDict and in the list of its kind, so
// both have to be changed together. An item outside the supply is left alone.
void SpamerKlockow::setExtras(StoreItem* item, int extras) {
    if (SetKlocka* entry = AllZestawDict.find(item)) entry->IleKupionnychDodatkowych = extras;
    if (std::vector<SetKlocka>* list = listOfKind(*item)) {
        const auto entry = std::ranges::find(*list, item, &SetKlocka::StoreItemKlocka);
        if (entry != list->end()) entry->IleKupionnychDodatkowych = extras;
    }
}

// Answers null for the remaining kinds; such items are found in AllZestawDict alone.
std::vector<SetKlocka>* SpamerKlockow::listOfKind(const StoreItem& item) {
    switch (item.JakiRodzaj) {
        case StoreItem::Rodzaj::MatBudowlane: return &KL_BuMaterials;
        case StoreItem::Rodzaj::CastleDefence: return &KL_CastleDefense;
        case StoreItem::Rodzaj::CombatUnits: return &KL_Units;
        case StoreItem::Rodzaj::CastleResidence: return &KL_CastleResidents;
        default: return nullptr;
    }
}

void SpamerKlockow::PrzygotujPooleBudowniczego() {
    std::vector<Ref<Node>> walls;
    // Each material goes in once, however many of it the supply holds.
    for (const SetKlocka& entry : KL_BuMaterials) walls.push_back(entry.StoreItemKlocka->PrefabKlocek);
    PoolaBudowniczego = ExtRandom::Shuffle(walls);
}

// Draws without putting back: with three materials, three draws give each of them once before the
// pool is filled and shuffled again. The answer is empty if the level has no building materials,
// so callers have to allow for that.
Ref<Node> SpamerKlockow::takeFromBuildersPool() {
    if (PoolaBudowniczego.empty()) PrzygotujPooleBudowniczego();
    if (PoolaBudowniczego.empty()) return {};
    const Ref<Node> wall = PoolaBudowniczego.front();
    PoolaBudowniczego.erase(PoolaBudowniczego.begin());
    return wall;
}

// The queue

void SpamerKlockow::insertIntoQueue(int index, Ref<Node> block) {
    StoreItem* item = BilbKlocow.at(block);
    ListaKlockowDoZespamowania.insert(ListaKlockowDoZespamowania.begin() + index, item);
    // The strip mirrors the queue, so every insertion or removal has to be made in both at the
    // same index.
    strip().SpamujIkonke(item, index);
}

void SpamerKlockow::InsertDoListyZespamowania(int index, Ref<Node> St) {
    if (!St || !takesRequests()) return;
    logInfo("Dodaje do listy {} na pozycje {}", St->name, index);
    // A position beyond the end means the end: with three blocks waiting, 10 becomes 3.
    insertIntoQueue(std::clamp(index, 0, countOf(ListaKlockowDoZespamowania)), St);
}

void SpamerKlockow::AddDoListyDoZespamowania(Ref<Node> St) {
    if (St && isPlaying()) insertIntoQueue(countOf(ListaKlockowDoZespamowania), St);
}

void SpamerKlockow::WrzucDoListyOczekujacej(ConsumbleInLevel* KlocS) {
    const Ref<Node> block = KlocS->ZwyklyKlocWall ? takeFromBuildersPool() : KlocS->Prefab;
    InsertDoListyZespamowania(countOf(ListaKlockowDoZespamowania), block);
}

void SpamerKlockow::DodajBudowalneDoListy() {
    InsertDoListyZespamowania(countOf(ListaKlockowDoZespamowania), takeFromBuildersPool());
}

// Handing out

Ref<Node> SpamerKlockow::CreateKlocek(Ref<Node> block, Vec2 position) {
    return instantiate(block, position, 0, game().Smietnik);
}

// The item may be null, as it is for the roof. Such a block cannot be put back into the queue when
// another one interrupts it.
void SpamerKlockow::handOver(Ref<Node> block, StoreItem* item) {
    const Vec2 spawnPoint = PozToSpam->position();
    const Ref<Node> made = CreateKlocek(block, spawnPoint);
    Sterowanie::instance->node().setPosition(spawnPoint);
    Sterowanie::instance->SterujKlockiem(made, item);
}

void SpamerKlockow::SpamowanieKlocaZListyDoZespamowania() {
    // The queue must not be empty, or at() throws; both callers test this first.
    StoreItem* item = ListaKlockowDoZespamowania.at(0);
    ListaKlockowDoZespamowania.erase(ListaKlockowDoZespamowania.begin());
    strip().UsunPierwsza();
    handOver(item->PrefabKlocek, item);
}

void SpamerKlockow::SpamujKlocekAutZListyOczekujacych() {
    if (!ListaKlockowDoZespamowania.empty()) SpamowanieKlocaZListyDoZespamowania();
}

// The pool's front is dropped merely as a count, and the block comes from the front of the queue,
// which may be a different one if a request has pushed in. When the pool is already empty, nothing
// is handed out here; the flag passes that task on to the caller.
void SpamerKlockow::SpamujNextKlocek() {
    if (PoolaKlocosDoZespNaStart.empty()) {
        PrzestanSpamowacAutomatycznie = true;
        if (treasureDrawsTheWaves()) game().SpamujFaleWrogow();
    } else if (isPlaying()) {
        PoolaKlocosDoZespNaStart.erase(PoolaKlocosDoZespNaStart.begin());
        SpamujKlocekAutZListyOczekujacych();
    }
}

void SpamerKlockow::SpamujAutomatuczniePoZespamowaniuKolejnyKlocek() {
    // A request that waited for the finger to lift may find another block handed out. Placing that one asks again.
    if (isSteering()) return;
    if (!PrzestanSpamowacAutomatycznie) SpamujNextKlocek();
    // Deliberately not an else: the call above may just have set the flag, and the same request
    // must then still get a block from the queue.
    if (PrzestanSpamowacAutomatycznie && isPlaying()) SpamujKlocekAutZListyOczekujacych();
    if (Testuj && !isSteering()) handOutTestBlock();
}

// Called by the wave gate for a player with empty hands, once the starting blocks have run out.
void SpamerKlockow::SpamujKlockiZPoczekalni() {
    if (ListaKlockowDoZespamowania.empty()) return;
    SpamowanieKlocaZListyDoZespamowania();
    if (PoolaKlocosDoZespNaStart.empty() && treasureDrawsTheWaves()) game().MoznaZaczacSpamowacFale = true;
}

void SpamerKlockow::SpamujNextKlocekSpecjalny(ConsumbleInLevel* KlocS) {
    logInfo("SpamujNextKlocekSpecjalny {}", KlocS->Prefab->name);
    if (!takesRequests()) return;
    const bool interrupts = isSteering();
    // The interrupted block goes back first and the special one is then put in front of it. With A
    // steered, B and C waiting and S requested, the queue becomes A, B, C, then S, A, B, C; S is
    // handed out and A follows next.
    putBackSteered();
    if (interrupts) logInfo("KasujeToCoBylo {}", KlocS->Prefab->name);
    handOutFirst(KlocS->Prefab);
}

void SpamerKlockow::SpamujKlockiWalls() {
    if (!takesRequests()) return;
    // The wall is drawn before the steered block is touched, so without building materials the
    // player keeps what he has.
    if (const Ref<Node> wall = takeFromBuildersPool()) {
        putBackSteered();
        handOutFirst(wall);
    }
}

void SpamerKlockow::putBackSteered() {
    Sterowanie& controls = *Sterowanie::instance;
    if (!controls.Target) return;
    if (controls.StoreItemTargetu) InsertDoListyZespamowania(0, controls.StoreItemTargetu->PrefabKlocek);
    // Has to be fetched while Target is still set. Target is then cleared before the block goes,
    // so that isSteering() no longer counts it.
    Node& interrupted = controls.Target->node();
    controls.Target = nullptr;
    interrupted.setActive(false);
    destroy(interrupted);
}

void SpamerKlockow::handOutFirst(Ref<Node> block) {
    InsertDoListyZespamowania(0, block);
    SpamujKlocekAutZListyOczekujacych();
}

void SpamerKlockow::SpamujDach() {
    Sterowanie::instance->OstatniKlocek = true;
    // The roofs repeat: with three of them, level 4 takes index 1. A negative level counts as 0,
    // and the list must not be empty.
    handOver(KlockiNaEnd.at(std::max(game().LewelNaStart, 0) % countOf(KlockiNaEnd)), nullptr);
}

void SpamerKlockow::SpamujKlocekTestowy(Ref<Node> block) { handOver(block, BilbKlocow.valueOr(block)); }

void SpamerKlockow::handOutTestBlock() {
    if (KlockiDoTestowania.empty()) return;
    const Ref<Node> block = KlockiDoTestowania.front();
    KlockiDoTestowania.erase(KlockiDoTestowania.begin());
    SpamujKlocekTestowy(block);
}

Routine SpamerKlockow::startTesting() {
    co_await seconds(1);
    handOutTestBlock();
}

// The opening of a level

void SpamerKlockow::StartGame() {
    Reset();
    RozpocznijSpamowanie();
}

void SpamerKlockow::Reset() {
    // A gate left from the previous game would otherwise go on handing out blocks and counting
    // towards the waves of the new one.
    waveGate_.stop();
    DachZespamowany = false;
    PrzestanSpamowacAutomatycznie = false;
    ListaKlockowDoZespamowania.clear();
    PoolaKlocosDoZespNaStart.clear();
    PoolaBudowniczego.clear();
}

void SpamerKlockow::RozpocznijSpamowanie() {
    // Two openings at once would both fill the queue.
    StartCoutine.stop();
    StartCoutine = start(StartE());
}

Ref<MojeZasobyNaStart> SpamerKlockow::refillStartingBlocks() {
    // A reference, so that a panel made here is stored in the game and used again at the next
    // start.
    Ref<MojeZasobyNaStart>& panel = game().MojeZasobyNaStartInGame;
    if (!panel) panel = instantiate(spareStartingBlocks, game().CanvasInGame)->getInChildren<MojeZasobyNaStart>();
    panel->node().setActive(true);
    panel->UsunWszystkie();
    panel->SpamowanieZasobowZeSpamerKlockow();
    return panel;
}

Routine SpamerKlockow::StartE() {
    const Ref<MojeZasobyNaStart> panel = refillStartingBlocks();
    // A copy, because the loops below run across waits and must not depend on the panel keeping
    // its own map unchanged.
    const OrderedMap<StoreItem*, int> counts = panel->ZespamowaneSTIle;
    game().UI_SamoGenerujaceSkr->node().setActive(false);

    // The strip's icons are built out of sight, and then pop up one by one.
    const Ref<UiRect> slots = strip().PanetlGrid1->node().get<UiRect>();
    strip().SetTloNaStart();
    slots->setAnchoredPosition({0, 500});
    for (const auto& [item, count] : counts) {
        for (int i = 0; i < count; ++i) {
            // Pool and queue get one entry for each single block, so an item with a count of 3 is
            // entered three times in both.
            PoolaKlocosDoZespNaStart.push_back(item->PrefabKlocek);
            AddDoListyDoZespamowania(item->PrefabKlocek);
        }
    }
    co_await seconds(0.2f);
    slots->setAnchoredPosition({0, 0});
    strip().hideIcons();
    co_await seconds(0.1f);
    co_await frames(3);

    panel->PanetlGrid1->setEnabled(false);
    panel->PanetlGrid2->setEnabled(false);
    int slot = 0;
    for (const auto& entry : counts) {
        co_await flyIntoQueue(panel, entry.first, entry.second, slot);
        // The next item begins behind the slots of this one: counts of 3 and 2 take slots 0 to 2
        // and 3 to 4.
        slot += entry.second;
    }

    strip().EfektZwiniecia();
    tweenPosition(strip().UITlo->node(), strip().Rog->node().position(), 0.2f).ease(Ease::InQuad);
    co_await seconds(1);

    game().TextKtoryLewel->setText(translate("Level") + std::to_string(playerData().Stage));
    game().TextKtoryLewel->node().setActive(true);
    PrzygotujPooleBudowniczego();
    co_await nextFrame();

    // After an early power-up the player already has a block, and placing it asks for the next.
    if (!isSteering()) SpamujNextKlocek();
    co_await seconds(1);
    waveGate_ = start(PodczasGry());
}

Routine SpamerKlockow::flyIntoQueue(Ref<MojeZasobyNaStart> panel, StoreItem* item, int count, int firstSlot) {
    constexpr float flightTime = 0.1f;
    if (const Ref<Ikonka> icon = panel->ZespIkonkiD.valueOr(item)) {
        const Ref<Node> flying = icon->node();
        flying->setParent(strip().UITlo->node());
        tweenPosition(flying, strip().slotPosition(firstSlot), flightTime)
            .ease(Ease::InOutQuad)
            .onComplete(flying, [flying] { destroy(flying); });
    }
    helper().Whip->Play(1, 1);
    co_await seconds(flightTime);

    for (int left = count - 1; left >= 0; --left) {
        // Counts slots up while the number left counts down. For three blocks from slot 2, left
        // runs 2, 1, 0 and the slots are 2, 3, 4; the text shows 2, then 1, and disappears at 0.
        popUpInQueue(firstSlot + count - 1 - left);
        helper().Whip->Play(1, 1);
        if (const Ref<UI_Text> shown = panel->ZespIkonkiTextD.valueOr(item)) {
            shown->textObj->setText(std::to_string(left));
            shown->node().setActive(left > 0);
        }
        co_await seconds(0.05f);
    }
}

void SpamerKlockow::popUpInQueue(int slot) {
    if (slot >= UI_KlockiDoZesp::expandedIcons) {
        // Blocks follow each other quickly, so the previous punch is finished first; otherwise the
        // new one would start from a size that is still distorted.
        TweenK.complete();
        strip().Kropeczki->setActive(true);
        TweenK = punchScale(strip().Kropeczki, 0.6f, 0.1f);
    } else if (slot < countOf(strip().ZespIkonki)) {
        Node& icon = strip().ZespIkonki[slot]->node();
        icon.setActive(true);
        punchScale(icon, 0.8f, 0.1f, 2);
    }
    helper().Sound_StoneSmallImp->Play(1, 0.6f);
}

// The wave gate

Routine SpamerKlockow::PodczasGry() {
    while (game().PauzaWGrze) co_await nextFrame();  // The tutorial's card would replace the pause card.
    game().Tutorial = isTutorial(playerData().Stage);
    if (game().Tutorial && isPlaying()) game().ZespTutorial1();

    Timer = 0;
    while (isPlaying()) {
        Timer += gateInterval;
        // The time limit is strict: the 80th round has exactly 120, so the 81st, with 121.5, is
        // the first to pass it. A level with few starting blocks is due in the first round.
        const bool due = Timer > longestBuildingTime || countOf(PoolaKlocosDoZespNaStart) <= blocksLeftAtWaves;
        if (due && !game().MoznaZaczacSpamowacFale && !game().Tutorial) game().SpamujFaleWrogow();
        // Blocks may join the queue after a request has found it empty, and no placed block will
        // then ask for them. This look picks them up.
        if (PrzestanSpamowacAutomatycznie && !isSteering()) SpamujKlockiZPoczekalni();
        co_await seconds(gateInterval);
    }

    // The loop also ends on a defeat; crownCastle() checks the state itself and then does nothing.
    co_await crownCastle();
}

Routine SpamerKlockow::crownCastle() {
    const auto waitsForBlock = [] { return game().MyGameState() == GameState::Win_WaveCleard && isSteering(); };
    // onFrame() adds to this during play as well, so it is zeroed before each of the two waits.
    // The last block and the roof thus get their full time separately.
    lastBlockLetAlone_ = 0;
    while (waitsForBlock() && !mayLetOffLastBlock()) {
        logInfo("SpamujDach {}", toString(game().MyGameState()));
        co_await seconds(gateInterval);
    }
    // The state may have changed during the wait, so it is read again; the flag keeps a second
    // roof from being made.
    if (game().MyGameState() != GameState::Win_WaveCleard || DachZespamowany) co_return;
    if (isSteering()) Sterowanie::instance->ZakonczSpamowanie();
    DachZespamowany = true;
    SpamujDach();

    lastBlockLetAlone_ = 0;
    while (waitsForBlock() && !mayLetOffLastBlock()) co_await seconds(gateInterval);
    // Reached with the roof no longer steered, or with another state, the routine has nothing left
    // to do. Only a roof that is let off makes it end the game from here.
    if (!waitsForBlock()) co_return;
    Sterowanie::instance->ZakonczSpamowanie();
    game().SpamujMonetyIZakonczGre();
}

bool SpamerKlockow::mayLetOffLastBlock() const {
    // A block under the player's finger is not taken away, even when its time is up.
    return !Sterowanie::instance->IsTouching && Time::reached(lastBlockLetAlone_, longestLastBlock);
}

void SpamerKlockow::onFrame() {
    if (!Sterowanie::instance->IsTouching) lastBlockLetAlone_ += Time::delta();
}

}  // namespace oakhallow
