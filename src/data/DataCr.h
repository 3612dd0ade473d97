#pragma once

#include <optional>
#include <string>

#include "data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/scene/Component.h"

namespace oakhallow {

/// Owns the live player record, its save file and its cloud copy. It is the first component of the game scene, since
/// all the others read the record. The key operations change memory only; SaveZmienne() writes the file.
///
/// The file holds the live record together with all that `Payouts` owes the player, so that whatever ends the game,
/// nothing it has shown as bought or won is lost. Write it with saveThisFrame(), which writes once at the end of the
/// frame, after everything that a touch or a moment of play has changed together.
class DataCr : public Component {
public:
    static inline Ref<DataCr> instance;

    std::optional<PlayerData> Clouddata;               ///< The copy last read from the cloud.
    PlayerData InstDataKlas;                           ///< The live record.
    std::string SciezkaDoXml = "/Data_Oakhallow.XML";  ///< The save file, within the data folder.
    PlayerData PlayerDataHolder;                       ///< The record as it was last written.
    bool WysylamDane = false;                          ///< An upload routine is running.
    std::string CloudMesage;                           ///< Describes the cloud copy in the question window.
    std::string LocalMesage;                           ///< Describes the local copy there.
    bool OtwieramOknowCloud = false;                   ///< The question window is opening or open.

    void SaveInt(const std::string& key, int value);
    void SaveFloat(const std::string& key, float value);
    void SaveBool(const std::string& key, bool value);
    void SaveString(const std::string& key, const std::string& value);
    /// Stores the wall-clock time, to the second and without a zone.
    void SaveDateTime(const std::string& key, DateTime value);

    // A missing key reads as 0, false, the empty text or the current UTC time.
    int LoadInt(const std::string& key) const;
    float LoadFloat(const std::string& key) const;
    bool LoadBool(const std::string& key) const;
    std::string LoadString(const std::string& key) const;
    DateTime LoadDataTime(const std::string& key) const;

    /// Counts a save, writes the file at once and may start an upload. False (and logged) when the old file had to
    /// stay. Only for the moments that cannot wait for the frame's end: quitting, or confirming a purchase.
    bool SaveZmienne();
    /// Writes the file once at the end of this frame, however often it is asked.
    void saveThisFrame();
    /// Whether the last save had to leave the old file.
    bool lastSaveFailed() const { return lastSaveFailed_; }
    /// Whether the save file found at start could not be used, so that a new game began. The file itself is kept.
    bool foundUnusableFile() const { return foundUnusableFile_; }
    /// Reads the file. Without a usable one a new game starts; an unusable one is moved aside first.
    void LoadZmienne();
    /// Makes the cloud copy the save file and restarts the game with it.
    void NadpiszLocalDate();
    /// The developer's reset to a new game.
    void Delete();

    /// Uploads the record a second from now, then holds further uploads back for ten.
    Routine WysylamDaneWChmure();
    void SendDataToCloud();
    void authenticationSucceededEvent();
    /// Waits a moment and asks for the cloud copy again.
    Routine PoczekajChwileIZnowuSprobuj();
    void LoadDataFromCloud();
    /// Checks the cloud; for a button.
    void SprawdzChmure();
    void loadSnapshotSucceededEvent(const std::string& snapshot);
    void loadSnapshotFailedEvent();
    /// Asks the player whether the newer cloud copy should replace the local one.
    void ZapytakCzyNadpisac();
    /// Opens the question window, once.
    Routine OtwieramOknowWinCoud();
    /// The player turned the cloud copy down.
    void SkasujCloudDate();

private:
    void onCreate() override;
    void onDestroy() override;
    std::string savePath() const;
    bool writeFile(const PlayerData& record);
    /// Notes how the last try to save went, empty when it worked, and logs when saving starts or stops failing.
    bool tellSaving(const std::string& whyNot);
    /// Starts an upload after a save, when one is due.
    void uploadIfDue();
    /// Logs that the cloud copy stays as it is until a later read succeeds.
    void keepUnreadableCloudCopy(const char* why);

    bool lastSaveFailed_ = false;
    bool foundUnusableFile_ = false;
    bool unusableFileInTheWay_ = false;  ///< It could not be moved aside yet, and must not be written over.
    // Each holds uploads back, so that none replaces a copy that is unknown, or newer and not turned down.
    bool cloudCopyUnread_ = true;
    bool cloudCopyUnreadable_ = false;  ///< The last read failed; it is tried again before the next upload.
    bool cloudChoicePending_ = false;
};

/// The live record of the game scene's DataCr.
PlayerData& playerData();

}  // namespace oakhallow
