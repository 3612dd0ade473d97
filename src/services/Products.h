#pragma once

namespace oakhallow {

/// What can be bought through the purchase service.
enum class TypProduktu {
    PeasantGemsPack,
    SerfGemsPack,
    KnightGemsPack,
    BaronGemsPack,
    EarlGemsPack,
    DukeGemsPack,
    KingGemsPack,
    StarterPack,
};

/// The stored flag that says the starter pack has been bought.
inline constexpr const char* starterPackKey = "StarterPack";

struct ProductContents {
    int coins = 0;
    int gems = 0;
};

ProductContents contentsOf(TypProduktu product);

/// Puts a bought product into the player's record and onto the counters. The caller saves.
void grantProduct(TypProduktu product);

}  // namespace oakhallow
