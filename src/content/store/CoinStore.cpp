// The coin store: five sections of offer cards, each as wide as the screen, over a row of tabs.

#include "content/catalogue/Catalogue.h"
#include "content/rewards/Rewards.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "meta/CoinsStore.h"
#include "meta/KartaInCoinStore.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_Nagroda.h"
#include "ui/MyButtonText.h"
#include "ui/WindowButtons.h"

namespace oakhallow {
namespace {

using Kind = KartaInCoinStore::RodzajZakupu;
using ui::Tone;

constexpr Vec2 tallCard{440, 620};
constexpr Vec2 squatCard{400, 450};
/// As wide as the card allows: a card narrows on a screen short of width.
constexpr Place priceButton{.anchor = anchor::BottomEdge, .at = {0, 26}, .size = {-70, 124}};

// What an offer needs depends on its kind, and the rest keeps its default. A price of 0 stands
// both for free offers and for products that are paid for through the purchase service, and gives
// either of them a green button instead of a violet one.
struct Offer {
    std::string name;  ///< Of its button.
    Kind kind;
    std::string title{};  ///< A term.
    std::string picture{};
    int price = 0;   ///< In gems.
    int amount = 0;  ///< Of coins, gems or pieces.
    TypProduktu product{};
    ItemsName item{};
};

struct Section {
    std::string name;  ///< Of its tab.
    Vec2 card;         ///< Its widest size.
    std::vector<Offer> offers;
};

// The number of gems is taken from the product's contents, so it is not written a second time
// here. The name serves as the button's name and as the picture's file.
Offer gemPack(const std::string& name, TypProduktu product) {
    return {.name = name,
            .kind = Kind::GemsForIAP,
            .picture = name,
            .amount = contentsOf(product).gems,
            .product = product};
}

// The coins come before the price: coinPack("coins-1", 300, 20) offers 300 coins for 20 gems. The
// larger packs give more for a gem: 15, 17.5 and 20 coins.
Offer coinPack(const std::string& name, int coins, int price) {
    return {.name = name, .kind = Kind::CoinsForGems, .picture = name, .price = price, .amount = coins};
}

// Sets no title or picture, because dressUnits shows the unit through its store item and a reward
// card. The count comes before the price, as in coinPack.
Offer units(const std::string& name, ItemsName item, int count, int price) {
    return {.name = name, .kind = Kind::UnitsForGems, .price = price, .amount = count, .item = item};
}

// The order is part of the meaning: a section's position is turned into its KategorieSklepu value,
// so "offers" is 0 and "free" is 4. Moving a section without changing that enum would give it the
// wrong category.
std::vector<Section> sections() {
    using enum TypProduktu;
    // clang-format off
    return {
        {"offers", tallCard, {
            {.name = "starter-pack", .kind = Kind::StarterPack, .title = "OfferStarterPack", .product = StarterPack},
            units("offer-bombs", ItemsName::PowerUps1, 5, 24),
            units("offer-champions", ItemsName::Units3, 3, 40)}},
        {"currency", squatCard, {
            gemPack("gems-1", PeasantGemsPack), gemPack("gems-2", SerfGemsPack), gemPack("gems-3", KnightGemsPack),
            gemPack("gems-4", BaronGemsPack), gemPack("gems-5", EarlGemsPack), gemPack("gems-6", DukeGemsPack),
            gemPack("gems-7", KingGemsPack),
            coinPack("coins-1", 300, 20), coinPack("coins-2", 1400, 80), coinPack("coins-3", 6000, 300)}},
        {"chests", tallCard, {
            {.name = "rare-chest", .kind = Kind::RareCheestForGems, .title = "OfferRareChest", .price = 25},
            {.name = "epic-chest", .kind = Kind::EpicCheestForGems, .title = "OfferEpicChest", .price = 60}}},
        {"units", tallCard, {
            units("bowmen", ItemsName::Units2, 3, 12),
            units("cannons", ItemsName::Armata1, 3, 24),
            units("flame-throwers", ItemsName::Miotacz1, 3, 30),
            units("wizards", ItemsName::ResMagik, 2, 30)}},
        {"free", tallCard, {
            {.name = "daily-chest", .kind = Kind::DailyAa_CoomonCheest, .title = "OfferDailyChest"},
            {.name = "weekly-chest", .kind = Kind::WeeklyCoomonCheestZaDarmo, .title = "OfferWeeklyChest"},
            {.name = "facebook", .kind = Kind::FreeGemsFacebook, .title = "Facebook", .picture = "visit-thumb", .amount = 10},
            {.name = "twitter", .kind = Kind::FreeGemsTweeter, .title = "Twitter", .picture = "visit-pigeon", .amount = 10},
            {.name = "youtube", .kind = Kind::FreeGemsYoutube, .title = "YouTube", .picture = "visit-play", .amount = 10}}},
    };
    // clang-format on
}

/// A grid that takes the number of columns with which its cards come out largest. A card gives up width, down to
/// `narrowest`, before the whole grid shrinks: on a screen short of width a row keeps its buttons large. A narrower
/// card counts as smaller, but less so than a card shrunk all over.
class RoomyGrid : public GridLayout {
public:
    Vec2 card{};
    // A width before any shrinking, in the same units as card.x.
    float narrowest = 0;

    // Tries each number of columns and keeps the best. Take three cards of 440 by 620 that may
    // narrow to 299.2, gaps of 24 and room of 1000 by 700. One column scales to 0.37 and two to
    // 0.55, both limited by height. Three keep scale 1 with cards 317 wide, which counts as 0.85,
    // so three win. Without items the loop does not run, and columns and cellSize stay as they
    // were.
    void arrange() override {
        const int count = countOf(items());
        const Vec2 space = room();
        float best = 0;
        for (int across = 1; across <= count; ++across) {
            // Rounds up, so that a last row that is only partly filled counts: 10 cards in 4
            // columns take (10 + 3) / 4 = 3 rows.
            const int down = (count + across - 1) / across;
            // A gap is counted for each row and the surplus one taken off: two rows of 450 with
            // gaps of 24 need 2 * 474 - 24 = 924. The width below is worked out the same way.
            const float tall = static_cast<float>(down) * (card.y + spacing.y) - spacing.y;
            const float narrowRow = static_cast<float>(across) * (narrowest + spacing.x) - spacing.x;
            // Capped at 1, so cards are not enlarged on a big screen. The width is tested with the
            // narrowest cards, so the scale drops on that account only once narrowing is used up.
            const float scale = std::min({1.0f, space.y / tall, space.x / narrowRow});
            // Dividing by the scale turns the room into unshrunk units. As the scale is at most
            // space.x / narrowRow, the result does not fall below `narrowest`.
            const float width =
                std::min(card.x, (space.x / scale + spacing.x) / static_cast<float>(across) - spacing.x);
            // The square root softens the loss of width: a card at 0.68 of its width counts as
            // about 0.82, while one shrunk all over to 0.68 counts as 0.68.
            const float size = scale * std::sqrt(width / card.x);
            // On a tie the earlier try stays, which is the one with fewer columns.
            if (size <= best) continue;
            best = size;
            columns = across;
            cellSize = {width, card.y};
        }
        // Comes last because the base class lays the items out with the columns and cellSize
        // chosen above.
        GridLayout::arrange();
    }
};

/// A card's coloured window, between its title and its button.
Node& addWindow(Node& card, Color color, float top, float bottom) {
    // The callers choose margins that clear what lies around the window. The heading ends 12 + 92
    // = 104 below the top, hence 108 there. The button ends 26 + 124 = 150 above the bottom, hence
    // 160 or 166, or 240 where a footnote lies between.
    Node& window = ui::image(card, "panel-outlined", fill(26, top, 26, bottom), color).node();
    ui::image(window, "rays", fill(8), ui::white.withAlpha(0.5f));
    return window;
}

/// Room for two lines: on a narrow card a long name is set larger on two lines than on one.
Text& addHeading(Node& card, const std::string& term) {
    Text& heading = ui::title(card, {.anchor = anchor::TopEdge, .at = {0, -12}, .size = {-44, 92}},
                              {.term = term, .size = 54, .color = ui::gold});
    heading.style.wrap = true;
    return heading;
}

// Covers the strip from 156 to 156 + 84 = 240 above the bottom edge, just over the price button,
// so a window on the same card must leave 240 free.
Place footnote() { return {.anchor = anchor::BottomEdge, .at = {0, 156}, .size = {-50, 84}}; }

// Fills card.Button, while addPlainButton fills card.MyOwnButton and TextNaDole instead. A card
// gets one of the two: chests, units and visits come here, currency and the starter pack go there.
void addTextButton(KartaInCoinStore& card, const Offer& offer) {
    card.Button =
        ui::twoLineButton(card.node(), offer.name, priceButton, {.tone = offer.price > 0 ? Tone::Violet : Tone::Green});
    const Place corner{.anchor = anchor::centredOn(1, 1), .at = {-14, -10}};
    card.Button->IkonkaDostepnosci = ui::badge(card.Button->node(), corner, ui::red, "!").node;
    // The badge starts hidden, and the button keeps a reference through which it can be shown.
    card.Button->IkonkaDostepnosci->setActive(false);
    // A card never shows the upper line, so the caption takes its room too; on a narrow card words are set larger on
    // two lines than on one. A free chest's countdown keeps to one line, and goes nearer the edges to fit in it.
    const Ref<UiRect> caption = card.Button->TextSrodek->node().get<UiRect>();
    caption->setHeight(caption->height() + card.Button->KontGora->get<UiRect>()->height());
    card.Button->TextSrodek->style.wrap = true;
    // The box around both lines is widened, not the caption alone: its left edge moves 12 to the
    // left and its right edge 12 to the right, 24 in all.
    const Ref<UiRect> lines = caption->node().parent()->get<UiRect>();
    constexpr float closer = 12;
    lines->setOffsetMin(lines->offsetMin() - Vec2{closer, 0});
    lines->setOffsetMax(lines->offsetMax() + Vec2{closer, 0});
}

/// The price of a product comes from the purchase service; until it answers, the button only says "Buy Now".
void addPlainButton(KartaInCoinStore& card, const Offer& offer) {
    card.MyOwnButton =
        ui::button(card.node(), offer.name, priceButton,
                   {.tone = offer.price > 0 ? Tone::Violet : Tone::Green, .term = "Buy Now", .size = 58});
    // Kept so that the words on the button can be replaced by the price later.
    card.TextNaDole = card.MyOwnButton->node().getInChildren<Text>();
}

// Serves coins and gems alike; the kind decides the colour of the window. These cards have no
// heading, so the window begins 26 below the top, and the text for the amount lies inside it and
// is left empty here.
void dressCurrency(KartaInCoinStore& card, const Offer& offer) {
    const bool coins = offer.kind == Kind::CoinsForGems;
    Node& window = addWindow(card.node(), Color::hex(coins ? 0xffe19a : 0xd9c2f7), 26, 160);
    ui::image(window, "store/" + offer.picture, fill(10, 52, 10, 6));
    card.TextNaGorze = ui::title(window, {.anchor = anchor::TopEdge, .at = {0, -4}, .size = {-30, 72}}, {.size = 66});
    addPlainButton(card, offer);
}

void dressStarterPack(KartaInCoinStore& card, const Offer& offer) {
    const ProductContents contents = contentsOf(offer.product);
    addHeading(card.node(), offer.title);
    Node& window = addWindow(card.node(), Color::hex(0xffc98a), 108, 240);
    ui::image(window, "store/starter-pack", fill(10, 10, 10, 70));
    // The amounts are read from the product's contents, so a change there reaches the card without
    // an edit here. The sprite tags put the coin and gem icons into the line of text.
    ui::title(window, {.anchor = anchor::BottomEdge, .at = {0, 10}, .size = {-30, 64}},
              {.text = fmt::format("<sprite name=coins>{} <sprite name=gems>{}", contents.coins, contents.gems)});
    Node& timer = ui::box(card.node(), "Timer", footnote());
    ui::image(timer, "clock", {.anchor = anchor::Left, .at = {10, 0}, .size = {56, 56}});
    // TextUp is the countdown beside the clock on this card, but the heading on a card of units,
    // so code that writes to it must go by the kind of offer.
    card.TextUp = ui::label(timer, fill(74, 16, 0, 16), {.color = ui::red});
    addPlainButton(card, offer);
}

void dressChest(KartaInCoinStore& card, const Offer& offer, Chest chest, Color color) {
    addHeading(card.node(), offer.title);
    // The picture of the common chest is asked for at 280 and the other two at 250; ScaleToFit is
    // there for windows that are smaller than that.
    addChestPicture(addWindow(card.node(), color, 108, 240), chest, chest == Chest::Common ? 280 : 250)
        .add<ScaleToFit>();
    ui::label(card.node(), footnote(),
              {.term = chest == Chest::Epic ? "OfferEpicContents" : "OfferChestContents", .size = 30});
    addTextButton(card, offer);
}

void dressUnits(KartaInCoinStore& card, const Offer& offer) {
    card.storeItem = storeItem(offer.item);
    card.IleUnitsow = offer.amount;
    // The heading is created without a term and kept in TextUp, so its words have to be set from
    // the store item later.
    card.TextUp = addHeading(card.node(), {});
    // A copy of the reward card's template is made inside the window, so the size and the hidden
    // background below affect this card alone.
    const Ref<Node> reward = instantiate(rewardCard(), addWindow(card.node(), Color::hex(0xa9dcf5), 108, 166));
    ui::place(*reward, {.size = {340, 340}});
    reward->add<ScaleToFit>();
    reward->getInChildren<Image>()->setEnabled(false);  // The window is its background.
    card.uiNagroda = reward->get<UI_Nagroda>();
    addTextButton(card, offer);
}

void dressVisit(KartaInCoinStore& card, const Offer& offer) {
    addHeading(card.node(), {}).setText(offer.title);  // A name, the same in every language.
    ui::image(addWindow(card.node(), Color::hex(0xc3ecae), 108, 240), "store/" + offer.picture, fill(16));
    // The amount is formatted into the text: an offer of 10 reads "+10" followed by the gem icon.
    ui::title(card.node(), footnote(), {.text = fmt::format("+{}<sprite name=gems>", offer.amount), .size = 64});
    addTextButton(card, offer);
}

// The fields up to the switch are set for any kind of offer, so those that a kind does not use
// hold the defaults from Offer, such as a price of 0. The switch then adds the look and the button
// that suit the kind.
void addOffer(Node& cards, SklepPodstrona& section, const Offer& offer) {
    KartaInCoinStore& card = ui::panel(cards, {}).add<KartaInCoinStore>();
    card.sklepPodstrona = section;
    card.rodzajZakupu = offer.kind;
    card.CenaWGemsach = offer.price;
    card.IleNagrody = offer.amount;
    card.TypProduktu = offer.product;
    switch (offer.kind) {
        case Kind::CoinsForGems:
        case Kind::GemsForIAP: return dressCurrency(card, offer);
        case Kind::StarterPack: return dressStarterPack(card, offer);
        case Kind::DailyAa_CoomonCheest:
        case Kind::WeeklyCoomonCheestZaDarmo: return dressChest(card, offer, Chest::Common, Color::hex(0xc3ecae));
        case Kind::RareCheestForGems: return dressChest(card, offer, Chest::Rare, Color::hex(0xa9dcf5));
        case Kind::EpicCheestForGems: return dressChest(card, offer, Chest::Epic, Color::hex(0xd9c2f7));
        case Kind::UnitsForGems: return dressUnits(card, offer);
        // Takes the three visit offers. A new kind without a case of its own would also end up
        // here and look like a visit.
        default: return dressVisit(card, offer);
    }
}

void addSection(CoinsStore& store, const Section& plan, int index, int count) {
    // The section gets an equal share of the content's width, set by anchors. With five sections,
    // index 1 runs from 0.2 to 0.4, which is one screen, as the content is five screens wide.
    const float left = static_cast<float>(index) / static_cast<float>(count);
    const float right = static_cast<float>(index + 1) / static_cast<float>(count);
    Node& node = ui::box(store.content->node(), plan.name, {.anchor = {.min = {left, 0}, .max = {right, 1}}});
    // Sections enter this list in the same order as tabs enter store.buttons, so one index finds
    // both the section and its tab.
    store.categories.push_back(node.get<UiRect>());
    SklepPodstrona& section = node.add<SklepPodstrona>();
    section.coinsStore = store;
    section.jakaKategoriaJestemZeSklepu = node.add<JakaKategoriaJestemZeSklepu>();
    section.jakaKategoriaJestemZeSklepu->kategoria = KategorieSklepu{index};

    RoomyGrid& cards = ui::box(node, "Cards", fill(30, 14, 30, 14)).add<RoomyGrid>();
    cards.card = plan.card;
    // A tall card may narrow from 440 to 299.2 and a squat one from 400 to 272 before the whole
    // grid has to shrink.
    cards.narrowest = 0.68f * plan.card.x;
    cards.spacing = {24, 24};
    // RoomyGrid chooses columns and widths but does not apply its scale itself; this setting lets
    // the layout shrink the cards when even the narrowest do not fit.
    cards.shrinkToFit = true;
    for (const Offer& offer : plan.offers) addOffer(cards.node(), section, offer);
}

/// The marked tab has the inactive look, which for a tab is the bright one.
void addTab(CoinsStore& store, Node& tabs, const std::string& name, bool marked) {
    MyButtonText& tab = ui::twoLineButton(tabs, "tab-" + name, {.size = {260, 130}}, {.tone = Tone::Blue, .size = 50});
    // The inactive sprite and text colour are set before SetSzaty is called below, so that the
    // marked tab takes on these and not the defaults.
    tab.ImageNieAktywny = ui::buttonSprite(Tone::Gold);
    tab.KolorTextSrodek_Nieaktywny = ui::white;
    if (marked) tab.SetSzaty();
    const ui::Badge ready = ui::badge(tab.node(), {.anchor = anchor::centredOn(1, 1), .at = {-22, -8}});
    // The badge starts hidden. The component added to it keeps the badge's text, so that a number
    // or word can be shown there later.
    ready.node.setActive(false);
    tab.UiDostepneText = ready.node.add<Ui_DostepneText>();
    tab.UiDostepneText->Text = ready.text;
    store.buttons.push_back(tab.button);
}

void addStall(Node& root) {
    ui::backdrop(root);
    constexpr int stripePairs = 13;
    constexpr float pairWidth = 240;
    for (int i = 0; i < stripePairs; ++i) {
        // Counts from the middle: with 13 pairs it runs from -6 to 6, so the awning stays centred
        // on any screen. An odd number of pairs keeps one of them exactly in the middle.
        const int fromMiddle = i - stripePairs / 2;
        // Neighbours are 239 apart though 240 wide, so they overlap by 1 and leave no gap.
        // Together they cover 12 * 239 + 240 = 3108.
        const float x = static_cast<float>(fromMiddle) * (pairWidth - 1);
        ui::image(root, "store/awning", {.anchor = anchor::Top, .at = {x, 0}, .size = {pairWidth, 150}}).keepAspect =
            false;
    }
    // ui::ribbon returns the text, so its parent is taken to get the ribbon itself; otherwise the
    // upright placement below would move the words alone.
    Node& sign = *ui::ribbon(root, {.anchor = anchor::TopLeft, .at = {140, -6}, .size = {510, 140}},
                             {.term = "StoreTitle"}, "ribbon-blue")
                      .node()
                      .parent();
    ui::whenUpright(sign, {.anchor = anchor::Top, .at = {0, -180}, .size = {760, 150}});
    ui::button(root, "back", {.anchor = anchor::TopLeft, .at = {24, -14}}, {.tone = Tone::Red, .icon = "arrow-left"})
        .clicked.bind(root.add<Btn_WyjdzDoMenu>(), &Btn_WyjdzDoMenu::OnClick);
}

}  // namespace

Ref<Node> coinStoreCard() {
    return makeTemplate("CoinsStore", [](Node& root) {
        // One list serves both the width of the content and the loop over sections and tabs, so
        // the two agree on the number of sections.
        const std::vector<Section> plans = sections();
        ui::place(root);
        addStall(root);

        CoinsStore& store = root.add<CoinsStore>();
        store.DzwiekPrzwijania = sound(Sfx::Tick);
        store.scrollRect = ui::scrollView(root, "Offers", fill(0, 150, 0, ui::bottomBarHeight));
        // On an upright screen the sign hangs below the back button and ends 180 + 150 = 330 from
        // the top, so the offers start there.
        ui::whenUpright(store.scrollRect->node(), fill(0, 330, 0, ui::bottomBarHeight));
        store.content = store.scrollRect->content;
        // The right anchor equals the number of sections, so the content is that many times as
        // wide as its parent. With the pivot on the left edge, the first section is the one in
        // view at the start.
        store.content->setPlace({.anchor = {.min = {0, 0}, .max = {plans.size(), 1}, .pivot = {0, 0.5f}}});

        // The panel reaches beyond the screen by 40 at the bottom and 45 on either side, so its
        // border there stays out of sight. The margins of the tabs allow for this: 60 - 45 = 15 at
        // the sides and 46 - 40 = 6 at the bottom are left on the screen.
        const Place bottom{.anchor = anchor::BottomEdge, .at = {0, -40}, .size = {90, ui::bottomBarHeight + 40}};
        RowLayout& tabs = ui::row(ui::panel(root, bottom, ui::Panel::Wood), "Tabs", fill(60, 14, 60, 46), 12);
        tabs.shrinkToFit = true;
        for (int i = 0; const Section& plan : plans) {
            addSection(store, plan, i, countOf(plans));
            // The counter goes up inside this call, after addSection has used it, so a further use
            // of i in the loop has to come before this line. The tab whose category the store has
            // selected at the start is the marked one.
            addTab(store, tabs.node(), plan.name, KategorieSklepu{i++} == store.WybranaKategoria);
        }
    });
}

}  // namespace oakhallow
