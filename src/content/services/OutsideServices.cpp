/*
 * Puts the service components on a node of the game scene and builds three windows as templates:
 * the choice between two saved games, the request for a rating, and the sheet of the test store.
 * The first two are stored in the game manager. The third is opened by a callback that
 * stockTestStore leaves in the test store, which also gets its list of products and prices. The
 * buttons call methods of components on the same template root, so a window carries its own
 * behaviour.
 */
#include "content/services/OutsideServices.h"

#include "content/scenes/GameScene.h"
#include "content/ui/Kit.h"
#include "flow/GameMenager.h"
#include "platform/services/Services.h"
#include "services/GDPR_Script.h"
#include "services/InAppMenager.h"
#include "services/MyGooglePlayServices.h"
#include "services/ObslugaReklam.h"
#include "services/ServerTimeChecker.h"
#include "services/ServiceWindows.h"
#include "ui/WindowButtons.h"

namespace oakhallow {
namespace {

// The prices are texts that the sheet shows as they stand. A product without a row here does not
// get on the test store's shelf.
constexpr std::pair<TypProduktu, const char*> testPrices[] = {
    {TypProduktu::PeasantGemsPack, "$0.99"}, {TypProduktu::SerfGemsPack, "$1.99"},
    {TypProduktu::KnightGemsPack, "$4.99"},  {TypProduktu::BaronGemsPack, "$9.99"},
    {TypProduktu::EarlGemsPack, "$19.99"},   {TypProduktu::DukeGemsPack, "$49.99"},
    {TypProduktu::KingGemsPack, "$99.99"},   {TypProduktu::StarterPack, "$2.99"},
};

Text& addCopyColumn(Node& panel, float x, const std::string& picture) {
    Node& slot = ui::panel(panel, {.anchor = anchor::Bottom, .at = {x, 200}, .size = {440, 440}}, ui::Panel::Slot);
    ui::image(slot, picture, {.anchor = anchor::Top, .at = {0, -16}, .size = {170, 110}});
    // The label starts 124 below the top of the slot, about where the picture ends (16 + 110 =
    // 126). It is returned empty, for the window component to fill.
    return ui::label(slot, fill(20, 124, 20, 14), {.size = 76});
}

Ref<Node> cloudWindow() {
    return makeTemplate("Cloud window", [](Node& root) {
        Node& panel = ui::window(root, {.title = "CloudTitle", .size = {1020, 860}});
        ui::label(panel, {.anchor = anchor::Top, .at = {0, -105}, .size = {900, 105}}, {.term = "CloudQuestion"});
        ClaudWindow& window = root.add<ClaudWindow>();
        // The left column and the left button, both at x -235, stand for the cloud copy, and those
        // at 235 for the local one. Both buttons carry the same words, so if a column moves
        // without its button, the player can no longer tell which copy he keeps.
        window.TextClaud = addCopyColumn(panel, -235, "cloud");
        window.TextLocal = addCopyColumn(panel, 235, "castle");
        ui::button(panel, "keep-cloud", {.anchor = anchor::Bottom, .at = {-235, 54}}, {.term = "KeepThisGame"})
            .clicked.bind(window, &ClaudWindow::BtnClaud);
        ui::button(panel, "keep-local", {.anchor = anchor::Bottom, .at = {235, 54}},
                   {.tone = ui::Tone::Blue, .term = "KeepThisGame"})
            .clicked.bind(window, &ClaudWindow::BtnLocal);
    });
}

Ref<Node> rateWindow() {
    return makeTemplate("Rate window", [](Node& root) {
        Node& panel = ui::window(root, {.title = "RateTitle", .size = {860, 640}, .closeButton = true});
        for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
            // The stars form an arch: the middle one is at height 125, its neighbours at 125 - 8 =
            // 117 and the outer ones at 125 - 32 = 93.
            ui::image(panel, "star", {.at = {place * 135, 125 - place * place * 8}, .size = {125, 125}});
        }
        ui::label(panel, {.at = {0, -40}, .size = {740, 140}}, {.term = "RateQuestion", .size = 40});
        Button& rate = ui::button(panel, "rate", {.anchor = anchor::Bottom, .at = {0, 56}}, {.term = "RateNow"});
        // One click has two handlers, this one for the rating and the next one for closing the
        // window.
        rate.clicked.bind(root.add<RateAppWindow>(), &RateAppWindow::OnClickRateApp);
        rate.clicked.bind(root.add<ZamykanieOkna>(), &ZamykanieOkna::OnClick);
    });
}

Ref<Node> testStoreSheet() {
    return makeTemplate("Test store sheet", [](Node& root) {
        Node& panel = ui::window(root, {.title = "TestStoreTitle", .size = {920, 680}});
        root.add<AndroidBackXButton>();
        TestStoreSheet& sheet = root.add<TestStoreSheet>();
        Node& slot = ui::panel(panel, {.anchor = anchor::Top, .at = {0, -120}, .size = {760, 190}}, ui::Panel::Slot);
        // The name and the price have no text in the template; showSheet in stockTestStore fills
        // them in once the sheet is open.
        sheet.productName = ui::label(slot, {.at = {0, 44}, .size = {700, 70}}, {.size = 44});
        sheet.price = ui::title(slot, {.at = {0, -36}, .size = {700, 80}}, {.size = 68, .color = ui::gold});
        ui::label(panel, {.at = {0, -60}, .size = {780, 140}}, {.term = "TestStoreNotice", .size = 40});
        ui::button(panel, "cancel", {.anchor = anchor::Bottom, .at = {-205, 56}},
                   {.tone = ui::Tone::Red, .term = "TestStoreCancel"})
            .clicked.bind(sheet, &TestStoreSheet::cancel);
        ui::button(panel, "buy", {.anchor = anchor::Bottom, .at = {205, 56}}, {.term = "TestStoreBuy"})
            .clicked.bind(sheet, &TestStoreSheet::buy);
    });
}

void stockTestStore(TestStore& store) {
    // The store belongs to services(), not to the scene, so without this a second build of the
    // scene would list the products twice.
    store.shelf.clear();
    for (const auto& [product, price] : testPrices) store.shelf.push_back({InAppMenager::productId(product), price});
    // Captures nothing and finds the game manager through its instance at the time of the call, so
    // the callback holds no reference into the scene that was being built.
    store.showSheet = [](const Product& product) {
        GameMenager::instance->OpenOkno(testStoreSheet());
        // Must follow OpenOkno: the component is fetched from the window that the manager now
        // holds, and the texts are set on that one, not on the template.
        const Ref<TestStoreSheet> sheet = GameMenager::instance->ZespOkno->get<TestStoreSheet>();
        // The product's id doubles as a term, so it needs an entry among the translations; the
        // price is plain text.
        sheet->productName->setTerm(product.id);
        sheet->price->setText(product.price);
    };
}

}  // namespace

void addServices(GameScene& scene) {
    Node& node = scene.root.addChild("Outside services");
    node.add<MyGooglePlayServices>();
    node.add<IOS_ICoud>();
    node.add<ServerTimeChecker>();
    node.add<GDPR_Script>();
    node.add<IronSourceConsentForIOS>();
    node.add<ObslugaReklam>();
    node.add<InAppMenager>();
    scene.root.addChild("Video dispatcher").add<MyDispacher>();

    scene.game.OknoClaud = cloudWindow();
    scene.game.OknoRateApp = rateWindow();
    stockTestStore(services().testStore);
}

}  // namespace oakhallow
