// The supply of blocks, its queue, and what adds to it: power-ups, pick-ups and self-generating items.

#include "castle/PickUp.h"
#include "castle/SelfGenerationItemsSpamer.h"
#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/UI_KlockiDoZesp.h"
#include "castle/Ui_KlockiPanel.h"
#include "content/catalogue/Catalogue.h"
#include "content/hud/Icons.h"
#include "content/hud/PickUps.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/UiRect.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "support/Arena.h"
#include "ui/ButtonPowerup.h"
#include "ui/Ikonka.h"
#include "ui/UI_SamoGenerujace.h"

namespace oakhallow {
namespace {

// Looks up the manager, the spawner and the steered item afresh on each call, so the helpers stay
// valid when a test starts another level. The tests act through buttons, pick-ups or raised
// actions and then compare the steered item with the waiting queue.
struct BlockSupply : Play {
    static GameMenager& game() { return *GameMenager::instance; }
    static SpamerKlockow& spawner() { return *SpamerKlockow::instance; }
    static std::vector<StoreItem*> queue() { return spawner().ListaKlockowDoZespamowania; }
    static StoreItem* steered() {
        return Sterowanie::instance->Target ? Sterowanie::instance->StoreItemTargetu : nullptr;
    }
    static StoreItem* bomb() { return storeItem(ItemsName::PowerUps1); }

    void startWithBombs(int bombs) {
        launch([bombs](PlayerData& record) {
            record.Stage = 3;
            record.ConsumbleOnLevel[ItemsName::PowerUps1] = bombs;
        });
        press("start");
    }
    void waitForBlock() { ASSERT_TRUE(waitUntil(10, steered)); }

    /// Lays a pick-up beside the site and taps it.
    void collect(Ref<Node> pickUp) {
        const Ref<Node> laid = Pool::named("P")->spawn(pickUp, {-5.4f, 0.5f});
        wait(0.1f);
        const Vec2 point = helper().WorldCamera()->worldToScreen(laid->position() + Vec2{0.3f, 0.2f});
        // The tap is given with y from the top while the projected point has y from the bottom, so
        // a point 200 up on a 720 high screen is tapped at 520.
        run(fmt::format("tap {} {}", point.x, screenSize().y - point.y));
        wait(0.1f);
        EXPECT_FALSE(laid->isActive());
    }
};

TEST_F(BlockSupply, ALevelDealsItsSetAndItsExtrasByKindAndTheStripFollows) {
    launch([](PlayerData& record) {
        record.Stage = 3;
        // Wall1 is in the set as well, Wall6 is not, and the last name is unknown.
        record.ExtraZasobyNaLewel[3] = {ItemsName::Wall1, ItemsName::Wall6, static_cast<ItemsName>(99)};
        // How many of an extra are dealt is kept apart from the list of extras, under a key built
        // from the item's name and the stage.
        record.IntDict["Wall1_Lev_3Dodatkowe"] = 2;
        record.IntDict["Wall6_Lev_3Dodatkowe"] = 1;
    });
    press("start");
    wait(0.1f);
    const std::vector<StoreItem*> dealt = queue();
    EXPECT_EQ(std::ranges::count(dealt, storeItem(ItemsName::Wall1)), 4 + 2);
    EXPECT_EQ(std::ranges::count(dealt, storeItem(ItemsName::Wall6)), 1);
    EXPECT_TRUE(std::ranges::is_sorted(dealt, {}, &StoreItem::JakiRodzaj));

    waitForBlock();
    wait(0.2f);
    EXPECT_EQ(steered(), dealt.front());
    const auto& icons = UI_KlockiDoZesp::instance->ZespIkonki;
    // The front item has left the queue to be steered, so had 12 items been dealt, the strip would
    // hold 11 icons.
    EXPECT_EQ(icons.size(), dealt.size() - 1);
    EXPECT_EQ(std::ranges::count_if(icons, [](Ref<Ikonka> icon) { return icon->node().isActive(); }), 4);
    EXPECT_TRUE(UI_KlockiDoZesp::instance->Kropeczki->isActive());
}

TEST_F(BlockSupply, TheWavesStartWithTwoBlocksLeftOrAfterTwoMinutes) {
    startLevel(3);
    waitForBlock();
    run("down 640 300");  // Holds the first block for good.
    // Just short of two minutes; the next wait carries the hold to 123 seconds. The held block
    // cannot settle, so the queue stays long and time alone opens the gate.
    wait(119);
    EXPECT_FALSE(game().MoznaZaczacSpamowacFale);
    wait(4);
    EXPECT_TRUE(game().MoznaZaczacSpamowacFale);
    run("up");

    startLevel(3);
    waitForBlock();
    // Cutting the pool by hand isolates the other condition: three waiting blocks keep the gate
    // shut for 4 seconds, and two open it within 1.6.
    spawner().PoolaKlocosDoZespNaStart.resize(3);
    run("down 640 300");
    wait(4);
    EXPECT_FALSE(game().MoznaZaczacSpamowacFale);
    spawner().PoolaKlocosDoZespNaStart.resize(2);
    wait(1.6f);
    EXPECT_TRUE(game().MoznaZaczacSpamowacFale);
}

TEST_F(BlockSupply, APowerUpComesAtOnceAndTheBlockThatItInterruptedComesNext) {
    startWithBombs(2);
    waitForBlock();
    StoreItem* interrupted = steered();
    const std::size_t waiting = queue().size();

    forgetLoggedLines();
    press("power-up");
    wait(0.1f);
    const auto holds = [](const std::string& line, std::string_view text) { return line.find(text) != line.npos; };
    std::vector<std::string> told;  // In order; "W" marks the interrupted block's.
    // Keeps just the lines of the three kinds of news, tagged by whether they name the interrupted
    // block's prefab, so that the order of the hand-over can be compared as a whole.
    for (const std::string& line : loggedLines()) {
        for (const std::string news : {"SpamujNextKlocekSpecjalny", "Dodaje do listy", "KasujeToCoBylo"}) {
            if (holds(line, news)) told.push_back(holds(line, interrupted->PrefabKlocek->name) ? news + " W" : news);
        }
    }
    // The interrupted block must go back on the list before what was in play is cleared; the
    // closing entry concerns another item.
    EXPECT_THAT(told, testing::ElementsAre("SpamujNextKlocekSpecjalny", "Dodaje do listy W", "KasujeToCoBylo",
                                           "Dodaje do listy"));
    EXPECT_EQ(steered(), bomb());
    EXPECT_EQ(queue().front(), interrupted);
    // The bomb in play is not counted among the waiting; the one more is the interrupted block.
    EXPECT_EQ(queue().size(), waiting + 1);
    EXPECT_EQ(UI_KlockiDoZesp::instance->ZespIkonki.size(), waiting + 1);
    EXPECT_EQ(playerData().ConsumbleOnLevel[ItemsName::PowerUps1], 1);

    press("power-up");
    wait(0.1f);
    EXPECT_FALSE(canPress("power-up"));
}

TEST_F(BlockSupply, APowerUpDuringTheOpeningShowDoesNotStallTheLevel) {
    startWithBombs(1);
    press("power-up");
    EXPECT_TRUE(waitUntil(10, [] { return spawner().Timer > 0; }));
}

TEST_F(BlockSupply, AFingerPointsAtThePowerUpOnceElevenEnemiesAreAbout) {
    startWithBombs(1);
    waitForBlock();
    const Ui_KlockiPanel& panel = *game().Ui_KlockiPanelInGame;
    // Bare nodes are enough here, because the test needs the length of the enemy list and not
    // enemies that fight. Ten must leave the finger away, and the eleventh brings it.
    const auto addEnemy = [] { helper().EnemyTargets.emplace_back(game().Smietnik->addChild("Enemy", {20, 0})); };
    for (int i = 0; i < 10; ++i) addEnemy();
    wait(2);
    EXPECT_FALSE(panel.PalecZespamowany);

    addEnemy();
    wait(1.1f);
    ASSERT_TRUE(panel.PalecZespamowany);
    const Ref<ButtonPowerup> button = panel.ZebranePowerUpy.at(bomb());
    EXPECT_LT(glm::distance(panel.PalecZespamowany->position(), button->node().position()), 1);
    press(button->node().name);
    wait(0.1f);
    EXPECT_FALSE(panel.PalecZespamowany);
}

TEST_F(BlockSupply, APickedUpPowerUpDoesNotTakeTheStockBelowZero) {
    startWithBombs(0);
    waitForBlock();
    // The pick-up puts a bomb within reach while the record's stock is 0; charging it to the stock
    // would leave -1.
    collect(powerUpPickUp(ItemsName::PowerUps1));
    press("power-up");
    wait(0.1f);
    EXPECT_EQ(steered(), bomb());
    EXPECT_EQ(playerData().ConsumbleOnLevel[ItemsName::PowerUps1], 0);
}

TEST_F(BlockSupply, WallPickUpsComeAtOnceOrJoinTheEndOfTheQueue) {
    startLevel(3);
    waitForBlock();
    StoreItem* first = steered();
    const std::size_t waiting = queue().size();

    collect(wallPickUp(true));
    EXPECT_EQ(queue().size(), waiting + 1);
    EXPECT_EQ(queue().back()->JakiRodzaj, StoreItem::Rodzaj::MatBudowlane);

    // Kept to show that the steered block is destroyed while its item survives. With N waiting at
    // first, the earlier wall made N + 1, and the interrupted item returned to the front makes N +
    // 2.
    const Ref<Klocek> before = Sterowanie::instance->Target;
    collect(wallPickUp(false));
    EXPECT_FALSE(before);
    EXPECT_EQ(queue().front(), first);
    EXPECT_EQ(queue().size(), waiting + 2);
}

TEST_F(Arena, TheBuilderTossesOutAPickUpDuringTheWaves) {
    SpamerKlockow::instance->SpamujKlocekTestowy(storeItem(ItemsName::Residents2)->PrefabKlocek);
    ASSERT_TRUE(waitUntil(20, [] { return !Sterowanie::instance->Target; }));
    GameMenager::instance->MoznaZaczacSpamowacFale = true;
    EXPECT_TRUE(waitUntil(40, [] { return static_cast<bool>(sceneRoot().getInChildren<PickUp>()); }));
}

TEST_F(BlockSupply, ALateRequestForTheNextBlockOrphansNone) {
    startLevel(3);
    waitForBlock();
    const Ref<Klocek> block = Sterowanie::instance->Target;
    // Raised while a block is still steered; a second block would take over the target and leave
    // the first without control.
    Actions::SpamujKlocek.raise();
    EXPECT_EQ(Sterowanie::instance->Target, block);
}

TEST_F(BlockSupply, NothingReplacesTheRoofOfAWonLevel) {
    startLevel(3);
    wait(6);
    game().GameWin();
    ASSERT_TRUE(waitUntil(60, [] { return spawner().DachZespamowany; }));
    // Either request would interrupt an ordinary block. The roof must stay in play instead, since
    // the level ends with it.
    Actions::SpamujKlocekSpecjalny.raise(consumable(ItemsName::PowerUps1));
    Actions::SpamujKlocekNormalnyWall.raise();
    EXPECT_TRUE(waitUntil(60, [] { return game().MyGameState() == GameState::VictoryPage; }));
}

TEST_F(BlockSupply, ProducersShareAnIconKeepTheirPaceAndEndWithTheLevel) {
    StoreItem* wall = storeItem(ItemsName::Wall6);
    const auto produced = [wall] { return std::ranges::count(queue(), wall); };
    const auto addProducer = [wall](int most) {
        SelfGenerationItemsSpamer::instance->AddNewAutoGen({.ST = wall, .TimeToSpawnSet = 2, .MaxLiczba = most}, true);
    };
    startLevel(3);
    // Also serves as a leftover: if this producer outlived the level, the later count at 2 seconds
    // would be 3 instead of 2.
    addProducer(100);
    wait(3);
    EXPECT_EQ(produced(), 0) << "before the waves";
    game().BtnExitGame();
    press("next");
    press("start");

    addProducer(1);
    addProducer(100);
    // Two producers of one item were added, yet the icon's parent must have just as many children
    // as the map has entries.
    EXPECT_EQ(game().UI_SamoGenerujaceSkr->BilblZespIkonek.valueOr(wall)->node().parent()->childCount(),
              countOf(game().UI_SamoGenerujaceSkr->BilblZespIkonek));
    game().SpamujFaleWrogow();
    wait(1.7f);
    EXPECT_EQ(produced(), 0);
    wait(0.3f);
    EXPECT_EQ(produced(), 2);
    wait(2.1f);
    // Both producers delivered once after their 2 seconds. The one limited to a single item has
    // then stopped, so at 4.1 seconds just the other has added to the count.
    EXPECT_EQ(produced(), 3);
}

TEST_F(BlockSupply, NoIconEverJoinsTheLiveListsOrThePhysicsWorld) {
    launch();
    const auto colliders = [] { return Physics::overlapCircle({0, 0}, 5000, allLayers).size(); };
    // The count taken before the icons exist is the reference; the huge circle over all layers
    // also finds colliders far from the site.
    const std::size_t before = colliders();
    std::vector<Ref<Ikonka>> icons;
    for (StoreItem* item : helper().AllStoreItems) {
        const Ref<Ikonka> icon = instantiate(iconCell(), game().Panel_Menu)->get<Ikonka>();
        icons.push_back(helper().SpamujIkonke(icon, item->PrefabKlocek, game().Panel_Menu, false));
    }
    wait(1);
    for (Ref<Ikonka> icon : icons) EXPECT_TRUE(icon->KontenerNaGrfike->isActive());
    EXPECT_EQ(colliders(), before);
    EXPECT_TRUE(helper().Targets.empty() && helper().PlayerTargets.empty() && helper().Boxes.empty());
    EXPECT_TRUE(helper().KrolWGrze.empty());
}

TEST_F(BlockSupply, TheStripCollapsesToFourIconsStepByStepWhilePlayLasts) {
    struct Case {
        int icons;
        int stepsInPlay;            ///< The level stops being played after that many steps.
        std::vector<float> widths;  ///< Of the background after each step, as icons go from the last down to the fifth.
    };
    // The widths follow 80 for each remaining icon plus 30, held at 1020. From 15 icons the first
    // step leaves 14, which would need 1150 and stays at 1020, while the third leaves 12 and gives
    // 990.
    const std::vector<Case> cases{
        {10, 6, {750, 670, 590, 510, 430, 350}},
        {15, 11, {1020, 1020, 990, 910, 830, 750, 670, 590, 510, 430, 350}},
        {5, 1, {350}},
        {4, 0, {}},
        {1, 0, {}},
        {10, 2, {750, 670}},  // Last: the level is left.
    };
    constexpr int framesAStep = 2;  // 0.02 s, in whole frames.
    startLevel(3);
    waitForBlock();
    run("down 640 300");  // Keeps the queue as it is.
    UI_KlockiDoZesp& strip = *UI_KlockiDoZesp::instance;
    const auto look = [&strip] {
        completeTweens(strip.UITlo);  // Shows where the width is heading.
        const auto isShown = [](Ref<Ikonka> icon) { return icon->node().isActive(); };
        return std::pair{static_cast<int>(std::ranges::count_if(strip.ZespIkonki, isShown)), strip.UITlo->width()};
    };
    for (const auto& [icons, stepsInPlay, widths] : cases) {
        SCOPED_TRACE(fmt::format("{} icons, {} steps", icons, stepsInPlay));
        strip.UsunWszystkie();
        strip.SetTloNaStart();
        for (int i = 0; i < icons; ++i) strip.SpamujIkonke(storeItem(ItemsName::Wall1), i);
        wait(0.2f);
        const bool interrupted = stepsInPlay < icons - UI_KlockiDoZesp::collapsedIcons;

        strip.EfektZwiniecia();
        EXPECT_EQ(strip.PokazujTylkoTrzy, stepsInPlay == 0) << "at once when nothing hides";
        std::vector<std::pair<int, float>> seen, expected;  // Icons shown and width, frame by frame.
        // The longest case, 11 steps, is over at frame 20; the remaining frames show that nothing
        // moves later.
        for (int frame = 0; frame < 40; ++frame) {
            // The first step shows at frame 0 and later ones two frames apart: frames 0 and 1
            // expect one step, frames 2 and 3 two. The cap keeps the expectation still afterwards.
            const int steps = std::min(frame / framesAStep + 1, stepsInPlay);
            expected.emplace_back(std::min(icons - steps, UI_KlockiDoZesp::expandedIcons),
                                  steps > 0 ? widths[steps - 1] : 1020);
            seen.push_back(look());
            // Play ends right after the last allowed step has been seen. For 2 steps that is frame
            // 2, so the step due at frame 4 must not come.
            if (frame == (stepsInPlay - 1) * framesAStep && interrupted) {
                game().SetMyGameState(GameState::Win_WaveCleard);
            }
            session->step();
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(strip.PokazujTylkoTrzy, !interrupted);
    }
}

}  // namespace
}  // namespace oakhallow
