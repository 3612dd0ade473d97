/*
 * Probes and damages the castle grid at the node's own position, and logs experiments that list
 * enemy groups. The grid methods go through the shared `World` and `FloodSkrypt` instances, which
 * must exist by then. The enemy methods are static and touch no scene state: they build lists of
 * kinds and pass them to the log helpers.
 */
#include "devtools/Test.h"

#include "audio/AudioEvent_.h"
#include "castle/Box.h"
#include "castle/FloodSkrypt.h"
#include "castle/World.h"

namespace oakhallow {
namespace {

using enum Test::EnemyType;

constexpr Test::EnemyType allKinds[] = {Knight, Archer, BigKnight, Dragon1, Dragon2};

void logEnemies(const char* heading, const Test::Enemies& enemies) {
    // Indexed by the enum's value, so the order must match the declaration of `EnemyType`.
    static constexpr const char* names[] = {"Knight", "Archer", "BigKnight", "Dragon1", "Dragon2"};
    std::string list;
    for (const Test::EnemyType kind : enemies)
        list += std::string(list.empty() ? "" : ", ") + names[static_cast<int>(kind)];
    logInfo("{}{}", heading, list);
}

void logSets(const std::vector<Test::Enemies>& sets) {
    for (const Test::Enemies& set : sets) logEnemies("Zestaw wrogów: ", set);
}

}  // namespace

void Test::onStart() {
    // Read once, here: clearing the flag later does not end the loop. With the default times the
    // hits come 1, 3, 5 and so on seconds after the start.
    if (RozwalPoSekundze) start(keepHitting());
}

Routine Test::keepHitting() {
    co_await seconds(PoJakimCzasie);
    while (true) {
        KillKlocek();
        co_await seconds(PowtarzakPo);
    }
}

void Test::TakeDamage(int Damage) {
    const Ref<TileInfo> cell = World::instance->cellAt(node().position());
    if (!cell || !cell->Box) return;
    if (const auto life = cell->Box->node().get<Box_Life>())
        life->TakeDamage(node(), {}, Damage, {}, DamageKind::Pocisk);
}

void Test::Check() {
    logInfo("Check_ {}", node().name);
    World::instance->start(World::instance->RozwalBox(gridKey(node().position()), ObsuwajCeglyWDol));
}

void Test::SzukajZamkPrzestrz() {
    const Vec2 here = gridKey(node().position());
    const Vec2 cellUp{0, World::instance->CelSize};
    FloodSkrypt::instance->SzukajZamknitejPrzestrzeni({here, here + cellUp, here - cellUp});
}

void Test::PlayS() {
    if (Sound) Sound->PlayInPoz(node().position(), 1, 1);
}

void Test::allCombinations() {
    const Enemies army{Archer, Archer, BigKnight, BigKnight};
    // Picks by position, not by kind, so equal members give equal lines: this army logs Archer,
    // Archer, BigKnight twice and Archer, BigKnight, BigKnight twice.
    for (std::size_t i = 0; i < army.size(); ++i) {
        for (std::size_t j = i + 1; j < army.size(); ++j) {
            for (std::size_t k = j + 1; k < army.size(); ++k)
                logEnemies("Kombinacja wrogów: ", {army[i], army[j], army[k]});
        }
    }
}

void Test::allCombinations2() {
    std::vector<Enemies> pool;
    for (const EnemyType first : allKinds) {
        for (const EnemyType second : allKinds) {
            for (const EnemyType third : {Knight, Dragon1}) pool.push_back({first, second, third});
        }
    }
    // `pool` shrinks at each step, so each of its 5 * 5 * 2 = 50 triples is logged once, when the
    // last of its kinds unlocks: one for Knight alone, three more with Archer.
    Enemies unlocked;
    for (const EnemyType kind : allKinds) {
        unlocked.push_back(kind);
        logSets(SzukamOdblokowanychWrogow(unlocked, pool));
    }
}

void Test::Main() { logSets(GetEnemyCombinationsInBatches({Archer, Dragon1, BigKnight}, 3)); }

std::vector<Test::Enemies> Test::SzukamOdblokowanychWrogow(const Enemies& unlocked, std::vector<Enemies>& pool) {
    auto isOpen = [&](const Enemies& set) {
        return std::ranges::all_of(set, [&](EnemyType kind) { return contains(unlocked, kind); });
    };
    std::vector<Enemies> open;
    std::ranges::copy_if(pool, std::back_inserter(open), isOpen);
    std::erase_if(pool, isOpen);
    return open;
}

std::vector<Test::Enemies> Test::GetEnemyCombinationsInBatches(const Enemies& enemies, int batchSize) {
    std::vector<Enemies> all;
    // Kinds are ordered only within their own batch, and the last batch may be shorter: five kinds
    // in threes give 6 + 2 = 8 orderings. A batch size below 1 gives none.
    for (int first = 0; batchSize > 0 && first < countOf(enemies); first += batchSize) {
        const Enemies batch(enemies.begin() + first, enemies.begin() + std::min(first + batchSize, countOf(enemies)));
        std::ranges::move(GetAllCombinations(batch), std::back_inserter(all));
    }
    return all;
}

std::vector<Test::Enemies> Test::GetAllCombinations(const Enemies& enemies) {
    std::vector<Enemies> all;
    GetCombinationsRecursive(all, {}, enemies);
    return all;
}

void Test::GetCombinationsRecursive(std::vector<Enemies>& allCombinations, const Enemies& currentCombination,
                                    const Enemies& remainingEnemies) {
    // With nothing left to place, the ordering is complete. An empty input therefore gives one
    // empty ordering, not none.
    if (remainingEnemies.empty()) allCombinations.push_back(currentCombination);
    for (const EnemyType kind : remainingEnemies) {
        Enemies longer = currentCombination;
        longer.push_back(kind);
        Enemies rest = remainingEnemies;
        removeFirst(rest, kind);
        GetCombinationsRecursive(allCombinations, longer, rest);
    }
}

}  // namespace oakhallow
