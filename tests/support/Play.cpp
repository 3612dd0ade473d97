/*
 * Runs the game for a test by sending text commands to a Session and reading its JSON answers. The
 * data folder outlives each session, so a second launch finds the save of the first.
 */
#include "support/Play.h"

#include "data/DataCr.h"
#include "data/SaveFile.h"
#include "platform/storage/Files.h"

namespace oakhallow {

Play::Play() { options.dataDir = scratchFolder(); }

Play::~Play() {
    // The session ends first, so lines logged while it shuts down are searched too.
    quit();
    for (const char* complaint :
         {"Missing sprite", "Missing asset", "unreadable sound", "No text for the term", "The animator of"}) {
        for (const std::string& line : loggedLines()) EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    }
}

void Play::launch() {
    // emplace() destroys the old session before it builds the new one, so two never run at once.
    session.emplace(options);
    wait(1);
}

void Play::launch(const std::function<void(PlayerData&)>& prepare) {
    // The first launch provides a record to change; the second reads it back from the save.
    launch();
    prepare(playerData());
    DataCr::instance->SaveZmienne();
    launch();
}

void Play::startLevel(int stage) {
    launch([stage](PlayerData& record) { record.Stage = stage; });
    press("start");
}

nlohmann::json Play::run(const std::string& command) {
    nlohmann::json answer = session->run(command);
    EXPECT_EQ(answer.at("ok"), true) << command << ": " << answer.value("error", "");
    return answer;
}

void Play::press(const std::string& button) {
    // The result is ignored: if the button never comes, the command below fails and names it.
    waitUntil(10, [&] { return canPress(button); });
    run("press " + button);
}

PlayerData Play::savedRecord() const {
    return decodeSaveFile(readFile(options.dataDir + "/Data_Oakhallow.XML", maxSaveFileBytes).value()).record;
}

bool Play::canPress(const std::string& button) {
    const nlohmann::json buttons = run("ui").at("buttons");
    return std::ranges::any_of(buttons, [&](const nlohmann::json& entry) { return entry.at("name") == button; });
}

bool Play::shows(const std::string& text) {
    const std::vector<std::string> texts = run("ui").at("texts");
    return std::ranges::any_of(texts, [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

}  // namespace oakhallow
