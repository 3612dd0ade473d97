#include "drive/Bot.h"

#include <stdexcept>

#include "castle/Box.h"
#include "castle/World.h"
#include "combat/Life_.h"
#include "castle/Klocek.h"
#include "castle/PickUp.h"
#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/StoreItem.h"
#include "drive/CastlePlan.h"
#include "drive/Reports.h"
#include "drive/Session.h"
#include "flow/GameMenager.h"
#include "flow/Tutorial.h"
#include "platform/canvas/Button.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "ui/ButtonPowerup.h"

namespace oakhallow {
namespace {

// The pace of a practised player, in real seconds and world units.
constexpr double thinkingTime = 0.5;
constexpr double betweenTaps = 0.15;
constexpr float fingerSpeed = 9;
constexpr double settlingTime = 2.5;
constexpr float longestLevel = 1200;

/// This many attackers at the walls are worth a power-up.
constexpr int crowd = 5;

bool inLevel() {
    if (!GameMenager::instance) return false;
    const GameState state = GameMenager::instance->MyGameState();
    return state == GameState::Game || state == GameState::Win_WaveCleard || state == GameState::KingIsKilld_FnishGame;
}

Sterowanie& control() { return *Sterowanie::instance; }

/// The attackers on the site, the nearest to its middle first.
std::vector<Vec2> attackersAtWalls() {
    std::vector<Vec2> places;
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        if (enemy && std::abs(enemy->position().x) < Site::right + 1) places.push_back(enemy->position());
    }
    std::ranges::stable_sort(places, {}, [](Vec2 place) { return std::abs(place.x); });
    return places;
}

LevelResult takeStock(float start) {
    LevelResult result{.won = GameMenager::instance->LewelZdobyty, .seconds = Time::realNow() - start};
    for (const Ref<Box>& box : World::instance->BoxeLista) result.boxesLeft += box && !box->WnetrzeTlo ? 1 : 0;
    for (const Ref<Node>& king : helper().KrolWGrze) {
        const Ref<Life_> life = king->get<Life_>();
        result.kingsHealth = fractionBetween(0, life->LifeMax, life->Life());
    }
    return result;
}

class Bot {
public:
    explicit Bot(Session& session) : session_(session) {}

    /// Plays until the level is left, or for that many seconds.
    LevelResult play(float seconds) {
        const float start = Time::realNow();
        std::optional<LevelResult> result;
        while (!session_.ended() && inLevel() && Time::realNow() < start + seconds) {
            if (!result && GameMenager::instance->MyGameState() != GameState::Game) result = takeStock(start);
            if (GameMenager::instance->PauzaWGrze) {
                session_.press("resume");
            } else if (control().isSteering()) {
                handle(control().Target, control().StoreItemTargetu);
            } else if (!collectPickUp()) {
                callPowerUp();
            }
            session_.wait(0.1);
        }
        return result.value_or(LevelResult{.seconds = Time::realNow() - start});
    }

private:
    bool holds(Ref<Klocek> block) const { return !session_.ended() && inLevel() && control().isSteering() && control().Target == block; }
    static float skyline() { return SpamerKlockow::instance->node().position().y + Site::cell; }

    void handle(Ref<Klocek> block, const StoreItem* item) {
        if (!plan_) plan_.emplace();
        if (block != current_) failures_ = 0;
        current_ = block;
        session_.wait(thinkingTime);
        if (!holds(block)) return;
        if (item && item->JakiRodzaj == StoreItem::Rodzaj::PowerUps) return aim(block);

        const bool guided = TutorialBudowanie::instance && !TutorialBudowanie::instance->KoniecTutoriala;
        const bool guideToCome = control().Tutorial && control().KtoryKlocek == 1 && !TutorialBudowanie::instance;
        const std::vector<Move> moves = guided ? tutorialMoves(*block) : plan_->movesFor(*block, item);
        if (moves.empty() || (guideToCome && failures_++ < 3)) return idleWith(block);

        // A move that did not work is not tried again at once.
        const Move move = moves[static_cast<std::size_t>(failures_++) % moves.size()];
        if (!turn(block, move.taps)) return idleWith(block);
        const Vec2 goal = CastlePlan::centreOf(move.pivot);
        drag(block, {{block->node().position().x, skyline()}, {goal.x, skyline()}, goal});
        session_.waitUntil(settlingTime, [&] { return !holds(block); });
        if (block && block->JuzJestemOsadzony) plan_->notePlaced(move, *block, item);
    }

    /// Takes the block back up. The touch also tells a waiting guide to go on.
    void idleWith(Ref<Klocek> block) { drag(block, {{block->node().position().x, skyline()}, {0, skyline()}}); }

    bool turn(Ref<Klocek> block, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            const float before = block->node().localRotation();
            session_.tap(onScreen(gripOf(*block)));
            session_.wait(betweenTaps);
            if (!holds(block) || (!block->NieObracaj && block->node().localRotation() == before)) return false;
        }
        return true;
    }

    /// Where to put the finger down: near the block, but clear of the buttons at the screen's edges.
    static Vec2 gripOf(const Klocek& block) { return glm::clamp(block.node().position(), Vec2{-2, 2}, Vec2{2, 6}); }

    /// Leads the block's pivot through the points, holds it there, and lets go.
    void drag(Ref<Klocek> block, const std::vector<Vec2>& points, double hold = 0.05) {
        if (!holds(block)) return;
        Vec2 finger = gripOf(*block);
        session_.fingerDown(onScreen(finger));
        const Vec2 offset = block ? finger - block->node().position() : Vec2{0, 0};
        for (const Vec2 point : points) {
            while (finger != point + offset && holds(block)) {
                finger = moveTowards(finger, point + offset, fingerSpeed * Time::realDelta);
                session_.fingerMove(onScreen(finger));
            }
        }
        session_.waitUntil(hold, [&] { return !holds(block); });
        session_.fingerUp();
    }

    /// Holds a power-up over the foremost attacker. Some fire while held, the others when let go.
    void aim(Ref<Klocek> block) {
        const std::vector<Vec2> attackers = attackersAtWalls();
        const float x = attackers.empty() ? Site::left : attackers[attackers.size() / 4].x;
        drag(block, {{block->node().position().x, skyline()}, {x, skyline()}}, block->NieOsadzalny && !block->EventNaPierwszyTouchUp ? 2 : 0.1);
        session_.waitUntil(block && block->NieOsadzalny ? 0.1 : settlingTime, [&] { return !holds(block); });
    }

    bool collectPickUp() {
        const Ref<Pool> pool = Pool::named("P");
        for (const Ref<Node>& object : pool ? pool->spawned() : std::vector<Ref<Node>>{}) {
            if (!object->get<PickUp>()) continue;
            session_.tap(onScreen(object->position()));
            session_.wait(thinkingTime);
            return true;
        }
        return false;
    }

    void callPowerUp() {
        if (countOf(attackersAtWalls()) < crowd) return;
        for (const auto& button : GameMenager::instance->Ui_KlockiPanelInGame->node().getAllInChildren<ButtonPowerup>()) {
            if (button->Ile > 0 && session_.press(button->BtnSkr->node().name)) return;
        }
    }

    Session& session_;
    std::optional<CastlePlan> plan_;  ///< Made with the first block, when the ruins stand.
    Ref<Klocek> current_;
    int failures_ = 0;  ///< Tries so far with the current block.
};

}  // namespace

LevelResult playLevel(Session& session) {
    if (!inLevel()) throw std::runtime_error("no level is running");
    const LevelResult result = Bot(session).play(longestLevel);
    if (!session.ended() && inLevel()) throw std::runtime_error("the level does not end");
    return result;
}

void playAWhile(Session& session, float seconds) { Bot(session).play(seconds); }

}  // namespace oakhallow
