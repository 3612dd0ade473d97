/*
 * Translates a product into coins and gems and books them in the player's record.
 */
#include "services/Products.h"

#include "data/DataCr.h"
#include "shared/MyFunction.h"

namespace oakhallow {

// Fields left out are zero: SerfGemsPack gives 100 gems and 0 coins. A value outside the enum
// gives nothing.
ProductContents contentsOf(TypProduktu product) {
    switch (product) {
        case TypProduktu::PeasantGemsPack: return {.gems = 40};
        case TypProduktu::SerfGemsPack: return {.gems = 100};
        case TypProduktu::KnightGemsPack: return {.gems = 250};
        case TypProduktu::BaronGemsPack: return {.gems = 550};
        case TypProduktu::EarlGemsPack: return {.gems = 1200};
        case TypProduktu::DukeGemsPack: return {.gems = 2500};
        case TypProduktu::KingGemsPack: return {.gems = 6500};
        case TypProduktu::StarterPack: return {.coins = 1000, .gems = 140};
    }
    return {};
}

// Each call adds the contents again, so the caller must make sure that a transaction gets here
// only once, as ProcessPurchase does with its receipt.
void grantProduct(TypProduktu product) {
    const ProductContents contents = contentsOf(product);
    PlayerData& record = playerData();
    record.addCoins(contents.coins);
    record.addGems(contents.gems);
    if (product == TypProduktu::StarterPack) DataCr::instance->SaveBool(starterPackKey, true);
    helper().TotalCoinsUpdateText(record.TotalCoins);
    helper().TotalGemsUpdateText(record.TotalGems);
}

}  // namespace oakhallow
