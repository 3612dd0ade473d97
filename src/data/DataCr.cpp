#include "data/DataCr.h"

#include <limits>

#include "data/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "shared/Payouts.h"

namespace oakhallow {
namespace {

constexpr int bootScene = 0;

bool saveDue = false;      ///< Someone has asked for a save in this frame.
bool savingFails = false;  ///< Since the last save that failed, over all of a run's scenes: told of only once.
bool folderTried = false;  ///< Whether this run has tried if its data folder takes a file.

std::optional<SaveFileContents> decodeOrLog(const std::string& bytes, const std::string& source) {
    try {
        return decodeSaveFile(bytes);
    } catch (const NrbfError& error) {
        logError("{} is not a usable player record: {}", source, error.what());
        return std::nullopt;
    }
}

}  // namespace

PlayerData& playerData() { return DataCr::instance->InstDataKlas; }

void DataCr::onCreate() {
    if (!instance) instance = this;
    static const bool writesAtFrameEnd = [] {
        addSystem(Phase::FrameEnd, [] {
            if (saveDue && instance) instance->SaveZmienne();
        });
        return true;
    }();
    (void)writesAtFrameEnd;
    InstDataKlas = {};
    LoadZmienne();
}

void DataCr::onDestroy() {
    if (saveDue && instance == this) SaveZmienne();  // Before the next scene reads the file.
}

void DataCr::saveThisFrame() { saveDue = true; }

void DataCr::SaveInt(const std::string& key, int value) { InstDataKlas.IntDict[key] = value; }
void DataCr::SaveFloat(const std::string& key, float value) { InstDataKlas.FloatDict[key] = value; }
void DataCr::SaveBool(const std::string& key, bool value) { InstDataKlas.BoolDict[key] = value; }
void DataCr::SaveString(const std::string& key, const std::string& value) { InstDataKlas.StringDict[key] = value; }
void DataCr::SaveDateTime(const std::string& key, DateTime value) {
    InstDataKlas.DateTimeDict[key] = formatDateTime(value);
}

int DataCr::LoadInt(const std::string& key) const { return InstDataKlas.IntDict.valueOr(key); }
float DataCr::LoadFloat(const std::string& key) const { return InstDataKlas.FloatDict.valueOr(key); }
bool DataCr::LoadBool(const std::string& key) const { return InstDataKlas.BoolDict.valueOr(key); }
std::string DataCr::LoadString(const std::string& key) const { return InstDataKlas.StringDict.valueOr(key); }
DateTime DataCr::LoadDataTime(const std::string& key) const {
    return parseDateTime(InstDataKlas.DateTimeDict.valueOr(key)).value_or(Clock::utcNow());
}

std::string DataCr::savePath() const { return dataPath(SciezkaDoXml); }

bool DataCr::writeFile(const PlayerData& record) {
    const std::string path = savePath();
    std::string whyNot;
    if (unusableFileInTheWay_ && fileExists(path)) {
        const std::optional<std::string> aside = moveFileAside(path, &whyNot);
        if (!aside) return tellSaving(whyNot);
        logWarning("The unusable save file has been kept as {}", *aside);
    }
    unusableFileInTheWay_ = false;
    return tellSaving(writeFileAtomically(path, encodeSaveFile(record), &whyNot) ? "" : whyNot);
}

bool DataCr::tellSaving(const std::string& whyNot) {
    lastSaveFailed_ = !whyNot.empty();
    if (lastSaveFailed_ && !std::exchange(savingFails, true)) {
        logError("Saving fails: {}. The save file stays as it was, and saving is tried again at each change", whyNot);
    } else if (!lastSaveFailed_ && std::exchange(savingFails, false)) {
        logInfo("Saving works again: {} holds the game as it is now", savePath());
    }
    return !lastSaveFailed_;
}

bool DataCr::SaveZmienne() {
    saveDue = false;
    if (InstDataKlas.Kroki < std::numeric_limits<int>::max()) ++InstDataKlas.Kroki;
    PlayerData record = InstDataKlas;
    Payouts::enterOwed(record);
    const bool written = writeFile(record);
    if (written) PlayerDataHolder = std::move(record);
    uploadIfDue();
    return written;
}

void DataCr::LoadZmienne() {
    logInfo("LoadZmienne");
    const std::string path = savePath();
    foundUnusableFile_ = false;
    if (fileExists(path)) {
        const std::optional<std::string> bytes = readFile(path, maxSaveFileBytes);
        if (const auto contents = bytes ? decodeOrLog(*bytes, path) : std::nullopt) {
            InstDataKlas = contents->record;
            // Kept as it is, yet the player is told at once when no later save can replace it. Tried once a run: a
            // folder that turns read-only later is found by the saves that fail.
            if (contents->hasFloatDict) {
                if (std::exchange(folderTried, true)) return;
                if (const auto whyNot = whyNothingCanBeWrittenIn(dataFolder())) tellSaving(*whyNot);
                return;
            }
            logError("{} is incomplete: it has no FloatDict", path);
        }
        unusableFileInTheWay_ = foundUnusableFile_ = true;
    }
    InstDataKlas.Reset();
    SaveZmienne();
}

void DataCr::NadpiszLocalDate() {
    // The local game gives way only to a copy that is known to read back.
    if (!Clouddata || !decodeOrLog(encodeSaveFile(*Clouddata), "The cloud copy") || !writeFile(*Clouddata)) return;
    saveDue = false;  // Whatever the local game still asked to save is given up with it.
    LoadZmienne();
    logInfo("NadpiszLocalDate  totalCoins-{}", InstDataKlas.Kroki);
    loadScene(bootScene);
}

void DataCr::Delete() {
    if (fileExists(savePath())) InstDataKlas.Reset();
    SaveZmienne();
}

}  // namespace oakhallow
