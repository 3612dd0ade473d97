/*
 * Looks up texts by term in per-language tables and keeps track of the language in use. A table is
 * read from its JSON asset on first use and then stays in memory, where addTerm can add to it.
 * translate tries the current language, then English, then gives an empty text. Languages are
 * handled by the address of their entry in the fixed list from languages().
 */
#include "platform/canvas/Localisation.h"

#include <SDL_locale.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace oakhallow {

namespace {

using Terms = std::unordered_map<std::string, std::string>;

// Null until setLanguage succeeds; current() then answers with English.
const Language* chosen = nullptr;

const Language& english() { return Localisation::languages().front(); }

const Language* findLanguage(const std::string& codeOrName) {
    for (const Language& language : Localisation::languages()) {
        if (language.code == codeOrName || language.name == codeOrName) return &language;
    }
    return nullptr;
}

Terms readTerms(const Language& language) {
    const std::string path = assetPath("text/" + language.code + ".json");
    try {
        return nlohmann::json::parse(std::ifstream(path)).get<Terms>();
    } catch (const nlohmann::json::exception& error) {
        logError("Cannot read the texts in {}: {}", path, error.what());
        return {};
    }
}

Terms& termsOf(const Language& language) {
    static std::map<const Language*, Terms> loaded;
    // The entry is made before the file is read, so a file that cannot be read leaves an empty
    // table and is not tried again at each lookup.
    const auto [entry, isNew] = loaded.try_emplace(&language);
    if (isNew) entry->second = readTerms(language);
    return entry->second;
}

const std::string* findText(const Language& language, const std::string& term) {
    const Terms& terms = termsOf(language);
    const auto text = terms.find(term);
    return text == terms.end() ? nullptr : &text->second;
}

}  // namespace

const std::vector<Language>& Localisation::languages() {
    // English has to stay first, because english() takes the front entry. The list must not change
    // at run time either: chosen and the keys of the loaded tables point into it.
    static const std::vector<Language> offered{{"en", "English", "English"},
                                               {"pl", "Polish", "Polski"},
                                               {"de", "German", "Deutsch"},
                                               {"es", "Spanish", "Español"}};
    return offered;
}

const Language& Localisation::current() { return chosen ? *chosen : english(); }

bool Localisation::setLanguage(const std::string& codeOrName) {
    const Language* language = findLanguage(codeOrName);
    if (language) chosen = language;
    return language != nullptr;
}

const Language& Localisation::deviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, and the list itself is null when
    // nothing could be found out. The country is ignored.
    for (const SDL_Locale* locale = preferred.get(); locale && locale->language; ++locale) {
        if (const Language* language = findLanguage(locale->language)) return *language;
    }
    return english();
}

bool Localisation::hasTerm(const std::string& term) { return findText(current(), term) != nullptr; }

void Localisation::addTerm(const std::string& term) {
    // try_emplace leaves existing texts alone. A term added here counts as found, so its empty
    // text is returned without falling back to English or logging.
    for (const Language& language : languages()) termsOf(language).try_emplace(term);
}

const std::string& translate(const std::string& term) {
    if (const std::string* text = findText(Localisation::current(), term)) return *text;
    if (const std::string* text = findText(english(), term)) return *text;
    static const std::string nothing;
    // Remembers the terms already logged, since a text may ask for the same one in every frame.
    static std::set<std::string> reported;
    if (reported.insert(term).second) logWarning("No text for the term \"{}\"", term);
    return nothing;
}

}  // namespace oakhallow
