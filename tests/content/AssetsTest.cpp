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
    for (const fs::path& path : filesIn(fs::canonical(fixturePath("")) / "../../src", ".cpp")) {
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
    std::set<std::string> terms = namedInSources(R"re((?:translate\(|setTerm\(|\.term = )"([^"]+)"[,)}])re");
    const Ref<Node> templates = makeTemplate("Probe", [](Node&) {})->parent();
    for (const Ref<Node>& root : {templates, Ref(sceneRoot())}) {
        for (const Ref<Text>& text : root->getAllInChildren<Text>(true)) terms.insert(text->term());
    }
    for (const StoreItem* item : helper().AllStoreItems) terms.insert({item->titleTerm(), item->descriptionTerm()});
    const auto english = nlohmann::json::parse(contentsOf(assetPath("text/en.json")));
    for (const auto& entry : english.items()) terms.insert(entry.key());
    terms.erase("");

    for (const Language& language : Localisation::languages()) {
        const auto texts = nlohmann::json::parse(contentsOf(assetPath("text/" + language.code + ".json")));
        for (const std::string& term : terms) EXPECT_NE(texts.value(term, ""), "") << term << " in " << language.name;
    }
}

TEST_F(Assets, EveryPictureDrawsSomethingAndEveryTrackAndPictureThatIsNamedExists) {
    const std::regex unsupported("<(use|text|filter|mask|clipPath)\\b");
    for (const fs::path& path : filesIn(assetPath("art/"), ".svg")) {
        const std::string svg = contentsOf(path);
        EXPECT_FALSE(std::regex_search(svg, unsupported)) << path;
        const std::optional<Bitmap> picture = Bitmap::fromSvg(svg);
        EXPECT_TRUE(picture && std::ranges::any_of(picture->rgba, [](std::uint8_t byte) { return byte != 0; })) << path;
    }
    for (const std::string& track : namedInSources(R"re("((?:Muzyka|ambience)/[\w-]+)")re")) {
        EXPECT_TRUE(fs::exists(assetPath("audio/" + track + ".ogg"))) << track;
    }
    for (const std::string& name : namedInSources(R"re("([a-z]+/[a-z0-9-]*[a-z0-9])(?:#[\w-]+)?"(?! \+))re")) {
        const bool isArt = fs::is_directory(assetPath("art/" + name.substr(0, name.find('/'))));
        EXPECT_TRUE(!isArt || fs::exists(assetPath("art/" + name + ".svg"))) << name;
    }
}

}  // namespace
}  // namespace oakhallow
