// Start-up, settings, saving and reloading.

#include "audio/AudioManager.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/WinBooking.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/Localisation.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr int bootScene = 0;

#ifdef __ANDROID__
constexpr bool vibrationStartsOff = true;
#else
constexpr bool vibrationStartsOff = false;
#endif

}  // namespace

void GameMenager::onCreate() {
    instance = this;
    Time::setTargetFrameRate(Time::framesPerSecond);
    helper().Set_time(1);  // The last scene may have ended under the pause card.
    helper().InicjalizacjaEdytor();
    helper().Inicjalizacja();
}

// Settings are applied first, then the opening state, then the coin and gem texts. In testing mode
// no state is set here, and ResetNaStartGry runs last instead.
void GameMenager::onStart() {
    WczytywanieZmiennychNaStart();  // Before the first card, which composes its texts in the player's language.
    if (!TestingMode) SetMyGameState(ZacznijOdStatu);
    OdswiezTextTotalCoins(playerData().TotalCoins);
    LewelZdobyty = false;
    if (TestingMode) ResetNaStartGry();
}

void GameMenager::WczytywanieZmiennychNaStart() {
    DataCr& data = *DataCr::instance;
    // Runs once per save, on Android: the first start stores vibration as off, and the marker
    // keeps later starts from overwriting what the player chose since. Elsewhere the constant is
    // false and nothing is written.
    if (vibrationStartsOff && !data.LoadBool("PierwszyRazWibracjeSet")) {
        data.SaveBool("Wibracje", false);
        data.SaveBool("PierwszyRazWibracjeSet", true);
    }
    Wibracje = data.LoadBool("Wibracje");
    SetSoundFx(data.LoadBool("SoundFx"));
    SetMusic(data.LoadBool("Music"));
    applyStoredLanguage();
}

void GameMenager::applyStoredLanguage() {
    DataCr& data = *DataCr::instance;
    // The device's language counts on the first start only; after that the stored name decides.
    if (!data.LoadBool("PierwszyRaz")) {
        data.SaveBool("PierwszyRaz", true);
        data.SaveString("Jezyk", Localisation::deviceLanguage().name);
    }
    const std::string stored = data.LoadString("Jezyk");
    Localisation::setLanguage(stored);
    logInfo("Current Language: {}", Localisation::current().name);
    logInfo("Current Language Save: {}", stored);
    // A stored "ja" gives way to English both live and in the save, so the next start reads "en"
    // and skips this branch. The two log lines above still show the state before the change.
    if (stored == "ja") {
        Localisation::setLanguage("en");
        data.SaveString("Jezyk", "en");
    }
}

void GameMenager::SetSoundFx(bool on) {
    SoundFxTemp = on;
    logInfo("SoundFxTemp{}", trueOrFalse(on));
    Audio::setListenerVolume(on ? 1 : 0);
}

void GameMenager::SetMusic(bool on) {
    MusicTemp = on;
    logInfo("MusicTemp{}", trueOrFalse(on));
    for (auto source : {AudioManager::instance->MusicSource, AudioManager::instance->MusicActionSource}) {
        on ? source->play() : source->stop();
        // Muted as well as stopped, so that a source which is played again while music is off
        // stays silent.
        source->mute = !on;
    }
}

void GameMenager::OdswiezTextTotalCoins(int coins) {
    helper().TotalCoinsUpdateText(coins);
    helper().TotalGemsUpdateText(playerData().TotalGems);
}

void GameMenager::OdswiezTextTotalGems(int gems) { helper().TotalGemsUpdateText(gems); }

void GameMenager::SaveData() { DataCr::instance->saveThisFrame(); }

void GameMenager::onBackground() { Payouts::settleAll(); }

void GameMenager::onQuit() { Payouts::settleAll(); }

void GameMenager::WlaczNowySwiat() {
    // Must come before the reload, so that the game starts up again already in the next world.
    WinBooking::enterNextWorld();
    ResetGame();
}

void GameMenager::ResetGame() {
    // Payouts are settled while the present scene still stands. Scene 0 then runs Loader, which
    // loads scene 1 a frame later.
    Payouts::settleAll();
    loadScene(bootScene);
}

void GameMenager::Privacy() { openLink(buildSettings().studioSite + "/privacy-policy/"); }

void GameMenager::TermOfUse() { openLink(buildSettings().studioSite + "/terms-of-use"); }

}  // namespace oakhallow
