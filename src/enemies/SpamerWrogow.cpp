/*
 * Runs a level's attack with two kinds of routine. One paces the level and starts the waves; each
 * wave then has its own routine that spawns its groups, so waves may overlap. They meet in the
 * shared interval and in the count of groups still to spawn, which a wave writes and the pacing
 * loop reads. Each removal of an enemy checks whether the level is won.
 */
#include "enemies/SpamerWrogow.h"

#include <array>

#include "audio/AudioManager.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "effects/Global_Kolors.h"
#include "flow/GameMenager.h"
#include "platform/render/Camera.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float siteClearance = 2;  // Enemies never enter nearer to the site than this.
constexpr float secondsBetweenGroups = 3;
constexpr int largestOneSidedGroup = 50;
constexpr float flightLane = 0.9f;     // Height between two flyers' lanes.
constexpr float flightStagger = 1.2f;  // The most that a flyer enters further out than its spawn point.
constexpr float flightJitter = 0.25f;  // Keeps the lanes from looking ruled.

/// Where the `unit`-th flyer of a group enters, seen from its spawn point: taking lanes in turn above and below the
/// middle, each a little further out or nearer, so that a group flies as a flock and not in one line.
Vec2 flightOffset(int unit, int side) {
    // Multiples of the lane height, repeating after seven flyers: unit 8 takes lane 1 and flies
    // 0.9 above the middle, before the jitter.
    static constexpr std::array lanes{0.0f, 1.0f, -1.0f, 0.5f, -1.5f, 1.5f, -0.5f};
    const float height = lanes.at(static_cast<std::size_t>(unit) % lanes.size()) * flightLane;
    // Outwards is negative on the left and positive on the right, so a flyer starts further from
    // the site, never nearer.
    const float outwards = Random::range(0.0f, flightStagger) * (side == 0 ? -1.0f : 1.0f);
    return {outwards, height + Random::range(-flightJitter, flightJitter)};
}

bool playing() { return GameMenager::instance->MyGameStateT == GameState::Game; }

/// 0 for the left, 1 for the right; always the same for one seed.
int drawSide(int seed) {
    Random::seed(seed);
    const int side = Random::range(0, 2);
    // Without this, every later draw in the game would follow from the fixed seed.
    Random::reseedFromClock();
    return side;
}

void beginBattleMood() {
    const auto& tracks = helper().BatlleMusic;
    if (AudioManager::instance && !tracks.empty()) {
        AudioManager::instance->LoadAddressable_MusicAndPlay(Random::pick(tracks), true);
    }
    if (Global_Kolors::instance) Global_Kolors::instance->WalkaKlory();
}

}  // namespace

void SpamerWrogow::onCreate() { instance = this; }

void SpamerWrogow::onEnable() {
    listen(Actions::StartGame, &SpamerWrogow::StartGame);
    listen(Actions::WrogUsuniety, &SpamerWrogow::WrogUsuniety);
    listen(Actions::GameOver, &SpamerWrogow::GameOver);
}

void SpamerWrogow::SetSpamPozytions() {
    const Ref<Camera> camera = helper().WorldCamera();
    const Vec2 leftEdge = camera->viewportToWorld({0, 0.5f});
    const Vec2 rightEdge = camera->viewportToWorld({1, 0.5f});
    // Takes whichever lies further out, the screen's edge or the clearance: with the edge at -10
    // and the site starting at -9, walkers enter at -11.
    const std::array x{std::min(leftEdge.x, World::instance->StartPoz->position().x - siteClearance),
                       std::max(rightEdge.x, World::instance->EndPoz->position().x + siteClearance)};
    for (std::size_t side = 0; side < x.size(); ++side) {
        // Walkers keep the height of their spawn point, while flyers get the middle of the screen.
        SpamPozLAndR[side]->setPosition({x[side], SpamPozLAndR[side]->position().y});
        SpamPozSrodekLAndR[side]->setPosition({x[side], leftEdge.y});
    }
}

void SpamerWrogow::StartGame() {
    // Stops the routines of the previous game first, or they would go on spawning from the new
    // plan.
    GameOver();
    SetSpamPozytions();
    const std::vector<InvasionSchedule>& stages = WavePackNaStart->LevelSetsPack;
    // A copy, because waves are erased from it as they start. A stage beyond the plan replays the
    // last one. The plan needs at least one stage, and that stage at least one wave.
    PlanInwazjiNaTenPoziom = stages.at(std::clamp(playerData().Stage, 1, countOf(stages)) - 1);
    PrzerwaMidzyFalami = PlanInwazjiNaTenPoziom.WavePack.at(0).TimeToNextWave;
    IleFalDOSpamowania = countOf(PlanInwazjiNaTenPoziom.WavePack);
    KtoraFala = 0;
    IleWrogowDoZespPozsotalo = 0;
    KoniecSpamowaniaFali = false;
    SpamowanieFallWrogaE = start(SpamowanieFallWroga());
}

void SpamerWrogow::GameOver() {
    SpamowanieFallWrogaE.stop();
    for (const RoutineHandle& wave : std::exchange(StartSpamingFaleE, {})) wave.stop();
}

Routine SpamerWrogow::SpamowanieFallWroga() {
    logInfo("SpamowanieFallWroga");
    co_await seconds(1);
    while (!GameMenager::instance->MoznaZaczacSpamowacFale) co_await seconds(1);
    beginBattleMood();

    while (true) {
        if (KtoraFala < IleFalDOSpamowania && playing()) StartSpamWave();
        // Must outlast the 0.1 seconds after which the new wave sets its interval and adds its
        // groups; read earlier, both would still be those of the wave before.
        co_await seconds(0.2f);
        float left = PrzerwaMidzyFalami;
        co_await nextFrame();
        while (!Time::runOut(left)) {
            left -= Time::delta();
            // With nobody left on the field and no group still to come, the rest of the interval
            // is skipped.
            if (IleWrogowDoZespPozsotalo == 0 && helper().EnemyTargets.empty()) {
                left = 0;
                co_await nextFrame();
            }
            co_await nextFrame();
        }
    }
}

void SpamerWrogow::StartSpamWave() {
    logInfo("StartSpamWave {}", KtoraFala);
    Actions::KtoraFala.raise(KtoraFala + 1);
    StartSpamingFaleE.push_back(start(StartSpamingFale(KtoraFala + 1)));
    ++KtoraFala;
}

Routine SpamerWrogow::StartSpamingFale(int number) {
    logInfo("StartSpamingFale");
    // Lowered at once, so that the level cannot be won before this wave has spawned.
    KoniecSpamowaniaFali = false;
    co_await seconds(0.1f);
    std::vector<Wave>& waves = PlanInwazjiNaTenPoziom.WavePack;
    if (!playing() || waves.empty()) co_return;

    // Copied, since the wave is erased from the plan below while its groups are spawned over many
    // frames.
    const std::vector<Wrogowie> groups = waves.front().PaczkaWrogowDoFali;
    PrzerwaMidzyFalami = waves.front().TimeToNextWave;
    waves.erase(waves.begin());
    // Counts all groups up front, so that a pause between two of them does not look like the end
    // of the wave.
    IleWrogowDoZespPozsotalo += countOf(groups);

    for (int i = 0; i < countOf(groups); ++i) {
        if (i > 0) co_await seconds(secondsBetweenGroups);
        if (!playing()) co_return;
        const EnemyDetails& kind = *biliotekaWrogow->EnemyDictionary.at(groups[i].Name);
        // The side depends only on wave, group and stage, so a replayed stage attacks from the
        // same sides. Wave 2, second group, stage 4 gives seed 2 + 1 + 4 = 7.
        const int side = drawSide(number + i + playerData().Stage);
        for (int unit = 0; unit < groups[i].Ile; ++unit) {
            if (unit > 0) co_await seconds(kind.PrzerwaMiedzySpamowaniem);
            if (!playing()) co_return;
            spawnUnit(kind, groups[i].Ile, side, unit);
        }
        --IleWrogowDoZespPozsotalo;
    }
    // Another wave may still be spawning, so an empty plan alone is not enough. No wait lies
    // between the last unit and this line.
    KoniecSpamowaniaFali = waves.empty() && IleWrogowDoZespPozsotalo == 0;
}

void SpamerWrogow::spawnUnit(const EnemyDetails& kind, int groupSize, int side, int unit) {
    const auto spawnAt = [&](Ref<Node> point) { SpamujWroga(kind.Prefab, point->position().x, point->position().y); };
    if (kind.Rodzaj == EnemyDetails::EnemyType::Latajacy) {
        const Vec2 at = SpamPozSrodekLAndR[side]->position() + flightOffset(unit, side);
        SpamujWroga(kind.Prefab, at.x, at.y);
    } else if (groupSize > largestOneSidedGroup) {
        for (Ref<Node> point : SpamPozLAndR) spawnAt(point);
    } else {
        spawnAt(SpamPozLAndR[side]);
    }
}

void SpamerWrogow::SpamujWroga(Ref<Node> prefab, float x, float y) { Pool::named("P")->spawn(prefab, {x, y}); }

void SpamerWrogow::WrogUsuniety() {
    if (!GameMenager::instance) return;  // The scene is being unloaded.
    // An empty field also occurs between waves, hence the further checks that every wave has
    // started and finished spawning.
    if (helper().EnemyTargets.empty() && KtoraFala >= IleFalDOSpamowania && KoniecSpamowaniaFali && playing()) {
        GameMenager::instance->GameWin();
        logInfo("GameWin ");
    }
    logInfo("WrogUsuniety {}  {}  {}  {}KtoraFala {}IleFalDOSpamowania {}", PoolaAllDoZesp.size(),
            helper().EnemyTargets.size(), trueOrFalse(KoniecSpamowaniaFali),
            toString(GameMenager::instance->MyGameStateT), KtoraFala, IleFalDOSpamowania);
}

}  // namespace oakhallow
