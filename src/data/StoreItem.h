#pragma once

#include <string>
#include <vector>

#include "data/ItemsName.h"
#include "platform/core/Clock.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class DifficultyController;
struct PlayerData;
class Node;
class ConsumbleInLevel;

/// What a button of the store does.
enum class StoreButtonType {
    Buy,
    Upgrade,
    Equip,
    Unequip,
    Add,  ///< Puts an owned copy to use.
    Use,
    Produkuj,           ///< Starts a production.
    WTrakcieProdukcji,  ///< A production is running.
    CollectProdukcje,   ///< A production is finished.
};

enum class StoreCurrency { Coins, Gems, Ads, None };

/// One button that the store shows for an item.
struct JakieButtony {
    StoreButtonType Rodzaj = StoreButtonType::Buy;  ///< Its kind.
    int Cena = 0;                                   ///< The price; for Add, the owned count.
    StoreCurrency Waluta = StoreCurrency::None;     ///< The currency.
};

/// One thing that the player can own, place, upgrade or produce: its fixed data, and its state as Odswiez() last read
/// it from the player record. No operation here writes the save file; the caller does.
class StoreItem {
public:
    using ButtonType = StoreButtonType;
    using CurrencyType = StoreCurrency;

    /// The kind of an item.
    enum class Rodzaj {
        MatBudowlane,  ///< Building material: a wall block.
        CastleDefence,
        CombatUnits,
        CastleResidence,
        PowerUps,
        Dachy,  ///< Roofs.
        Krol,   ///< The king.
        AllBudowlane,
        StronaGlowna,
        None,
    };

    /// The unlock stage of an item that no stage of the first world unlocks.
    static constexpr int neverByStage = 50000;

    // Fixed data.
    std::string name;  ///< "ST_" and the key's text.
    ItemsName itemName{};
    Rodzaj JakiRodzaj = Rodzaj::MatBudowlane;            ///< Its kind.
    bool OdRazuDostepny = false;                         ///< Available from the start.
    bool Krol = false;                                   ///< The king, whom no item set deals.
    bool SelfGenerating = false;                         ///< Keeps adding blocks by itself during the waves.
    bool WymagaUpgrTokenuDoUpgradowania = false;         ///< An upgrade costs tokens as well as coins.
    bool ConsumableAndCanBePurchasedOnLevel = false;     ///< A power-up: bought, then used up in a level.
    bool BuyExtra_Allow = false;                         ///< Further copies can be bought, produced and used.
    Ref<Node> PrefabKlocek;                              ///< The block placed in a level.
    Ref<Node> IkonkaUI;                                  ///< An icon to show in place of the block, or none.
    ConsumbleInLevel* ConsumbleInLevelOS = nullptr;      ///< What a power-up hands out in a level.
    std::vector<StoreItem*> RzeczyKtoreProdukuje;        ///< The items that a resident produces.
    int CenaZaBoost = 10;                                ///< Gems to finish a production at once.
    int CenaZaBuyExtra = 50;                             ///< One more copy: gems when bought, coins when produced.
    std::vector<int> CenaUpgrade = std::vector<int>(7);  ///< Coins for the upgrade from each level.
    DifficultyController* CenaUpgradeCurve = nullptr;    ///< When set, gives the upgrade prices instead.

    // Stats, one entry an upgrade level, and which of them the store shows.
    bool ShowHealthPoints = false;
    bool ShowDamage = false;
    bool ShowRange = false;
    bool ShowSelfGenerationTime = false;
    bool ShowProductionTime = false;
    std::vector<int> HealthPoint = std::vector<int>(7);
    std::vector<int> Damage = std::vector<int>(7);
    std::vector<float> Range;
    std::vector<float> Self_generation_time;
    std::vector<float> Production_time;

    // State.
    int IndexId = 0;           ///< Its position in the catalogue.
    int DostepnyOdLewelu = 0;  ///< The stage of the first world that unlocks it.
    bool IsUnlocked = false;
    int PoziomUpgradu = 0;                   ///< The upgrade level, from 0 and always within CenaUpgrade.
    int MaxPozioUpgradu = 0;                 ///< The highest upgrade level.
    int CenaWCoins = 0;                      ///< Coins for the next upgrade.
    bool CzyMogeKupic = false;               ///< The player can afford one of its buttons.
    int IleTegoMam = 0;                      ///< Copies owned.
    int TokenyUpgrade = 0;                   ///< Tokens held.
    int TokenyUpgradeMax = 0;                ///< Tokens needed for the next upgrade.
    bool WystarczajacaIloscTokenow = false;  ///< Enough tokens are held.
    OrderedMap<ButtonType, JakieButtony> JakiButtonyDoWyswietleniaD;  ///< The buttons that the store shows.
    float IleMinutTrwaProdukcja = 0;                                  ///< The length of a production in minutes.
    int IleMinutPozostaloDoZakonczeniaProdukcji = 0;                  ///< Whole minutes left of it.
    float SkalaProgressu = 0;                                         ///< Its progress, from 0 to 1.
    std::string CountDownText;
    bool JestemWTrakcieProdukcji = false;       ///< A production is running.
    bool CzyWyprodukowanaIMoznaPobrac = false;  ///< A finished one waits to be collected.

    // The stats in force at the current level. A short table gives its last entry and an empty one 0.
    int currentHealth() const;
    int currentDamage() const;
    float currentRange() const;
    float currentSelfGenerationTime() const;
    float currentProductionTime() const;

    /// The template that icons are made from: IkonkaUI, or else the block.
    Ref<Node> iconTemplate() const;
    /// The item's stored key with this suffix: key("_Upgrade") is "Wall1_Upgrade".
    std::string key(const std::string& suffix) const;
    std::string titleTerm() const;
    std::string descriptionTerm() const;

    /// The next upgrade needs more tokens than are held.
    bool lacksTokens() const;
    bool canPayForUpgrade() const;
    /// The gems that Buy Now takes: CenaZaBuyExtra less a quarter.
    int buyNowPrice() const;

    /// Unlocks the item if the stage, or a later world, has been reached; otherwise locks it.
    void OdblokujJesliOdpowiendniLevel(int Level);
    /// Reloads the state from the player record and rebuilds the buttons.
    void Odswiez();
    /// Prices the next upgrade and adds its button.
    void CzyWyswietlacBtnUpgrade();
    /// Reloads the token state.
    void ObslugaUpgradeTokenow();
    /// One more owned copy.
    void DodoawanieIleTegoMam();
    /// One more token.
    void DodajnieUpgradeTokena();
    // What those two write into a record, and nothing else; for a copy that goes to the save file as well.
    void enterCopy(PlayerData& record) const;
    void enterToken(PlayerData& record) const;
    /// Reloads the count of owned copies.
    void readCopies();
    /// What a boost writes into a record: the running production ends now.
    void enterBoost(PlayerData& record) const;
    /// Spends tokens.
    void OdejmujeUpgradeTookeny(int Ile);

    /// Whether a production is stored; loads its start and length.
    bool CzyJestProdukcja();
    /// Whether the production has finished.
    bool CzyProdukowanyItemsJestJuzDostepny();
    /// Starts a production now.
    void RozpoczecieProdukcji();
    /// Finishes the production now.
    void PrzyspieszenieProdukcji();
    /// Ends a collected production and counts it.
    void NaZebranieProdukcji();
    /// Fills CountDownText and SkalaProgressu.
    void PokazCzasProdukcji();

    // Authoring: each replaces the table that it fills.
    void SetPrice(int Length, int StarPrice, int OileZwiekszac);
    void SetHP(int Length, int Ile, int OIleZwiekszac);
    void SetDamage(int Length, int Ile);
    void SetRange(int Length, float Ile);
    void SetSelfGenerationTime(int Length, float Ile, float OIleZmniejszac);
    void SetProductionTime(int Length, float Ile, float OIleZmniejszac);
    /// The summed hit points of a wall of that many boxes at each level.
    void SetHPForWalls(int IleBoxow);
    /// Adds the item's title and description terms to the texts, unless they are there.
    void StworzTytulWPlikuLok();
    /// Names the item after its key and adds its terms.
    void ZmienNazwe();

private:
    void addButton(ButtonType type, int price, CurrencyType currency);
    void addProductionButton();
    void storeTokens(int count);
    DateTime productionEnd() const;
    double productionSeconds() const;

    DateTime CzasRozpoczeciaProdukcji;  ///< When the production started, on the device clock.
};

/// A name paired with an item, for authoring.
struct MojeNazwyStoreItemsow {
    std::string Nazwa;
    class StoreItem* StoreItem = nullptr;
};

}  // namespace oakhallow
