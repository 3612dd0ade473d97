// Every button that a finger can reach is large enough for a thumb, and every text large enough to read, on every page,
// every shape of screen and in every language; nothing lies over the enemy preview of the map; the sandbox's note
// keeps clear of its practice wall, and its pictures stay out of the earth and clear of one another; a free chest's
// countdown takes one line.

#include "castle/Box.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "devtools/TestTools.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/DolneButtony.h"
#include "ui/EnemyPreview.h"

namespace oakhallow {
namespace {

/// The least side of a target, in canvas units (the screen's shorter side is 1080).
constexpr float smallestTarget = 96;

class TouchTargets : public Play {
protected:
    /// A player far enough on for every page, with every power-up in stock and the day's reward due.
    void launchAt(int width, int height, const std::string& language = "en") {
        options.width = width;
        options.height = height;
        launch([&language](PlayerData& record) {
            record.StringDict["Jezyk"] = language;
            record.IntDict["currentRewardsIndex"] = 0;  // The first day's reward, whatever the last run claimed.
            record.Stage = 12;
            record.TotalCoins = 5000;
            record.TotalGems = 500;
            for (const StoreItem* powerUp : helper().ST_PowerUps) record.ConsumbleOnLevel[powerUp->itemName] = 2;
            DataCr::instance->SaveBool("SalaBalowaOdblokowana", true);
            DataCr::instance->SaveBool("TutWSali", true);
            DataCr::instance->SaveDateTime("lastLoginDate", Clock::localNow() - std::chrono::hours(25));
        });
    }

    float unitsPerPixel() const { return 1080.0f / static_cast<float>(std::min(options.width, options.height)); }
    std::string where(const std::string& page) const {
        return fmt::format("{} at {}x{} in {}", page, options.width, options.height, language);
    }

    void expectLargeTargets(const std::string& page) {
        const nlohmann::json buttons = run("ui").at("buttons");
        EXPECT_FALSE(buttons.empty()) << page;
        for (const nlohmann::json& button : buttons) {
            const float side = static_cast<float>(std::min(button.at("w").get<int>(), button.at("h").get<int>()));
            EXPECT_GE(side * unitsPerPixel(), smallestTarget) << where(page) << ": " << button.dump();
        }
        ++pagesSeen;
    }

    /// Its buttons large enough for a thumb, and its letters no smaller than the floor.
    void expectReadable(const std::string& page) {
        expectLargeTargets(page);
        const nlohmann::json labels = run("ui").at("labels");
        EXPECT_FALSE(labels.empty()) << page;
        for (const nlohmann::json& label : labels) {
            EXPECT_GE(label.at("size").get<float>() * unitsPerPixel(), smallestTextSize - 0.05f)
                << where(page) << ": " << label.dump();
        }
    }

    /// No button but the islands, which are drawn behind it, lies over the swords or any wave of the preview.
    void expectPreviewUncovered() {
        ASSERT_TRUE(UI_PanelWrogow::instance);
        const Node& preview = UI_PanelWrogow::instance->node();
        ASSERT_TRUE(preview.isActive());
        ASSERT_GE(preview.childNodes().size(), 2u) << "the swords and at least one wave";
        const nlohmann::json buttons = run("ui").at("buttons");
        for (const Node* part : preview.childNodes()) {
            const Rect box = part->get<UiRect>()->worldRect();
            const Vec2 min = canvasToScreen(box.min), max = canvasToScreen(box.max);
            const Rect seen{{min.x, screenSize().y - max.y}, {max.x, screenSize().y - min.y}};
            for (const nlohmann::json& button : buttons) {
                if (button.at("name") == "island") continue;
                const Vec2 corner{button.at("x").get<float>(), button.at("y").get<float>()};
                const Rect other{corner, corner + Vec2{button.at("w").get<float>(), button.at("h").get<float>()}};
                EXPECT_FALSE(seen.overlaps(other)) << where("map") << ": " << button.dump() << " over " << part->name;
            }
        }
    }

    /// The developers' sandbox at that shape: its note, whose words are not translated, lies clear of the practice wall
    /// before and after its box grows to fit them.
    void expectSandboxNoteClearOfTheWall(int width, int height) {
        options.width = width;
        options.height = height;
        options.sandbox = true;
        launch();
        options.sandbox = false;
        const Camera& camera = *helper().WorldCamera();
        const auto inWindow = [&camera](Vec2 world) {
            const Vec2 point = camera.worldToScreen(world);
            return Vec2{point.x, screenSize().y - point.y};
        };
        Rect wall{Vec2{infinity}, Vec2{-infinity}};
        for (const Ref<Box>& box : World::instance->BoxeLista) {
            for (const float side : {-Site::cell / 2, Site::cell / 2}) {
                const Vec2 at = inWindow(box->node().position() + Vec2{side, side});
                wall = {glm::min(wall.min, at), glm::max(wall.max, at)};
            }
        }
        ASSERT_FALSE(World::instance->BoxeLista.empty()) << "the practice wall stands";
        for (const bool grown : {false, true}) {
            if (grown) press("fit-text");
            wait(0.5f);
            const nlohmann::json labels = run("ui").at("labels");
            const auto note = std::ranges::find_if(labels, [](const nlohmann::json& label) {
                return label.at("text").get<std::string>().starts_with("A note whose box");
            });
            ASSERT_NE(note, labels.end()) << "the note is shown";
            const Vec2 corner{note->at("x").get<float>(), note->at("y").get<float>()};
            const Rect box{corner, corner + Vec2{note->at("w").get<float>(), note->at("h").get<float>()}};
            EXPECT_FALSE(box.overlaps(wall))
                << fmt::format("sandbox at {}x{}{}: ", width, height, grown ? ", grown" : "") << note->dump();
        }

        // Every picture of the sandbox, its markers in the level as well as the shelf's stars and gem and the icon that
        // its tool builds, stands in the sky or on the grass, not in the earth below the ground, and none lies over
        // another. The flood fill puts a second marker on every cell it reaches, so a picture that repeats another at
        // the very same place counts once; the cannon ball is in flight.
        press("icon");
        wait(0.5f);
        const auto canvasInWindow = [](const Rect& box) {
            const Vec2 min = canvasToScreen(box.min), max = canvasToScreen(box.max);
            return Rect{{min.x, screenSize().y - max.y}, {max.x, screenSize().y - min.y}};
        };
        std::vector<std::pair<std::string, Rect>> pictures;
        const auto keep = [&pictures](const std::string& name, const Rect& box) {
            if (std::ranges::none_of(pictures, [&](const auto& seen) { return seen.second == box; }))
                pictures.emplace_back(name, box);
        };
        const Node& shelf = sceneRoot().getInChildren<Swpie_Menu>()->node();
        for (const Ref<Image>& picture : shelf.getAllInChildren<Image>())
            keep(picture->node().name, canvasInWindow(picture->node().get<UiRect>()->worldRect()));
        EXPECT_EQ(pictures.size(), 4u) << "three stars and a gem";
        const Ref<Node> icons = sceneRoot().getInChildren<SpamIkonTest>()->Parent;
        ASSERT_EQ(icons->childNodes().size(), 1u) << "the icon tool has built its icon";
        for (const Node* icon : icons->childNodes()) keep("icon", canvasInWindow(icon->get<UiRect>()->worldRect()));
        for (const Ref<SpriteRenderer>& sprite : sceneRoot().getAllInChildren<SpriteRenderer>()) {
            const Node& marker = *sprite->node().parent();
            const bool isMarker = sprite->node().name == "Picture" && sprite->sortingLayer == SortingLayer::Overlay;
            if (!isMarker || marker.name == "Cannon ball") continue;
            const Rect box = sprite->worldBounds();
            const Vec2 corner = inWindow(box.min), opposite = inWindow(box.max);
            keep(marker.name, {glm::min(corner, opposite), glm::max(corner, opposite)});
        }
        EXPECT_GE(pictures.size(), 4u + 1 + 6 + 7) << "the shelf, the icon, the flood fill and the other markers";
        const std::size_t drawn = pictures.size();
        const nlohmann::json screen = run("ui");
        for (const nlohmann::json& button : screen.at("buttons")) {  // Nor over a tool or the counters.
            const Vec2 corner{button.at("x").get<float>(), button.at("y").get<float>()};
            pictures.emplace_back(button.at("name"), Rect{corner, corner + Vec2{button.at("w").get<float>(),
                                                                                button.at("h").get<float>()}});
        }
        const float ground = inWindow({0, 0}).y;
        const std::string shape = fmt::format("sandbox at {}x{}: ", width, height);
        for (std::size_t one = 0; one < drawn; ++one) {
            const auto& [name, box] = pictures[one];
            EXPECT_LE(box.max.y, ground + 1) << shape << name << " below the ground";
            for (std::size_t other = one + 1; other < pictures.size(); ++other)
                EXPECT_FALSE(box.overlaps(pictures[other].second))
                    << shape << name << " over " << pictures[other].first;
        }
    }

    /// The countdown of a free chest's grey button keeps to one line.
    void expectCountdownOnOneLine(const std::string& countdown) {
        const nlohmann::json labels = run("ui").at("labels");
        const auto shown = std::ranges::find_if(
            labels, [&](const nlohmann::json& label) { return label.at("text").get<std::string>() == countdown; });
        ASSERT_NE(shown, labels.end()) << where("market free") << ": " << countdown;
        EXPECT_LT(shown->at("h").get<float>(), 1.6f * shown->at("size").get<float>())
            << where("market free") << ": " << shown->dump();
    }

    std::string language = "en";
    int pagesSeen = 0;
};

TEST_F(TouchTargets, EveryPageIsLargeEnoughForAThumbAndToReadOnEveryScreenInEveryLanguage) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1080, 2400}}) {
        expectSandboxNoteClearOfTheWall(width, height);
        for (const std::string shown : {"en", "pl", "de", "es"}) {
            language = shown;
            launchAt(width, height, language);
            ASSERT_TRUE(waitUntil(5, [this] { return canPress("claim"); }));
            expectReadable("calendar");
            press("claim");
            ASSERT_TRUE(waitUntil(10, [this] { return !canPress("claim") && canPress("start"); }));
            wait(1);
            expectReadable("map");
            expectPreviewUncovered();

            for (const std::string page : {"walls", "defences", "units", "power-ups"}) {
                press(page);
                wait(0.7f);
                expectReadable(page);
                const nlohmann::json buttons = run("ui").at("buttons");
                for (const nlohmann::json& button : buttons) {
                    const std::string name = button.at("name");
                    if (!name.starts_with("item-")) continue;
                    press(name);
                    wait(0.7f);
                    expectReadable(page + " " + name);
                    break;
                }
            }
            press("ballroom");
            wait(2);
            expectReadable("ballroom");
            press("next");
            wait(1.5f);

            press("map");
            press("coin-store");
            for (const std::string tab : {"offers", "currency", "chests", "units", "free"}) {
                press("tab-" + tab);
                wait(0.7f);
                expectReadable("market " + tab);
            }
            expectCountdownOnOneLine(helper().IleCzasuPozostalo(helper().NAzwaWeeklyFreeCheestZmiennej,
                                                                helper().CoIleMinutWeeklyFreeCheest));
            run("back");
            wait(1);

            press("settings");
            wait(1);
            expectReadable("settings");
            press("language");
            wait(1);
            expectReadable("languages");
            run("back");
            wait(1);
            run("back");
            wait(1);

            press("start");
            wait(3);
            expectReadable("level");
            press("pause");
            wait(1);
            expectReadable("pause");
            press("quit");
            ASSERT_TRUE(waitUntil(10, [this] { return canPress("next"); }));
            expectReadable("end of level");
        }
    }
    EXPECT_EQ(pagesSeen, 3 * 4 * 21);
}

TEST_F(TouchTargets, ThePowerUpRowFollowsTheScreenWhenItChangesShape) {
    launchAt(1280, 720);
    press("claim");
    ASSERT_TRUE(waitUntil(10, [this] { return !canPress("claim") && canPress("start"); }));
    options.width = 1024;
    options.height = 768;
    setScreenSize(options.width, options.height);
    wait(0.5f);
    expectLargeTargets("map");
    expectPreviewUncovered();

    const nlohmann::json buttons = run("ui").at("buttons");
    const auto right = [](const nlohmann::json& button) {
        return button.at("x").get<int>() + button.at("w").get<int>();
    };
    int powerUpsEnd = 0, countersStart = options.width;
    for (const nlohmann::json& button : buttons) {
        if (button.at("name") == "power-up") powerUpsEnd = std::max(powerUpsEnd, right(button));
        if (button.at("name") == "gem-store") countersStart = button.at("x").get<int>();
    }
    EXPECT_LT(powerUpsEnd, countersStart) << "the row has not run into the counters";
}

}  // namespace
}  // namespace oakhallow
