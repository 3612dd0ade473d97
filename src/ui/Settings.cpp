/*
 * Runs the settings card and the language list. A switch on the card changes the game's state
 * first, then redraws its mark from that state, then stores the value, so that the mark and the
 * save follow what the game really holds. Picking a language sets it and raises `ZmianaJezyka`,
 * which an enabled settings card listens to in order to redraw the language's name.
 */
#include "ui/Settings.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Localisation.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"
#include "shared/Actions.h"
#include "ui/MyButtonText.h"

namespace oakhallow {

namespace {

constexpr std::size_t longestSystemName = 20;

// `on` must be the value after the switch, so callers read it back from the game once they have
// changed it.
void store(const std::string& key, bool on) {
    DataCr::instance->SaveBool(key, on);
    DataCr::instance->saveThisFrame();
}

}  // namespace

// All marks are redrawn each time the card is enabled, because it doesn't follow changes made
// while it was hidden. While it is open, only the language is followed by an event.
void Panel_Setings::onEnable() {
    UpdaeSoundMusicBtn();
    UpdateWibrInfro();
    UpdateJakiJestJezzyk();
    UpdateVerionAplicion();
    listen(Actions::ZmianaJezyka, &Panel_Setings::UpdateJakiJestJezzyk);
}

void Panel_Setings::MusicOnOf() {
    GameMenager& game = *GameMenager::instance;
    game.SetMusic(!game.Music());
    UpdaeSoundMusicBtn();
    store("Music", game.Music());
}

void Panel_Setings::SoudOnOff() {
    GameMenager& game = *GameMenager::instance;
    game.SetSoundFx(!game.SoundFx());
    UpdaeSoundMusicBtn();
    store("SoundFx", game.SoundFx());
}

void Panel_Setings::ButtonWibracje() {
    GameMenager& game = *GameMenager::instance;
    game.Wibracje = !game.Wibracje;
    UpdateWibrInfro();
    store("Wibracje", game.Wibracje);
}

void Panel_Setings::Language() { GameMenager::instance->OpenOkno(GameMenager::instance->OknoLanguage); }

void Panel_Setings::RateApp() { openStorePage(); }

void Panel_Setings::Privacy() { GameMenager::instance->Privacy(); }

void Panel_Setings::TermOfUse() { GameMenager::instance->TermOfUse(); }

void Panel_Setings::OakhallowKlik() { openLink(buildSettings().studioSite); }

void Panel_Setings::Feedback() { openLink(feedbackLink(operatingSystem())); }

// The system's name is cut to its first 20 bytes: "Android OS 13 / API-33" becomes "Android OS 13
// / API-". A shorter name passes whole. The subject is escaped because its spaces and brackets
// would otherwise end up raw in the link.
std::string Panel_Setings::feedbackLink(const std::string& system) {
    const std::string subject = fmt::format("{} v({}) System - ({}) - feedback", buildSettings().productName,
                                            buildSettings().version, system.substr(0, longestSystemName));
    return fmt::format("mailto:{}?subject={}&body=", buildSettings().feedbackMail, escapeForLink(subject));
}

void Panel_Setings::Exit() { GameMenager::instance->SetMyGameState(GameState::Menu); }

void Panel_Setings::UpdaeSoundMusicBtn() {
    JestMuzyka->setActive(GameMenager::instance->Music());
    JestSFX->setActive(GameMenager::instance->SoundFx());
}

void Panel_Setings::UpdateWibrInfro() { JestWibracja->setActive(GameMenager::instance->Wibracje); }

void Panel_Setings::UpdateJakiJestJezzyk() {
    logInfo("UpdateJakiJestJezzyk");
    TextJakiJEzyk->setText(Localisation::current().ownName);
}

void Panel_Setings::UpdateVerionAplicion() { TextVersion->setText(fmt::format("v {}", buildSettings().version)); }

void UI_Language::onStart() {
    ListaJezykow.clear();
    for (const Language& language : Localisation::languages()) {
        const Ref<MyButtonText> entry = instantiate(ButtonPref, node())->get<MyButtonText>();
        entry->node().name = "language-" + language.code;
        entry->SetTextSrodek(language.ownName);
        // The index is the list's length before this code is added, so it equals the code's own
        // place: the third button is bound with 2 while the list holds two codes. Moving the
        // `push_back` above this line would shift every button to the next language.
        entry->button->clicked.bind(*this, &UI_Language::OnClick, countOf(ListaJezykow));
        ListaJezykow.push_back(language.code);
    }
    markChoice();
}

// The language is set before `markChoice`, which reads the current one, and the event comes last
// so that its listeners already find the new language.
void UI_Language::OnClick(int index) {
    logInfo("Index: {}", index);
    const std::string& code = ListaJezykow.at(static_cast<std::size_t>(index));
    Localisation::setLanguage(code);
    markChoice();
    DataCr::instance->SaveString("Jezyk", code);
    logInfo("Wybrany jezyk: {}", Localisation::current().name);
    Actions::ZmianaJezyka.raise();
}

// Entries are matched by the text they show, not by code, so a button's text must stay exactly the
// language's `ownName` for its mark to appear.
void UI_Language::markChoice() {
    const std::string& chosen = Localisation::current().ownName;
    WybranyJezykTekst->setText(chosen);
    for (const Ref<MyButtonText>& entry : node().getAllInChildren<MyButtonText>()) {
        entry->IkonkaDostepnosci->setActive(entry->TextSrodek->text() == chosen);
    }
}

}  // namespace oakhallow
