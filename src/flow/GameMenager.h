#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/KsiezniczData.h"
#include "flow/GameState.h"
#include "meta/NagrodaClass.h"
#include "platform/scene/Scene.h"
#include "shared/Payouts.h"

namespace oakhallow {

class AudioEvent_;
class ImpaktFiz;
class MojeZasobyNaStart;
class StoreItem;
class Text;
class UI_DanieNagrody;
class UI_RewardBar;
class UI_SamoGenerujace;
class Ui_KlockiPanel;

/// The heart of the game scene: the current state, the menu card and window on show, the pause, and the course of a
/// level from its start to its teardown.
///
/// Its operations are spread by subject over GameMenager.cpp (states, cards, windows, pause), GameMenagerLevel.cpp and
/// GameMenagerSettings.cpp (start-up, settings, reloading).
class GameMenager : public Component {
public:
    /// The result of a level.
    enum class WynikGry { Default = 0, Win = 1, GameOver = 2 };

    static inline Ref<GameMenager> instance;
    static constexpr float usualCameraHeight = 6.5f;  ///< Of `KamCel`, until the castle reaches the top row.

    bool TestingMode = false;                    ///< Stay in `Default` and prepare a level at once.
    GameState ZacznijOdStatu = GameState::Menu;  ///< The state entered before the first frame.

    // Templates of cards.
    Ref<Node> Pref_MenuIStrony;    ///< The main menu.
    Ref<Node> PanelKoniecGry;      ///< Victory and game over.
    Ref<Node> PanelOdblokowane;    ///< Newly unlocked items.
    Ref<Node> Panel_SalaBalowa;    ///< The ballroom.
    Ref<Node> Panel_Setingsy;      ///< The settings.
    Ref<Node> CoinsStore;          ///< The coin store.
    Ref<Node> Panel_DailyRewards;  ///< The daily rewards calendar.
    Ref<Node> OknoPauza;           ///< The pause card.
    Ref<Node> Tutorial1;           ///< The building tutorial.
    Ref<Node> Tutorial2;           ///< The ballroom tutorial, made by the ballroom itself.

    // Templates of windows; each carries a UI_Window.
    Ref<Node> ExitOkno;        ///< "Leave the game?"
    Ref<Node> OknoClaud;       ///< The choice between the cloud copy and the local one.
    Ref<Node> OknoLanguage;    ///< The language list.
    Ref<Node> OknoRateApp;     ///< "Rate the game".
    Ref<Node> OknoGratulacej;  ///< Congratulations on finishing a world.

    // Other templates and assets.
    Ref<Node> RewardBarPrefab;
    Ref<Node> Ui_Cheest;                         ///< The reward screen for chests and items.
    Ref<Node> CollectStarPrefab;                 ///< The star that flies when a production is collected.
    Ref<Node> PrefabCoinInGame;                  ///< A coin lying on the castle site.
    AudioEvent_* AudioKoniecGameOver = nullptr;  ///< The sound of a loss.
    AudioEvent_* AudioWinGame = nullptr;

    // Parts of the scene.
    Ref<Node> Panel_Menu;                         ///< Parent of the card, the reward bar and the reward screen.
    Ref<Node> OknaNadWszystkim;                   ///< The layer of windows over everything; its image is the backdrop.
    Color KolorTlaPodOknem{0.f, 0.f, 0.f, 0.6f};  ///< Colour of that backdrop.
    Ref<Node> CanvasInGame;                       ///< What a level shows on the screen.
    Ref<Node> CanvasInGameRaycast;                ///< The level's buttons.
    Ref<Node> CanvasRatcastMenu;                  ///< Keeps the self-generating strip between levels.
    Ref<Node> TotalGemKontenter;                  ///< The gem counter, hidden during a level.
    std::vector<Ref<Node>> BtnsPlus_CoinStore;    ///< The counters' plus buttons, shown only in `Menu`.
    Ref<Node> FreeCheestPrompt;                   ///< The hint that a free chest is ready.
    Ref<Node> KonecGryGameOver;                   ///< The title of a loss.
    Ref<Node> ObiekWinGameText;                   ///< The title of a win.
    Ref<Text> TextKtoryLewel;                     ///< The level's number, announced at its start.
    Ref<Ui_KlockiPanel> Ui_KlockiPanelInGame;     ///< The level's power-up panel.
    Ref<Node> KontWGrzeNaSamoGenerujace;          ///< Holds the self-generating strip during a level.
    Ref<UI_SamoGenerujace> UI_SamoGenerujaceSkr;  ///< The strip of self-generating items.
    Ref<MojeZasobyNaStart> MojeZasobyNaStartInGame;  ///< The level's copy of the starting-blocks panel.
    Ref<ImpaktFiz> ImpaktFizzSkr;                    ///< The shared source of blast impulses.
    Ref<Node> Smietnik;                              ///< The level container: its children go with the level.
    Ref<Node> KameraDoScreenShootow;                 ///< The camera that takes the castle's picture.
    Ref<Node> KamCel, KamCelL, KamCelR;              ///< What the camera follows in a level: middle, left and right.

    // What is on show.
    GameState MyGameStateT = GameState::Default;  ///< Changed only through `SetMyGameState`.
    std::vector<GameState> JakieKartyPokazac;     ///< The cards still to show after a level.
    Ref<Node> Zesp_Karta;                         ///< The card on show, or the pause card.
    Ref<Node> ZespOkno;                           ///< The window on show.
    Ref<UI_RewardBar> RewardBarZesp;              ///< The reward bar on show.
    Ref<Node> StronaZeSkrzynia;                   ///< The reward screen on show.
    bool PauzaWGrze = false;                      ///< The level is paused.
    bool ExitWindowOtwarte = false;               ///< The exit question is open.
    bool BylWcisnietyBtnBackOnAndridze = false;   ///< A card has already used this frame's back key.
    bool OknoOtwarteZXemDoZamkykania = false;     ///< The open window answers the back key itself.

    // The running or last level.
    bool Tutorial = false;                 ///< It is the building tutorial.
    bool MoznaZaczacSpamowacFale = false;  ///< The enemy waves may start.
    bool SkarbZespamowany = false;         ///< The treasure is in play.
    bool LewelZdobyty = false;             ///< It was won, and the level map has yet to show that.
    WynikGry JakiWynikGry = WynikGry::Default;
    int LewelNaStart = 0;                           ///< The stage when it started.
    int IleCoinsowNaStart = 0;                      ///< The player's coins when it started.
    int DodatkowePunkty = 0;                        ///< One point for each box placed.
    int IleRazyWTymSamymLewelu = 0;                 ///< How often the current stage has been left.
    float TimeStartGry = 0;                         ///< Game clock when it started.
    float GameTime = 0;                             ///< Its length in game seconds.
    std::vector<KsiezniczData> ZdobyteKsiazniczki;  ///< Princesses won in it and not yet in the record.

    // Settings.
    bool Wibracje = false;     ///< Vibration is on.
    bool SoundFxTemp = false;  ///< Behind `SoundFx`.
    bool MusicTemp = false;    ///< Behind `Music`.

    // States and cards.

    GameState MyGameState() const { return MyGameStateT; }
    /// Leaves the current state and enters another; a switch to the current state does nothing.
    void SetMyGameState(GameState state);
    /// Leaves the card on show for the next queued one, or for the main menu.
    void NextMenuKarta();
    /// Opens the daily rewards calendar.
    void WlaczDailyRewards();
    /// Each of these replaces the card on show with a new one.
    void ZespamujMenuGlowne();
    void ZespPanelKoniecGry();
    void ZespPanelOdblokowana();
    void ZespSalaBalowa();
    void ZespSetingsy();
    void ZespPanelCoinStore();
    void ZespPanelDailyRwards();
    void ZespTutorial1();
    void ZespOknoPauza();
    /// Destroys the card on show.
    void UsunZespKarte();
    /// Shows the end card when the last level has a result, else the main menu.
    void WybiramKartePoWyjsciuZGry();

    // Windows over everything.

    /// Closes the open window and opens one from the template.
    void OpenOkno(Ref<Node> window);
    /// Closes the open window, if any.
    void ZamknijOtwarteOkna();
    void OpenExitWindow();
    void OpenClaudWindow();
    void ZespOknoRateApp();
    void ZespOknoGratulacje();

    // Reward bar and reward screens.

    /// Shows a new reward bar.
    void ZespRewardBar();
    /// Slides the reward bar out.
    void UsunRewardBar();
    // A chest whose contents are given has had them drawn when it was owed; otherwise they are drawn now.
    void OpenCommonCheest(bool offerNext, Rewards contents = {});
    void OpenRarCheest(Rewards contents = {});
    void OpenEpicCheest(Rewards contents = {});
    /// Opens the reward screen to hand over `count` of an item.
    void DanieUnitsNagrodu(StoreItem* item, int count);
    /// Closes the reward screen and returns to the card beneath it.
    void CloseCheest();

    // Pause and speed.

    /// Pauses the level and shows the pause card.
    void BtnPauzaInGame();
    /// Resumes the level.
    void WyjsciZPauzy();
    /// Sets the time scale at once and announces it.
    void SetTime(float scale);
    /// Switches between normal and double speed.
    void FasterTime();

    // The course of a level.

    void StartGame();
    /// Resets what belongs to one level, at its start.
    void ResetNaStartGry();
    /// Lets the waves start and reveals the self-generating items.
    void SpamujFaleWrogow();
    /// Only reveals the self-generating items.
    void MoznaSpmowacFaleF();
    /// The last wave is cleared.
    void GameWin();
    /// The roof is placed: pays a coin for each box and leaves the won level.
    void SpamujMonetyIZakonczGre();
    /// The level is lost.
    void KoniecGry();
    void GameOverKingIsKilled();
    /// Quits the level from the pause card.
    void BtnExitGame();
    /// Tears the level down.
    void ZamkniecieGry();
    /// Returns everything that the named pool has handed out.
    void DespawnAll(const std::string& poolName);
    /// Lays a coin on the site, which flies to the counter after `delay` seconds.
    void ZespamujMonete(Vec2 position, float delay);
    /// Gives `object` a new parent on the next frame, keeping its place in the world.
    void ZmienParentObietku(Ref<Node> object, Ref<Node> parent);

    // Camera.

    /// Makes the camera follow the level's three targets.
    void SetCameryDoGry();
    /// Raises the camera once the castle reaches the top row.
    void SprawdzNajwyzszyPunkWiezy();
    /// Sets how low the camera may look, by the screen's shape.
    void SetKreaedzDolnaEkranuWGrzeNaPodstawieProporciEkranu();
    /// Follows the king's corpse in slow motion for a moment.
    void EfektNaZabicieKrola(Ref<Node> corpse);

    // Settings, saving and reloading.

    bool SoundFx() const { return SoundFxTemp; }
    /// Switches all sound, music included.
    void SetSoundFx(bool on);
    bool Music() const { return MusicTemp; }
    void SetMusic(bool on);
    /// Shows `coins` on the coin counter, and the player's gems on theirs.
    void OdswiezTextTotalCoins(int coins);
    /// Shows `gems` on the gem counter.
    void OdswiezTextTotalGems(int gems);
    /// Saves at the end of this frame: what the player has just been shown as done may not wait.
    void SaveData();
    /// Moves on to the next world and reloads the game.
    void WlaczNowySwiat();
    /// Settles what is owed to the player, saves, and starts again from the boot scene.
    void ResetGame();
    /// Open the studio's legal pages.
    void Privacy();
    void TermOfUse();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onFocus(bool focused) override;
    void onBackground() override;
    void onQuit() override;

    void enter(GameState state);
    void enterMenu();
    void enterGame();
    void leaveLevel();
    void showCard(Ref<Node> card);
    void fadeBackdrop(Color color);
    void answerBackKey();
    void returnToNormalSpeed(float duration);
    Ref<UI_DanieNagrody> openRewardScreen();

    /// Applies the stored settings.
    void WczytywanieZmiennychNaStart();
    void applyStoredLanguage();

    /// The owner of all routines and payouts that must end with the level.
    Component& levelScope();
    /// Once a second: removes enemies far off the screen, and notices a loss.
    Routine SprawdzajWGrzeCoJakisCzas();
    /// Reveals the icons of the self-generating items one by one.
    Routine MoznaSpmowacFaleE();
    /// Pictures the castle, pays its coins and leaves the level.
    Routine SpamujNagrode();
    Routine pictureCastle();
    Routine payPrincessCoin(Vec2 position, float delay);
    Routine leaveLostLevel();
    Routine followCorpse(Ref<Node> corpse);
    /// Empties the level's pools and its container, over three frames.
    Routine PoczekajKlatkeIUsunSmietnik();
    Ref<Node> layCoin(Vec2 position);
    void oweWonPrincesses();
    void releaseCamera(float duration);

    Tween oknaNadWszystkimTween;               ///< The backdrop's fade.
    RoutineHandle SprawdzajWGrzeCoJakisCzasE;  ///< The one-second check.
    std::vector<Ref<Node>> ZespMonety;         ///< The coins that the reward has laid out.
    std::vector<Ref<Node>> ZespMonetyLista;    ///< Princesses' coins that wait to fly.
    Ref<Component> levelScope_;
    Payout wonPrincesses_;
    Payout castleCoins_;  ///< A coin for each box of the castle that stood when the last wave was cleared.
    int castleBoxesWon_ = 0;
    RoutineHandle corpseCamera_;
    std::optional<Vec2> usualSmoothness_;  ///< The rig's, while it follows a corpse.
};

}  // namespace oakhallow
