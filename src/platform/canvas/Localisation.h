#pragma once

#include <string>
#include <vector>

namespace oakhallow {

struct Language {
    std::string code;     ///< "pl"; also the name of its file in `assets/text`.
    std::string name;     ///< "Polish"
    std::string ownName;  ///< "Polski", as shown to the player.
};

/// The languages on offer, and the one in use: English until another is chosen.
class Localisation {
public:
    static const std::vector<Language>& languages();
    static const Language& current();
    /// Takes a code or a name. False, and no change, for a language that is not on offer.
    static bool setLanguage(const std::string& codeOrName);
    /// The device's language, or English when that is not on offer.
    static const Language& deviceLanguage();
    static bool hasTerm(const std::string& term);
    /// Makes a term known, with an empty text where it has none, until the game ends.
    static void addTerm(const std::string& term);
};

/// A term's text in the current language, or else in English. An unknown term is logged and gives an empty text.
const std::string& translate(const std::string& term);

}  // namespace oakhallow
