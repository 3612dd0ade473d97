/*
 * Works out what the store can offer for one item, and records what the player does with it.
 * Lasting state lives in the player record under keys made of the item's name and a suffix; the
 * fields here are a copy that Odswiez() rebuilds together with the buttons. A production exists as
 * long as its start time is stored, and whether it has finished follows from that start, the
 * stored length and the clock. CzyJestProdukcja() loads the start and length, so it has to run
 * before the methods that ask about the end or the progress.
 */
#include "data/StoreItem.h"

#include "data/DataCr.h"
#include "enemies/DifficultyController.h"
#include "platform/canvas/Localisation.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float productionMinutes = 0.02f;
constexpr float longestProductionMinutes = 10080;
constexpr const char* productionLengthKey = "IleMinutTrwaProdukcja";  ///< One key for all items.
constexpr int firstUpgradeTokens = 10;
constexpr int moreTokensPerLevel = 5;

template <class T>
T entryAt(const std::vector<T>& table, int level) {
    // Emptiness is tested first because clamp needs an upper bound of at least 0. In a table of
    // seven, level 9 gives entry 6.
    return table.empty() ? T{} : table[static_cast<std::size_t>(std::clamp(level, 0, countOf(table) - 1))];
}

template <class T>
std::vector<T> steps(int length, T first, T step) {
    std::vector<T> table;
    // Multiplies instead of adding up, so that rounding errors of float steps don't accumulate.
    // Length 4, first 100 and step 50 give 100, 150, 200, 250.
    for (int k = 0; k < length; ++k) table.push_back(first + static_cast<T>(k) * step);
    return table;
}

void addTerm(const std::string& term, const char* whenPresent) {
    // A term that exists is left alone, so repeating the call keeps its texts.
    if (Localisation::hasTerm(term)) return logInfo("{}{}", whenPresent, term);
    Localisation::addTerm(term);
}

}  // namespace

int StoreItem::currentHealth() const { return entryAt(HealthPoint, PoziomUpgradu); }
int StoreItem::currentDamage() const { return entryAt(Damage, PoziomUpgradu); }
float StoreItem::currentRange() const { return entryAt(Range, PoziomUpgradu); }
float StoreItem::currentSelfGenerationTime() const { return entryAt(Self_generation_time, PoziomUpgradu); }
float StoreItem::currentProductionTime() const { return entryAt(Production_time, PoziomUpgradu); }

Ref<Node> StoreItem::iconTemplate() const { return IkonkaUI ? IkonkaUI : PrefabKlocek; }
std::string StoreItem::key(const std::string& suffix) const { return toString(itemName) + suffix; }
std::string StoreItem::titleTerm() const { return '_' + key("_Tytul"); }
std::string StoreItem::descriptionTerm() const { return '_' + key("_Opis"); }

void StoreItem::OdblokujJesliOdpowiendniLevel(int Level) {
    PlayerData& record = playerData();
    // From difficulty 2 on, the stage no longer matters.
    IsUnlocked = Level >= DostepnyOdLewelu || record.PoziomTrudnosci >= 2;
    if (!IsUnlocked) {
        record.ItemsUnlock.erase(itemName);
    } else if (!record.ItemsUnlock.contains(itemName)) {
        record.ItemsUnlock[itemName] = true;
    }
}

void StoreItem::Odswiez() {
    const PlayerData& record = playerData();
    // With seven prices the last level is 6. The floor of 0 keeps the clamp below valid when there
    // are no prices.
    const int lastLevel = std::max(countOf(CenaUpgrade) - 1, 0);
    CzyWyprodukowanaIMoznaPobrac = false;
    JestemWTrakcieProdukcji = false;
    CzyMogeKupic = false;
    JakiButtonyDoWyswietleniaD.clear();
    PoziomUpgradu = std::clamp(DataCr::instance->LoadInt(key("_Upgrade")), 0, lastLevel);
    // A level out of range is also corrected in the record, so later loads agree with the field: a
    // stored 9 becomes 6 when there are seven prices.
    if (PoziomUpgradu != DataCr::instance->LoadInt(key("_Upgrade"))) {
        logWarning("The stored upgrade level {} of {} lies outside 0 to {}", DataCr::instance->LoadInt(key("_Upgrade")),
                   name, lastLevel);
        DataCr::instance->SaveInt(key("_Upgrade"), PoziomUpgradu);
    }
    // Needs the level set above, since the number of tokens required depends on it.
    ObslugaUpgradeTokenow();

    IsUnlocked = record.ItemsUnlock.valueOr(itemName);
    if (IsUnlocked) {
        MaxPozioUpgradu = lastLevel;
        if (PoziomUpgradu < MaxPozioUpgradu) CzyWyswietlacBtnUpgrade();
    }
    if (!BuyExtra_Allow) return;

    readCopies();
    if (IleTegoMam > 0) {
        addButton(ButtonType::Add, IleTegoMam, CurrencyType::None);
        // Owning a copy opens the item in this field only; the record's unlock entry stays as it
        // was. The upgrade step has already passed, so such an item gets no upgrade button here.
        IsUnlocked = true;
    }
    if (!IsUnlocked) return;

    // With the Add button switched off, production takes the place of buying, except for
    // consumables.
    if (helper().WylaczBtnAdd && !ConsumableAndCanBePurchasedOnLevel) return addProductionButton();
    addButton(ButtonType::Buy, CenaZaBuyExtra, CurrencyType::Gems);
    if (record.TotalGems >= CenaZaBuyExtra) CzyMogeKupic = true;
}

void StoreItem::addButton(ButtonType type, int price, CurrencyType currency) {
    // Keyed by type, so a second button of the same type replaces the first.
    JakiButtonyDoWyswietleniaD[type] = {type, price, currency};
}

void StoreItem::addProductionButton() {
    // This call comes first because it loads the start and length that the next test relies on.
    if (!CzyJestProdukcja()) {
        addButton(ButtonType::Produkuj, CenaZaBuyExtra, CurrencyType::Coins);
        if (playerData().TotalCoins >= CenaZaBuyExtra) CzyMogeKupic = true;
    } else if (CzyProdukowanyItemsJestJuzDostepny()) {
        addButton(ButtonType::CollectProdukcje, CenaZaBuyExtra, CurrencyType::Coins);
        CzyWyprodukowanaIMoznaPobrac = true;
    } else {
        addButton(ButtonType::WTrakcieProdukcji, CenaZaBuyExtra, CurrencyType::Coins);
        JestemWTrakcieProdukcji = true;
    }
}

void StoreItem::CzyWyswietlacBtnUpgrade() {
    ObslugaUpgradeTokenow();
    if (ConsumableAndCanBePurchasedOnLevel && !helper().CzyConsumbleJestKupiony(this)) return;
    // The curve counts from 1 and the table from 0: at level 0 the price is the curve's value for
    // 1 or the table's entry 0. It must be set before canPayForUpgrade() compares it with the
    // coins.
    CenaWCoins = CenaUpgradeCurve ? CenaUpgradeCurve->GetDifficultyForLevel(PoziomUpgradu + 1)
                                  : entryAt(CenaUpgrade, PoziomUpgradu);
    addButton(ButtonType::Upgrade, CenaWCoins, CurrencyType::Coins);
    if (canPayForUpgrade()) CzyMogeKupic = true;
}

bool StoreItem::lacksTokens() const { return WymagaUpgrTokenuDoUpgradowania && !WystarczajacaIloscTokenow; }

bool StoreItem::canPayForUpgrade() const { return playerData().TotalCoins >= CenaWCoins && !lacksTokens(); }

// Dividing by 4.0 keeps the fraction for rounding, where whole-number division would drop it. A
// price of 40 becomes 30.
int StoreItem::buyNowPrice() const { return CenaZaBuyExtra - roundToInt(CenaZaBuyExtra / 4.0); }

void StoreItem::ObslugaUpgradeTokenow() {
    if (!WymagaUpgrTokenuDoUpgradowania) return;
    // Level 0 needs 10 tokens and level 3 needs 25.
    TokenyUpgradeMax = PoziomUpgradu * moreTokensPerLevel + firstUpgradeTokens;
    TokenyUpgrade = DataCr::instance->LoadInt(key("_TokenyUpgrade"));
    WystarczajacaIloscTokenow = TokenyUpgrade >= TokenyUpgradeMax;
}

void StoreItem::storeTokens(int count) {
    if (!WymagaUpgrTokenuDoUpgradowania) return;
    DataCr::instance->SaveInt(key("_TokenyUpgrade"), count);
    ObslugaUpgradeTokenow();
}

void StoreItem::DodajnieUpgradeTokena() {
    enterToken(playerData());
    ObslugaUpgradeTokenow();
}

void StoreItem::enterToken(PlayerData& record) const {
    if (!WymagaUpgrTokenuDoUpgradowania) return;
    record.addToCount(key("_TokenyUpgrade"), 1);
}

// Subtracts from the count in the field, not the one in the record, so the token state must be up
// to date.
void StoreItem::OdejmujeUpgradeTookeny(int Ile) { storeTokens(TokenyUpgrade - Ile); }

void StoreItem::DodoawanieIleTegoMam() {
    enterCopy(playerData());
    readCopies();
}

void StoreItem::enterCopy(PlayerData& record) const {
    int& copies = record.IntDict[key("_Extra")];
    // A negative count is raised to 0 first, so the new copy always shows: a stored -2 ends up as
    // 1.
    copies = std::max(copies, 0);
    record.addToCount(key("_Extra"), 1);
}

void StoreItem::readCopies() { IleTegoMam = std::max(DataCr::instance->LoadInt(key("_Extra")), 0); }

DateTime StoreItem::productionEnd() const { return addSeconds(CzasRozpoczeciaProdukcji, productionSeconds()); }

// Rounded to whole milliseconds, which makes 0.02 minutes exactly 1.2 seconds. The longest length,
// 10080 minutes, is 604,800,000 ms and still fits an int.
double StoreItem::productionSeconds() const { return roundToInt(IleMinutTrwaProdukcja * 60'000.0) / 1000.0; }

bool StoreItem::CzyJestProdukcja() {
    const float stored = DataCr::instance->LoadFloat(productionLengthKey);
    // A length that is missing, zero or negative counts as 0, so the production is finished as
    // soon as it starts. Anything above seven days is cut to that.
    IleMinutTrwaProdukcja = stored > 0 ? std::min(stored, longestProductionMinutes) : 0;
    if (!playerData().DateTimeDict.contains(key("_Produkcja"))) return false;
    CzasRozpoczeciaProdukcji = DataCr::instance->LoadDataTime(key("_Produkcja"));
    return true;
}

bool StoreItem::CzyProdukowanyItemsJestJuzDostepny() {
    const double secondsLeft = secondsBetween(Clock::localNow(), productionEnd());
    if (secondsLeft <= 0) return true;
    // Rounded down: 90 seconds left shows 1 minute and 59 seconds shows 0.
    IleMinutPozostaloDoZakonczeniaProdukcji = roundToInt(std::floor(secondsLeft / 60));
    return false;
}

void StoreItem::RozpoczecieProdukcji() {
    IleMinutTrwaProdukcja = productionMinutes;
    DataCr::instance->SaveFloat(productionLengthKey, IleMinutTrwaProdukcja);
    DataCr::instance->SaveDateTime(key("_Produkcja"), Clock::localNow());
}

void StoreItem::PrzyspieszenieProdukcji() { enterBoost(playerData()); }

void StoreItem::enterBoost(PlayerData& record) const {
    const std::string production = key("_Produkcja");
    // Moves the start back by one full length, so that the end falls on the present moment: a
    // 1.2-second production now began 1.2 seconds ago. The length must have been loaded by
    // CzyJestProdukcja(). Without a running production nothing is written.
    if (record.DateTimeDict.contains(production))
        record.DateTimeDict[production] = formatDateTime(addSeconds(Clock::localNow(), -productionSeconds()));
}

void StoreItem::NaZebranieProdukcji() {
    playerData().DateTimeDict.erase(key("_Produkcja"));
    playerData().addToCount(key("_Wyprodukowano"), 1);
}

void StoreItem::PokazCzasProdukcji() {
    const double secondsLeft = secondsBetween(Clock::localNow(), productionEnd());
    // With 0.3 of 1.2 seconds left the progress is 0.75. A length of 0 counts as complete and
    // avoids a division by zero.
    SkalaProgressu = productionSeconds() > 0 ? static_cast<float>(1 - secondsLeft / productionSeconds()) : 1;
    CountDownText = countdownText(secondsLeft);
}

void StoreItem::SetPrice(int Length, int StarPrice, int OileZwiekszac) {
    CenaUpgrade = steps(Length, StarPrice, OileZwiekszac);
}

void StoreItem::SetHP(int Length, int Ile, int OIleZwiekszac) { HealthPoint = steps(Length, Ile, OIleZwiekszac); }
void StoreItem::SetDamage(int Length, int Ile) { Damage = steps(Length, Ile, 0); }
void StoreItem::SetRange(int Length, float Ile) { Range = steps(Length, Ile, 0.0f); }

void StoreItem::SetSelfGenerationTime(int Length, float Ile, float OIleZmniejszac) {
    // The step is negated, so higher levels get shorter times: 10 with a decrease of 2 gives 10,
    // 8, 6.
    Self_generation_time = steps(Length, Ile, -OIleZmniejszac);
}

void StoreItem::SetProductionTime(int Length, float Ile, float OIleZmniejszac) {
    Production_time = steps(Length, Ile, -OIleZmniejszac);
}

void StoreItem::SetHPForWalls(int IleBoxow) {
    constexpr int materials = 10;
    HealthPoint.clear();
    for (int level = 0; level < IleBoxow * materials; ++level) {
        int& sum = HealthPoint.emplace_back();
        for (int box = 0; box < IleBoxow; ++box) {
            // Each level moves one more box to the next material. For two boxes, level 0 sums
            // materials 0 and 0, level 1 sums 0 and 1, level 2 sums 1 and 1. The last level
            // reaches index 10 when there are two or more boxes, so the table needs eleven
            // entries, or at() throws.
            sum += helper().DamageMaterialInts.at(static_cast<std::size_t>((level + box) / IleBoxow));
        }
    }
}

void StoreItem::StworzTytulWPlikuLok() {
    addTerm(titleTerm(), "Juz jest taki Tytul");
    addTerm(descriptionTerm(), "Juz jest taki Opis");
}

void StoreItem::ZmienNazwe() {
    name = "ST_" + toString(itemName);
    StworzTytulWPlikuLok();
}

}  // namespace oakhallow
