#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace oakhallow {

class StoreItem;

/// One item that keeps adding blocks to the queue while the waves run.
struct AutoGenItemList {
    StoreItem* ST = nullptr;
    float TimeToSpawnSet = 0;   ///< Seconds for each block.
    float TimeLeftToSpawn = 0;  ///< Seconds until the next one.
    int IleJuzZespamowano = 0;  ///< Blocks made so far.
    int MaxLiczba = 0;          ///< The most that it makes.
};

/// Runs the level's self-generating items.
class SelfGenerationItemsSpamer : public Component {
public:
    static inline Ref<SelfGenerationItemsSpamer> instance;

    bool Stop = false;                                    ///< Play has ended.
    std::vector<struct AutoGenItemList> AutoGenItemList;  ///< The producers of the running level.

    /// Starts one more producer, with an icon on the strip if asked.
    void AddNewAutoGen(struct AutoGenItemList item, bool createIconUI);

private:
    void onCreate() override;
    void onEnable() override;
    void StartGame();
    void GameIsFinishStopGameplay();
    /// Waits for the waves, then makes the producer's blocks.
    Routine SpamowanieE(std::size_t producer);
    /// Advances a producer by one step.
    void advance(struct AutoGenItemList& item);
};

}  // namespace oakhallow
