/*
 * Stands a ready-made set of blocks on the site when a level starts, and makes the castle flash
 * when its roof settles. The stage number picks the set; a copy goes under Smietnik, and its
 * blocks are marked in onCreate as starting on the scene. The roof's own event sets off the flash,
 * and the final effect follows after a short wait.
 */
#include "castle/StartScenery.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "effects/Background.h"
#include "flow/GameMenager.h"
#include "platform/render/Camera.h"
#include "shared/Actions.h"
#include "shared/ExtRandom.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void KlockiNaStart::onEnable() { listen(Actions::StartGame, &KlockiNaStart::StartGame); }

void KlockiNaStart::StartGame() {
    const PlayerData& player = playerData();
    // The stage wraps round the list, which must not be empty: with 3 sets, stage 7 takes index 1.
    const Ref<Part> set = ZestawyKlockow.at(static_cast<std::size_t>(player.Stage) % ZestawyKlockow.size());
    set->node().setActive(true);
    SpamWybrany(player.Stage == 1 && player.PoziomTrudnosci == 1 ? KlocekNaTutorial : set);
}

void KlockiNaStart::SpamWybrany(Ref<Part> WybranyKlock) {
    const World& world = *World::instance;
    const float width = WybranyKlock->Koniec->localPosition().x;
    const int columns = countOf(world.gridList.front());
    logInfo("SzerokoscSwiata {}", columns);

    Vec2 position;
    if (const int cells = static_cast<int>(width / world.CelSize); cells < columns) {
        position =
            world.cellAtIndex(Random::range(1, columns - cells - 1), 1)->PozNaGridzie - Vec2{0, world.CelSize / 2};
    } else {
        // A set as wide as the site or wider has no column to choose, so it is centred on the
        // view: a width of 6 puts its origin 3 to the left of the centre.
        const Vec2 viewCentre = helper().WorldCamera()->viewportToWorld({0.5f, 0.5f});
        position = {viewCentre.x - width / 2, world.cellAtIndex(0, 1)->PozNaGridzie.y};
    }
    instantiate(WybranyKlock->node(), position, 0, GameMenager::instance->Smietnik);
}

void ZesKlockowNaStart::onCreate() {
    for (const Ref<Klocek>& block : node().getAllInChildren<Klocek>()) block->StartNaScenie = true;
}

void Skarb::onEnable() { GameMenager::instance->SkarbZespamowany = true; }

void KlocekEnd::onEnable() { listen(KlocekSkr->OnKlocekOsadzony, &KlocekEnd::Osadzony); }

Routine KlocekEnd::Efekt() {
    constexpr Color smoke{1, 1, 0.3f, 0.2f};
    for (const Ref<Box>& box : World::instance->BoxeLista) {
        flashOnLanding(*box);
        if (ExtRandom::Chance(1, 2) && !box->WnetrzeTlo) helper().SpamSoftDym(box->node().position(), smoke);
    }
    co_await seconds(Deley);
    playEffect(EfektNaOsadzenie, KlocekSkr->node().position());
}

}  // namespace oakhallow
