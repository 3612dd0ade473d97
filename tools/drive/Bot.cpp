#include "drive/Bot.h"

#include <stdexcept>

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/PickUp.h"
#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/Ui_KlockiPanel.h"
#include "castle/World.h"
#include "combat/Life_.h"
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
constexpr double betweenTaps = 0.15;
constexpr float fingerSpeed = 9;
constexpr double settlingTime = 2.5;
constexpr float longestLevel = 1200;

constexpr int bearableLoss = 10;  ///< Boxes.

bool inLevel() {
    if (!GameMenager::instance) return false;
    const GameState state = GameMenager::instance->MyGameState();
    return state == GameState::Game || state == GameState::Win_WaveCleard || state == GameState::KingIsKilld_FnishGame;
}

Sterowanie& control() { return *Sterowanie::instance; }

bool isPowerUp(const StoreItem* item) { return item && item->JakiRodzaj == StoreItem::Rodzaj::PowerUps; }

/// The attackers on the site, the nearest to its middle first.
std::vector<Vec2> attackersAtWalls() {
    std::vector<Vec2> places;
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        if (enemy && std::abs(enemy->position().x) < Site::right + 1) places.push_back(enemy->position());
    }
    std::ranges::stable_sort(places, {}, [](Vec2 place) { return std::abs(place.x); });
    return places;
}

int solidBoxes() {
    const auto isSolid = [](const Ref<Box>& box) { return box && !box->WnetrzeTlo; };
    return static_cast<int>(std::ranges::count_if(World::instance->BoxeLista, isSolid));
}

float kingsHealth() {
    if (helper().KrolWGrze.empty()) return 0;
    const Ref<Life_> life = helper().KrolWGrze.front()->get<Life_>();
    return static_cast<float>(life->Life()) / static_cast<float>(life->LifeMax);
}

LevelResult takeStock(float start) {
    return {GameMenager::instance->LewelZdobyty, Time::realNow() - start, solidBoxes(), kingsHealth()};
}

/// The kind of the attacker nearest the king, if one is near enough to strike him.
std::string attackerAtTheKing() {
    constexpr float strikingDistance = 1.5f;
    const Vec2 king = helper().KrolWGrze.front()->position();
    const Node* nearest = nullptr;
    float nearestDistance = strikingDistance;
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        const float distance = enemy ? glm::distance(enemy->position(), king) : strikingDistance;
        if (distance < nearestDistance) nearest = enemy.get(), nearestDistance = distance;
    }
    return nearest ? nearest->name : "afar";
}

class Bot {
public:
    Bot(Session& session, double thinkingTime) : session_(session), thinkingTime_(thinkingTime) {}

    /// Plays until the level is left, or for that many seconds.
    LevelResult play(float seconds) {
        const float start = Time::realNow();
        std::optional<LevelResult> result;
        while (!session_.ended() && inLevel() && Time::realNow() < start + seconds) {
            // The look that finds the fight over still counts, for the blows of its last frames.
            if (!result) watchTheFight();
            if (!result && GameMenager::instance->MyGameState() != GameState::Game) {
                result = takeStock(start);
                result->mostBoxes = mostStanding_;
                result->lowestKing = std::min(lowestKing_, result->kingsHealth);  // Also once he has left the list.
                if (!result->won && result->kingsHealth <= 0) result->kingFelledBy = lastStriker_;
            }
            if (GameMenager::instance->PauzaWGrze) {
                session_.press("resume");
            } else if (control().isSteering()) {
                handle(control().Target, control().StoreItemTargetu);
            } else if (!callPowerUp()) {
                collectPickUp();
            }
            session_.wait(0.1);
        }
        return result.value_or(LevelResult{.seconds = Time::realNow() - start});
    }

private:
    void watchTheFight() {
        mostStanding_ = std::max(mostStanding_, solidBoxes());
        if (helper().KrolWGrze.empty()) return;
        const float health = kingsHealth();
        if (health < lastHealth_) lastStriker_ = attackerAtTheKing();
        lastHealth_ = health;
        lowestKing_ = std::min(lowestKing_, health);
    }

    bool holds(Ref<Klocek> block) const {
        return !session_.ended() && inLevel() && control().isSteering() && control().Target == block;
    }
    static float skyline() { return SpamerKlockow::instance->node().position().y + Site::cell; }

    void handle(Ref<Klocek> block, const StoreItem* item) {
        if (!plan_) plan_.emplace();
        if (std::exchange(current_, block) != block) {
            failures_ = 0;
            think(block);
        }
        if (!holds(block)) return;
        if (isPowerUp(item)) return aim(block);

        const bool guided = TutorialBudowanie::instance && !TutorialBudowanie::instance->KoniecTutoriala;
        const bool guideToCome = control().Tutorial && control().KtoryKlocek == 1 && !TutorialBudowanie::instance;
        const std::vector<Move> moves = guided ? tutorialMoves(*block) : plan_->movesFor(*block, item);
        // After a win a block that fits nowhere is left to lie, as a player would: one that is held stays.
        if (moves.empty() && GameMenager::instance->MyGameState() == GameState::Win_WaveCleard) return;
        if (moves.empty() || (guideToCome && failures_++ < 10)) return idleWith(block);

        // A move that did not work is not tried again at once.
        const Move move = moves[static_cast<std::size_t>(failures_++) % moves.size()];
        if (!turn(block, move.taps)) return idleWith(block);
        const Vec2 goal = CastlePlan::centreOf(move.pivot);
        drag(block, {{block->node().position().x, skyline()}, {goal.x, skyline()}, goal});
        session_.waitUntil(settlingTime, [&] { return !holds(block); });
        if (!holds(block)) plan_->notePlaced(move, block, item);
    }

    /// Whoever needs more than a glance holds the block up meanwhile.
    void think(Ref<Klocek> block) {
        session_.wait(quickThinking);
        if (thinkingTime_ <= quickThinking || !holds(block) || isPowerUp(control().StoreItemTargetu)) return;
        drag(block, {{block->node().position().x, skyline()}}, thinkingTime_ - quickThinking);
    }

    /// Takes the block back up. The touch also tells a waiting guide to go on.
    void idleWith(Ref<Klocek> block) {
        if (holds(block)) drag(block, {{block->node().position().x, skyline()}, {0, skyline()}});
    }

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
        drag(block, {{block->node().position().x, skyline()}, {x, skyline()}},
             block->NieOsadzalny && !block->EventNaPierwszyTouchUp ? 2 : 0.1);
        session_.waitUntil(block && block->NieOsadzalny ? 0.1 : settlingTime, [&] { return !holds(block); });
    }

    void collectPickUp() {
        const Ref<Pool> pool = Pool::named("P");
        for (const Ref<Node>& object : pool ? pool->spawned() : std::vector<Ref<Node>>{}) {
            if (!object->get<PickUp>()) continue;
            session_.tap(onScreen(object->position()));
            return session_.wait(thinkingTime_);
        }
    }

    /// Keeps the power-ups for when the castle has begun to give way, and for nothing once the king has fallen.
    bool callPowerUp() {
        if (GameMenager::instance->MyGameState() != GameState::Game || helper().KrolWGrze.empty()) return false;
        mostBoxes_ = std::max(mostBoxes_, solidBoxes());
        const bool hardPressed = solidBoxes() < mostBoxes_ - bearableLoss || kingsHealth() < 1;
        if (!hardPressed || attackersAtWalls().empty()) return false;
        const Node& panel = GameMenager::instance->Ui_KlockiPanelInGame->node();
        return std::ranges::any_of(panel.getAllInChildren<ButtonPowerup>(), [this](const auto& button) {
            return button->Ile > 0 && session_.press(button->BtnSkr->node().name);
        });
    }

    Session& session_;
    double thinkingTime_;
    std::optional<CastlePlan> plan_;  ///< Made with the first block, when the ruins stand.
    Ref<Klocek> current_;
    int mostBoxes_ = 0;     ///< The most seen standing when power-ups were last thought of.
    int mostStanding_ = 0;  ///< For the result: the most seen at any moment of the fight.
    float lowestKing_ = 1;
    float lastHealth_ = 1;
    std::string lastStriker_;  ///< Who stood at the king's side when he was last hurt.
    int failures_ = 0;         ///< Tries so far with the current block.
};

}  // namespace

LevelResult playLevel(Session& session, double thinkingTime) {
    if (!inLevel()) throw std::runtime_error("no level is running");
    const LevelResult result = Bot(session, thinkingTime).play(longestLevel);
    if (!session.ended() && inLevel()) throw std::runtime_error("the level does not end");
    return result;
}

void playAWhile(Session& session, float seconds) { Bot(session, quickThinking).play(seconds); }

}  // namespace oakhallow
