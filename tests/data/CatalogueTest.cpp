/*
 * Checks the rules of a store item, the choice of item sets by level, and the finished catalogue.
 * The Item fixture writes values into the saved data under the item's keys, and Odswiez then
 * brings the item up to date, so a stored value is expected to show only after that call. Time
 * comes from a member of the fixture and moves only when a test changes it. The later tests need
 * no fixture: they build small libraries by hand or use the real catalogue.
 */
#include <set>

#include "content/catalogue/Catalogue.h"
#include "data/DataCr.h"
#include "data/ItemSets.h"
#include "data/StoreItem.h"
#include "enemies/DifficultyController.h"
#include "platform/canvas/Localisation.h"
#include "platform/storage/Files.h"
#include "shared/MyFunction.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using enum StoreItem::ButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

class Item : public testing::Test {
protected:
    Item() {
        // The data folder is set before DataCr is added, so that the saved data of each test lies
        // in a scratch folder.
        setDataFolder(scratchFolder());
        sceneRoot().addChild("Data").add<DataCr>();
        // The clock reads the member at each call, so a test moves time by assigning to now.
        Clock::setSource([this] { return now; });
        helper().WylaczBtnAdd = true;
        item.itemName = ItemsName::Wall1;
        item.SetPrice(7, 100, 10);
    }

    std::vector<StoreItem::ButtonType> buttons() {
        // The refresh comes first, since the list of buttons is worked out from the stored values.
        item.Odswiez();
        std::vector<StoreItem::ButtonType> kinds;
        for (const auto& [kind, button] : item.JakiButtonyDoWyswietleniaD) kinds.push_back(kind);
        return kinds;
    }
    void store(const std::string& suffix, int value) { DataCr::instance->SaveInt(item.key(suffix), value); }

    StoreItem item;
    // The 0.4 of a second is there for the production test, which has to tell a start counted from
    // the whole second from one that keeps its fraction.
    DateTime now = addSeconds(*makeDateTime({2026, 3, 5, 10}), 0.4);
};

TEST_F(Item, UpgradesRunToTheLastLevelAndAStoredLevelIsClamped) {
    item.SetHP(7, 10, 5);
    // Seven levels run from 0 to 6. Level 5 has 10 + 5 * 5 = 35 health and costs 100 + 5 * 10 =
    // 150; -4 counts as level 0 and 9999 as level 6, where no price is left and 0 is read.
    const std::tuple<int, int, int> cases[] = {{-4, 10, 100}, {5, 35, 150}, {6, 40, 0}, {9999, 40, 0}};
    for (const auto& [level, health, price] : cases) {
        store("_Upgrade", level);
        item.Odswiez();
        EXPECT_EQ(item.currentHealth(), health) << level;
        EXPECT_EQ(item.JakiButtonyDoWyswietleniaD.valueOr(Upgrade).Cena, price) << level;
    }

    DifficultyController curve;
    curve.difficultyCurves = {Curve{{0, 0}, {1, 900}}};
    item.CenaUpgradeCurve = &curve;
    store("_Upgrade", 2);
    item.Odswiez();
    // A curve takes the place of the price list and is asked for the level being bought: 3 when
    // the stored one is 2.
    EXPECT_EQ(item.CenaWCoins, curve.GetDifficultyForLevel(3));
}

TEST_F(Item, AnUpgradeNeedsBothItsCoinsAndItsTokens) {
    item.WymagaUpgrTokenuDoUpgradowania = true;
    store("_Upgrade", 2);
    // Level 2 costs 100 + 2 * 10 = 120 coins and 20 tokens, and being one short of either is
    // enough to refuse.
    const std::tuple<int, int, bool> cases[] = {{120, 20, true}, {119, 20, false}, {120, 19, false}};
    for (const auto& [coins, tokens, affordable] : cases) {
        playerData().TotalCoins = coins;
        store("_TokenyUpgrade", tokens);
        item.Odswiez();
        EXPECT_EQ(item.CzyMogeKupic, affordable) << coins << ", " << tokens;
    }

    // Even a locked item at its last level knows its tokens, or the next one won would replace them.
    playerData().ItemsUnlock.clear();
    store("_Upgrade", 6);
    store("_TokenyUpgrade", 7);
    item.Odswiez();
    item.DodajnieUpgradeTokena();
    EXPECT_EQ(item.TokenyUpgrade, 8);
    EXPECT_EQ(item.TokenyUpgradeMax, 40);
}

TEST_F(Item, ButtonsFollowTheLockTheStockAndTheKindOfSale) {
    item.BuyExtra_Allow = true;
    item.DostepnyOdLewelu = 5;
    // Stage 4 is below the 5 that the item asks for, so it stays locked and shows no button.
    item.OdblokujJesliOdpowiendniLevel(4);
    EXPECT_THAT(buttons(), IsEmpty());

    // Pieces in stock unlock the item whatever the stage, and Add then stands where Upgrade would
    // be.
    store("_Extra", 2);
    EXPECT_THAT(buttons(), ElementsAre(Add, Produkuj));
    EXPECT_TRUE(item.IsUnlocked);

    store("_Extra", 0);
    playerData().PoziomTrudnosci = 2;
    item.OdblokujJesliOdpowiendniLevel(4);
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, Produkuj));
    // The flag decides between Produkuj and Buy, while Upgrade stays.
    helper().WylaczBtnAdd = false;
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, Buy));

    helper().WylaczBtnAdd = true;
    item.ConsumableAndCanBePurchasedOnLevel = true;
    EXPECT_THAT(buttons(), ElementsAre(Buy));
    helper().BuyConsumble(&item);
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, Buy));

    // The charge is three quarters of the price, with a half rounded to the even number: 37.5
    // gives 38 and 7.5 gives 8, but 22.5 gives 22; 1.5 gives 2.
    for (const auto& [full, charged] : {std::pair{50, 38}, {10, 8}, {30, 22}, {2, 2}}) {
        item.CenaZaBuyExtra = full;
        EXPECT_EQ(item.buyNowPrice(), charged);
    }
}

TEST_F(Item, AProductionCountsFromTheWholeSecondOfItsStart) {
    item.BuyExtra_Allow = true;
    item.RozpoczecieProdukcji();
    // Counted from the whole second, 0.4 + 0.79 = 1.19 seconds have passed here and 1.21 after the
    // next step, so the production has to end between the two.
    now = addSeconds(now, 0.79);
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, WTrakcieProdukcji));
    item.PokazCzasProdukcji();
    EXPECT_EQ(item.CountDownText, "0" + translate("min") + " : 00" + translate("sec")) << "the part left, as it is";
    now = addSeconds(now, 0.02);
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, CollectProdukcje));

    DataCr::instance->SaveFloat("IleMinutTrwaProdukcja", 130);
    // This makes 65 minutes less 0.79 seconds since the start. Of the 130 minutes, 65 and 0.79
    // seconds are left, which reads 1 h 05 and is half of the way; without the 2 seconds taken off
    // it would read 04.
    now = addSeconds(now, 60 * 65 - 2);
    item.Odswiez();
    item.PokazCzasProdukcji();
    EXPECT_EQ(item.CountDownText, "1" + translate("h") + " : 05" + translate("min"));
    EXPECT_NEAR(item.SkalaProgressu, 0.5, 0.001);
    item.PrzyspieszenieProdukcji();
    EXPECT_THAT(buttons(), ElementsAre(Upgrade, CollectProdukcje));
}

TEST(ItemSets, TheFirstServingPackageGivesTheSetAndAnEmptyOneServesNothing) {
    StoreItem early, late;
    const auto setOf = [](StoreItem& item, int count) { return ZestawItemsow{{{&item, count}}}; };
    PaczkaZasobow empty{0, 100, true, {}};
    PaczkaZasobow first{12, 14, false, {setOf(early, 9)}};
    // The end of 0 leaves this package open. It picks by the remainder of the level by its four
    // sets: 14 gives the set with 2 and 15 the one with 3, while counting from its start at 10
    // would give the set with 0 for 14.
    PaczkaZasobow looping{10, 0, true, {setOf(early, 0), setOf(late, 1), setOf(early, 2), setOf(early, 3)}};
    BibliotekaZasobow library{{&empty, &first, &looping}, {}};
    // Level 13 lies in both filled packages and goes to the one listed first, whose end of 14 is
    // no longer its own. Level 9 lies before both and still yields a set.
    for (const auto& [level, count] : {std::pair{13, 9}, {14, 2}, {15, 3}, {9, 3}}) {
        library.WbierzZestItesmowNaPodstawieLewlu(level);
        EXPECT_EQ(library.WybranyZestItemsow.ListaZasobow.at(0).ile, count) << level;
    }
    library.SprawdzODKtoregoLeweluJestemDostepny(&late);
    EXPECT_EQ(late.DostepnyOdLewelu, 14) << "found in the second package that serves the level";
}

std::string describe(const ZestawItemsow& set) {
    // The set sorts the entries, so two deals compare equal whatever their order; an entry with
    // the same item and count twice would show once.
    std::set<std::string> entries;
    for (const auto& [item, count] : set.ListaZasobow)
        entries.insert(fmt::format("{} {}, ", toString(item->itemName), count));
    std::string text;
    for (const std::string& entry : entries) text += entry;
    return text;
}

TEST(Catalogue, DealsTheSameSetsAtEveryStartAndUnlocksAnItemEverySecondStage) {
    const std::vector<StoreItem*>& items = helper().AllStoreItems = allStoreItems();
    const std::vector<ZestawItemsow>& sets = itemSetCreator()->ZasobyNaStart->ListaZasobow;
    itemSetCreator()->TworzenieZasobow();
    // This has to be a copy, because sets refers to the live list that the second deal makes anew.
    const std::vector<ZestawItemsow> firstRun = sets;
    itemSetCreator()->TworzenieZasobow();
    itemSetLibrary()->Inicialize();

    ASSERT_EQ(sets.size(), 56u);
    for (std::size_t level = 0; level < sets.size(); ++level)
        EXPECT_EQ(describe(sets[level]), describe(firstRun[level]));
    EXPECT_EQ(describe(sets[0]), "Residents2 2, Units1 1, Wall1 4, Wall2 4, Wall3 4, ");
    // Here the order of the deal counts, unlike in describe.
    for (const auto& [level, counts] :
         {std::pair{6u, std::vector{2, 2, 2, 2, 2, 4, 4, 1}}, {14u, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}}}) {
        std::vector<int> dealt;
        for (const ItemsDetails& entry : sets[level].ListaZasobow) dealt.push_back(entry.ile);
        EXPECT_EQ(dealt, counts) << level;
    }
    for (int position = 0; const StoreItem* item : items) {
        if (position < 27) {
            // The first six items are there from the start; then position 6 gives 2 * 6 - 9 = 3,
            // position 7 gives 5, and position 26 gives 43, the bound that the items after it must
            // keep as well.
            EXPECT_EQ(item->DostepnyOdLewelu, position < 6 ? 0 : 2 * position - 9) << item->name;
        }
        EXPECT_LE(item->DostepnyOdLewelu, 43) << item->name;
        ++position;
    }
}

TEST(Catalogue, EveryItemIsCompleteAndEveryUpgradeBuysSomething) {
    std::set<ItemsName> names;
    for (StoreItem* item : allStoreItems()) {
        SCOPED_TRACE(item->name);
        names.insert(item->itemName);
        EXPECT_EQ(parseItemsName(toString(item->itemName)), item->itemName);
        EXPECT_TRUE(item->PrefabKlocek);
        for (const Language& language : Localisation::languages()) {
            Localisation::setLanguage(language.code);
            EXPECT_TRUE(Localisation::hasTerm(item->titleTerm()) && Localisation::hasTerm(item->descriptionTerm()));
        }
        const auto stats = [item] {
            // The production time is negated so that a shorter one counts as greater. Tuples
            // compare by the first figure that differs, so more health outweighs a loss in those
            // after it.
            return std::tuple{item->currentHealth(), item->currentDamage(), item->currentRange(),
                              -item->currentProductionTime()};
        };
        // The loop stops at the last level: seven prices allow six steps, from 0 to 6.
        while (item->PoziomUpgradu + 1 < countOf(item->CenaUpgrade)) {
            const auto before = stats();
            ++item->PoziomUpgradu;
            EXPECT_GT(stats(), before) << item->PoziomUpgradu;
        }
    }
    // The set drops repeated names, so two items that share one would bring the number below 33.
    EXPECT_EQ(names.size(), 33u);
    EXPECT_EQ(storeItem(ItemsName{26}), nullptr);
}

}  // namespace
}  // namespace oakhallow
