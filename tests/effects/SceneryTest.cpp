/*
 * Checks the look of the outdoors: colour themes for building and battle, the weather that belongs
 * to them, and the planes of the background. Switching between WalkaKlory and BudowaKolory changes
 * the theme gradually and starts or stops particles with it. The background is laid out from the
 * stage number, so equal stages must give equal pieces.
 */
#include "content/effects/Scenery.h"

#include "effects/Background.h"
#include "effects/Global_Kolors.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

class Outdoors : public Play {
protected:
    static Global_Kolors& colors() { return *Global_Kolors::instance; }
    static Tlo& background() { return *sceneRoot().getInChildren<Tlo>(); }
    static std::vector<std::string> pieceNames(const Plan& plane) {
        std::vector<std::string> names;
        for (const Ref<Part>& piece : plane.Zespamowane) names.push_back(piece->node().name);
        return names;
    }
};

TEST_F(Outdoors, TheStagePicksItsThemesAndWeatherComesAndGoesWithThem) {
    startLevel(8);
    wait(0.2f);
    EXPECT_EQ(colors().Temp.topColor, buildThemes()[3]->topColor);

    colors().WalkaKlory();
    wait(0.3f);
    const Kolory_Ob& night = *battleThemes()[2];
    // After 0.3 s the darkness is still on its way down to the night's value, which it reaches
    // within the next second.
    EXPECT_GT(Lighting::darkness.r, night.Lightng2d.r);
    wait(1);
    EXPECT_NEAR(Lighting::darkness.r, night.Lightng2d.r, 1e-5f);
    EXPECT_GT(colors().GwiazdyPart->particleCount(), 0);

    colors().ZestawyKolorowWalka.clear();
    colors().WalkaKlory();
    EXPECT_EQ(colors().WybranyKolor, &night) << "an empty list changes nothing";

    colors().BudowaKolory();
    EXPECT_FALSE(colors().GwiazdyPart->isPlaying());
    EXPECT_TRUE(waitUntil(10, [] { return colors().PtakieKlucz->particleCount() > 0; }));
}

TEST_F(Outdoors, LightningKeepsStrikingButNeverBringsAStormBack) {
    startLevel(3);
    colors().WalkaKlory();
    const Kolory_Ob* storm = colors().WybranyKolor;
    // Lightning, storm and lightning again show that strikes repeat, and the loop ends while the
    // lightning theme is chosen.
    for (const Kolory_Ob* next : {storm->BlyskawicaKolor, storm, storm->BlyskawicaKolor}) {
        ASSERT_TRUE(waitUntil(14, [&] { return colors().WybranyKolor == next; }));
    }
    EXPECT_TRUE(colors().RainPart->isEmitting());

    // The switch comes during a strike, so a return to the storm could still be due; the build
    // theme must be the one left after the wait.
    colors().BudowaKolory();
    wait(3);
    EXPECT_EQ(colors().WybranyKolor, buildThemes()[3]);
    EXPECT_FALSE(colors().RainPart->isPlaying());
}

TEST_F(Outdoors, AStageAlwaysLooksTheSameAndCloudsKeepTheirPace) {
    startLevel(7);
    wait(0.1f);
    const Plan& hills = *background().plans[1];
    const std::vector<std::string> first = pieceNames(hills);
    // Another stage is laid out in between, so the later match with stage 7 is not just an
    // untouched plane.
    background().Inicjalize(10);
    EXPECT_NE(pieceNames(hills), first);

    Plan& clouds = *background().plans[3];
    clouds.MoveSpeed = 1;
    background().Inicjalize(7);
    EXPECT_EQ(pieceNames(hills), first);
    wait(20);
    EXPECT_NEAR(clouds.node().position().x, 20, 0.1f);
    const Rect view = Camera::main()->visibleRect();
    // Although the plane has moved 20 units, its first piece still lies left of the view and there
    // are at most five, so the sky stays covered without pieces piling up.
    EXPECT_LT(clouds.Zespamowane.front()->node().position().x, view.min.x);
    EXPECT_LE(clouds.Zespamowane.size(), 5u);
}

}  // namespace
}  // namespace oakhallow
