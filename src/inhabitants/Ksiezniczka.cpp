/*
 * Brings a princess into a furnished room and ties her to its record. When the door block settles,
 * the spawner opens the door, waits, spawns her from the pool and passes on the block's room. She
 * then plays a sound and drops coins over the decor, while a second routine, started on spawn,
 * enters her in the game's list of princesses. Her death takes that entry out again.
 */
#include "inhabitants/Ksiezniczka.h"

#include "audio/AudioEvent_.h"
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "combat/Life_.h"
#include "effects/EfektNaRozwalanie.h"
#include "flow/GameMenager.h"
#include "inhabitants/DekorowanieWnetrz.h"
#include "inhabitants/LosujSkinSkel.h"
#include "platform/animation/Animator.h"

namespace oakhallow {
namespace {

constexpr float doorOpeningSeconds = 0.8f;
constexpr float secondsBetweenCoins = 0.05f;
constexpr const char* princessSkins[] = {"Ksiezniczka_nowa1", "Ksiezniczka_nowa2", "Ksiezniczka_nowa3",
                                         "Ksiezniczka_nowa4"};

std::vector<Ref<Box>> boxesOf(const Ref<KlocekDerkor>& decor) {
    return decor && decor->KlocekSkr ? decor->KlocekSkr->Boxes : std::vector<Ref<Box>>{};
}

}  // namespace

void SpamujOnOsadzonyKsiezniczke::onEnable() {
    listen(KloceSkr->OnKlocekOsadzony, &SpamujOnOsadzonyKsiezniczke::KloceSkr_OnOsadzony);
}

void SpamujOnOsadzonyKsiezniczke::KloceSkr_OnOsadzony() {
    // The flag is set in the same step as it is tested, so a block that reports settling again
    // does not spawn a second princess.
    if (!std::exchange(Zespawnowany, true)) start(PoczekajAzKlocekSieDobrzeOSadzi());
}

Routine SpamujOnOsadzonyKsiezniczke::PoczekajAzKlocekSieDobrzeOSadzi() {
    if (Anim) Anim->play("DorrOpen");
    co_await seconds(doorOpeningSeconds);
    const Ref<Pool> pool = Pool::named("P");
    if (!pool) co_return;

    if (EfektNaSpam) EfektNaSpam->Rozwal(ObiektToSpam->position());
    const PooledRef spawned = pool->spawn(ObiektToSpam, node().position());
    co_await nextFrame();
    // She may have left the pool's care during the frame just waited, so the reference is checked
    // again.
    if (!spawned) co_return;
    const auto princess = spawned->get<Ksiezniczka>();
    // Has to follow the spawn, because onSpawn clears the room that a reused princess had before.
    princess->InfoJakiPokojData = KloceSkr->node().get<KlocekDerkor>()->InfoJakiPokojData;
    princess->JestemWKomnacie();
}

void Ksiezniczka::onCreate() { Life = node().get<Life_>(); }

void Ksiezniczka::onEnable() { listen(Life->OnDeath, &Ksiezniczka::OnDeath); }

void Ksiezniczka::onSpawn() {
    InfoJakiPokojData.reset();
    ksiezniczData.reset();
    start(PoczekajAzSieLoasujSKinZaTrybi());
}

void Ksiezniczka::JestemWKomnacie() { start(JestemWKomacieE()); }

void Ksiezniczka::OnDeath() {
    // The data is present only once she has been listed, so dying earlier removes nothing, and the
    // reset below prevents a second removal.
    if (ksiezniczData) removeFirst(GameMenager::instance->ZdobyteKsiazniczki, *ksiezniczData);
    ksiezniczData.reset();
}

Routine Ksiezniczka::PoczekajAzSieLoasujSKinZaTrybi() {
    const auto looks = node().get<LosujSkinSkel>();
    co_await seconds(0.1f);
    MojSkin = looks->WybranySkin;
    co_await seconds(2);
    // About 2.1 seconds after the spawn, a princess who was given no room stays off the list.
    if (!InfoJakiPokojData) co_return;

    // The rent is fixed at this moment: a door of four boxes and three single-box pieces give 7,
    // and decor added later does not raise it.
    const int rent = InfoJakiPokojData->boxCount;
    ksiezniczData.emplace(MojSkin, looks->WybraneWlosy, looks->WybraneWlosyTyl, rent, rent);
    GameMenager::instance->ZdobyteKsiazniczki.push_back(*ksiezniczData);
}

Routine Ksiezniczka::JestemWKomacieE() {
    co_await endOfFrame();  // She picks her look in this same frame.
    const auto looks = node().get<LosujSkinSkel>();
    const bool isPrincess = looks && contains(princessSkins, looks->WybranySkin);
    (isPrincess ? SoundNaJestemWKomnacie : SoundNaJestemWKomKsiecio)->PlayInPoz(node().position(), 2, 1);
    co_await seconds(1);

    // By index, since the room may still be gaining decor.
    for (std::size_t i = 0; InfoJakiPokojData && i < InfoJakiPokojData->KlocekDerkors.size(); ++i) {
        // Works on a copy, because the routine pauses between coins and the block may be destroyed
        // meanwhile. Boxes lost by then are skipped below.
        const std::vector<Ref<Box>> boxes = boxesOf(InfoJakiPokojData->KlocekDerkors[i]);
        for (const Ref<Box>& box : boxes) {
            if (!box) continue;
            GameMenager::instance->ZespamujMonete(box->node().position(), 1);
            // Twenty boxes take about one second.
            co_await seconds(secondsBetweenCoins);
        }
    }
}

}  // namespace oakhallow
