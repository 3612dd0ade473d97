/*
 * Checks the texts, pictures and tracks on disk against one another and against the names that the
 * game's C++ sources use. The sources are searched as plain text with regular expressions, so a
 * name counts only where it stands as a literal in one of the expected forms. The collected names
 * are then looked up in the language files or in the art and audio folders. Both gathering helpers
 * also fail the test when they find nothing, as a loop over an empty list would pass unnoticed.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "data/StoreItem.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/core/Assets.h"
#include "platform/render/Bitmap.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

namespace fs = std::filesystem;
using Assets = Play;

std::string contentsOf(const fs::path& path) {
    // A file that cannot be opened gives an empty string, which the JSON parser refuses with an
    // exception, so a missing language file still fails its test.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

/// The first group of every match in the game's sources.
std::set<std::string> namedInSources(const std::string& pattern) {
    const std::regex form(pattern);
    std::set<std::string> names;
    // The path is made canonical first, so that the two steps up start from the real folder even
    // when the fixtures are reached through a link.
    for (const fs::path& path : filesIn(fs::canonical(fixturePath("")) / "../../src", ".cpp")) {
        // The match iterator keeps pointers into this string and to the pattern, so both need
        // names of their own that outlive the loop.
        const std::string source = contentsOf(path);
        for (std::sregex_iterator match(source.begin(), source.end(), form), end; match != end; ++match) {
            names.insert((*match)[1]);
        }
    }
    EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

// Building a template logs any sprite that it misses, and the fixture fails on such a line.
TEST_F(Assets, EveryTermThatContentOrCodeNamesIsInEveryLanguage) {
    launch();
    // Only a literal closed by a comma, bracket or brace is taken: translate("min") gives min,
    // while a literal that is joined to more text with + has a space after its quote and is passed
    // over.
    std::set<std::string> terms = namedInSources(R"re((?:translate\(|setTerm\(|\.term = )"([^"]+)"[,)}])re");
    // The throwaway template serves only to reach its parent, under which the texts of the other
    // templates are looked for.
    const Ref<Node> templates = makeTemplate("Probe", [](Node&) {})->parent();
    for (const Ref<Node>& root : {templates, Ref(sceneRoot())}) {
        for (const Ref<Text>& text : root->getAllInChildren<Text>(true)) terms.insert(text->term());
    }
    for (const StoreItem* item : helper().AllStoreItems) terms.insert({item->titleTerm(), item->descriptionTerm()});
    const auto english = nlohmann::json::parse(contentsOf(assetPath("text/en.json")));
    // The English keys join the set, so a text that neither the content nor the code names still
    // has to be in each language.
    for (const auto& entry : english.items()) terms.insert(entry.key());
    terms.erase("");

    for (const Language& language : Localisation::languages()) {
        const auto texts = nlohmann::json::parse(contentsOf(assetPath("text/" + language.code + ".json")));
        // An absent term gives the default "", so a missing text and an empty one fail alike.
        for (const std::string& term : terms) EXPECT_NE(texts.value(term, ""), "") << term << " in " << language.name;
    }
}

/// Lower case for the letters of plain ASCII; the others are left as they are, which is enough for the words below.
std::string lowered(std::string text) {
    // In UTF-8 the bytes of a letter such as ä lie outside A to Z, so they pass unchanged:
    // "Kräfte" becomes "kräfte".
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

// A player learns a thing by its name: the plate, the card and the market call each thing by one word in a language.
TEST_F(Assets, EachThingIsCalledByOneWordInEachLanguage) {
    struct OneWord {
        const char* language;
        std::vector<const char*> terms;   ///< The texts that name the thing.
        const char* word;                 ///< Its word, or the stem of it, in lower case.
        std::vector<const char*> rivals;  ///< Other words for it, which no text of the language may use, as patterns.
    };
    const std::vector<const char*> level{"Level", "UnlocksAtStage"};
    const std::vector<const char*> powers{"TabPowerUps", "OfferEpicContents"};
    const std::vector<const char*> enemies{"_Armata1_Opis", "_CastleDefence3_Opis", "_PowerUps4_Opis", "_Units1_Opis"};
    const std::vector<const char*> boxes{"_Wall1_Opis", "_Wall2_Opis",      "_Wall3_Opis",
                                         "_Wall4_Opis", "_Wall_MaleL_Opis", "_Wall5_Opis"};
    // The word is looked for as a plain part of the text, so a stem covers its forms. A rival can
    // exclude a form that holds the word itself: "wzmocnie" contains "moc", and "power-up"
    // contains "power". The \b marks around "gemach" let the German "gemacht" pass.
    const std::vector<OneWord> words{
        {"en", level, "level", {"stage"}},
        {"pl", level, "poziom", {"etap"}},
        {"de", level, "stufe", {"level", "etappe"}},
        {"es", level, "nivel", {"etapa"}},
        {"en", powers, "power", {"power-up"}},
        {"pl", powers, "moc", {"wzmocnie"}},
        {"de", powers, "kräfte", {"extra"}},
        {"es", powers, "poder", {"potenciador"}},
        {"en", enemies, "enem", {"attacker", R"(\bfoe)"}},
        {"pl", enemies, "wrog", {"napastni"}},
        {"de", enemies, "feind", {"angreifer"}},
        {"es", enemies, "enemig", {"atacante"}},
        {"en", boxes, "box", {}},
        {"pl", boxes, "kost", {}},
        {"de", boxes, "stein", {}},
        {"es", boxes, "cubo", {}},  // Not "bloque": that is the block that the boxes make up.
        {"de", {"Gems", "Get Free Gems", "OfferChestContents"}, "edelstein", {"juwel"}},
        {"de", {"KrokSala1", "KrokSala2", "_ResFrozenMan_Opis", "_Wall3_Opis"}, "kammer", {R"(\bgemach\b)"}},
        {"de", {"Krok1", "StatSelfGeneration", "OfferChestContents"}, "block", {"mauerstein"}},
        {"de", {"OfferStarterPack", "starter__pack"}, "startpaket", {"starterpaket"}},
        {"pl", {"TabBallroom", "KrokSala1"}, "sal", {}},
        {"es", {"Claim", "Claimed"}, "recog", {"reclam"}},
        {"es", {"Currency"}, "divisa", {}},  // Not "monedas": those are the coins, one of the currencies.
        {"en", {"CollectTax", "KrokSala2"}, "collect", {}},
        {"pl", {"CollectTax", "KrokSala2"}, "pob", {}},
        {"de", {"CollectTax", "KrokSala2"}, "treib", {}},
        {"es", {"CollectTax", "KrokSala2"}, "recaud", {}},
    };
    for (const OneWord& row : words) {
        const auto texts = nlohmann::json::parse(contentsOf(assetPath(std::string("text/") + row.language + ".json")));
        for (const char* term : row.terms) {
            // A term that the file lacks makes at throw, so a renamed term fails the test instead
            // of being skipped.
            EXPECT_THAT(lowered(texts.at(term)), testing::HasSubstr(row.word)) << term << " in " << row.language;
        }
        for (const auto& [term, text] : texts.items()) {
            for (const char* rival : row.rivals) {
                // The text is lowered before the search, so a pattern with a capital letter would
                // never match.
                EXPECT_FALSE(std::regex_search(lowered(text), std::regex(rival)))
                    << term << " in " << row.language << " calls " << row.word << " otherwise: " << text;
            }
        }
    }
}

TEST_F(Assets, EveryPictureDrawsSomethingAndEveryTrackAndPictureThatIsNamedExists) {
    const std::regex unsupported("<(use|text|filter|mask|clipPath)\\b");
    for (const fs::path& path : filesIn(assetPath("art/"), ".svg")) {
        const std::string svg = contentsOf(path);
        EXPECT_FALSE(std::regex_search(svg, unsupported)) << path;
        const std::optional<Bitmap> picture = Bitmap::fromSvg(svg);
        // One byte other than 0 is enough; a picture fails if it cannot be read or is blank and
        // transparent throughout.
        EXPECT_TRUE(picture && std::ranges::any_of(picture->rgba, [](std::uint8_t byte) { return byte != 0; })) << path;
    }
    for (const std::string& track : namedInSources(R"re("((?:Muzyka|ambience)/[\w-]+)")re")) {
        EXPECT_TRUE(fs::exists(assetPath("audio/" + track + ".ogg"))) << track;
    }
    // The part after # is matched but not captured, so "folder/name#part" gives folder/name. A
    // literal followed by " +" is only the start of a longer name and is left out.
    for (const std::string& name : namedInSources(R"re("([a-z]+/[a-z0-9-]*[a-z0-9])(?:#[\w-]+)?"(?! \+))re")) {
        // Other strings can have the same form, so a name counts as a picture only if its first
        // part is a folder of the art.
        const bool isArt = fs::is_directory(assetPath("art/" + name.substr(0, name.find('/'))));
        EXPECT_TRUE(!isArt || fs::exists(assetPath("art/" + name + ".svg"))) << name;
    }
}

}  // namespace
}  // namespace oakhallow
