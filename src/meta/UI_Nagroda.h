#pragma once

#include <optional>

#include "meta/NagrodaClass.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class GridLayout;
class Ikonka;
class ParticleSystem;
class UI_prelRect;

/// A card that shows one reward, and grants it when claimed. Tokens are counted in while it is shown.
class UI_Nagroda : public Component {
public:
    using RodzajNagrody = oakhallow::RodzajNagrody;

    // The token face.
    Ref<UI_prelRect> PrelUpgradeToken;
    Ref<class Text> TextIleTockenow;         ///< The tokens in the reward.
    Ref<class Text> TextNadPreloaderem;      ///< The label above the bar.
    Ref<class Text> TextIlePotrzebaTokenow;  ///< Tokens held and needed.
    Ref<Node> KoniecPrel;                    ///< The end of the bar.
    Ref<ParticleSystem> PartIskry;           ///< Sparks.
    Ref<Node> TloKartyTooken;                ///< Its background.
    Ref<Node> PanelForTooken;                ///< Takes its icon.

    // The face of all other rewards.
    Ref<class Text> Text;  ///< The count.
    Ref<Node> Panel;       ///< Takes the icon.
    Ref<Node> Icon_SmallGemsPack, Icon_LargeCoinPack, Icon_CoomonChest, Icon_RareChest, Icon_EpicChest;
    Ref<Node> IkonkaTloPrefab;  ///< The template of an icon frame.

    // What it shows.
    RodzajNagrody JakaNagrodaJestem = RodzajNagrody::Jednostki;
    StoreItem* St = nullptr;
    int NagrodaCoins = 0;  ///< Coins or gems.
    int IleTego = 0;       ///< Pieces, tokens or chests.
    Ref<Ikonka> ZesIkonka;

    /// Fills the card. `owed` is the receipt of a reward that has been won already; the card pays from that alone.
    void Create(const NagrodaClass& reward, std::optional<Payout> owed = {});
    /// Shows so many pieces of an item.
    void CreateUnits(StoreItem* item, int count);
    /// From now on the reward is the player's, whether or not `Claim` follows.
    void promise();
    /// Grants the reward, or what is left of it.
    void Claim();

    NagrodaClass reward() const;

private:
    void showCount(const std::string& count);
    void showIcon(Ref<Node> picture, Ref<Node> panel);
    void showTokens();
    void refreshBar();
    void announceReady();
    Routine countTokens();
    void claimCurrency();
    void claimChest();

    std::optional<Payout> owed_;
    Rewards chestContents_;  ///< Of a chest, drawn when it is owed.
    Tween PuncHTween;        ///< The punch of the token count.
    Tween PuncHTween2;       ///< The pulse of the label.
};

/// Holds the parts from which a list of rewards is put together.
class UI_SpamerNagrod : public Component {
public:
    Ref<Node> Kontener;
    Ref<GridLayout> PanetlGrid1;
    Ref<Node> CoinPack_Ikon, UpgradeToken_Ikon, Jednostka_Ikon;
};

}  // namespace oakhallow
