#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Text;
struct Gesture;

/// Switches the debug mode after a number of touches in a row on the right half of the screen.
class WlaczDebugHack : public Component {
public:
    int switchNumber = 10;
    int IleKlkikow = 0;       ///< Touches on the right half so far.
    bool CzyWPrawym = false;  ///< The last touch was there.

private:
    void onEnable() override;
    void On_SimpleTap(const Gesture& gesture);
};

/// Hides its node while the debug mode is off.
class DebugBtn : public Component {
private:
    void onEnable() override;
};

/// The developer page: changes the player's progress on the spot.
class DebugLevelAdd : public Component {
public:
    Ref<Text> TextWorld;

    /// One stage up, as far as the last.
    void Add();
    /// One stage down, as far as the first.
    void Minus();
    /// One world up or down.
    void AddDificulty() { changeWorld(1); }
    void MinusDificulty() { changeWorld(-1); }
    void AddCoins();
    void MinusCoins();
    void AddGems();
    /// Saves, and refreshes every item.
    void SaveZmiene();
    /// Wipes the save and restarts.
    void ResetData();
    void ResetApp();

private:
    void onEnable() override { showWorld(); }
    void showWorld();
    void changeStage(int step);
    void changeWorld(int step);
    void changeCoins(int amount);
};

}  // namespace oakhallow
