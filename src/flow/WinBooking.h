#pragma once

#include <vector>

#include "meta/NagrodaClass.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class StoreItem;

/// Owes the player all that a won level brings: the next stage or world, and the gifts of the next island.
///
/// The menu pays each piece at its moment in the show. This component outlives the cards, so whatever cuts the show
/// short, each piece is paid exactly once.
class WinBooking : public Component {
public:
    static inline Ref<WinBooking> instance;

    /// The items that reaching a stage of the current world unlocks.
    static std::vector<StoreItem*> itemsOnIsland(int stage);
    /// Whether reaching it gives a chest instead.
    static bool chestOnIsland(int stage);
    /// Whether the level of the current world has been won: one before the stage, or the last one once its win has
    /// been booked.
    static bool conquered(int level);
    /// Changes stage and world together, so that no save holds the first stage of a finished world.
    static void enterNextWorld();
    static void enterNextWorld(PlayerData& record);

    /// Whether the last win was that of the world's last level.
    bool worldCompleted() const { return worldCompleted_; }
    bool stageOwed() const { return stage_.owed() > 0; }

    /// Reports the win and, unless the world is completed, advances the stage.
    void payStage();
    void payItem(StoreItem* item);
    /// Pays the stage and every item. The chest waits for its screen.
    void payStageAndItems();
    /// Opens the island's chest if it is still owed.
    void openChest();
    /// Raises the world, unless that has been done already, and reloads the game.
    void startNextWorld();

private:
    void onCreate() override;
    void onEnable() override;
    void oweWin();
    Payout oweChestUnseen(const Rewards& contents);

    bool worldCompleted_ = false;
    Payout stage_, world_, chest_;
    Rewards chestContents_;
    OrderedMap<StoreItem*, Payout> items_;
};

}  // namespace oakhallow
