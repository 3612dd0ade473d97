#pragma once

#include <memory>

#include "platform/scene/Scene.h"
#include "shared/Payouts.h"

namespace oakhallow {

class AudioEvent_;
class TextPlayer;

/// The card after a level, won or lost: counts its coins into the reward bar, keeps the record and offers to double.
class Panel_NaKoniecGry : public Component {
public:
    Ref<TextPlayer> TextIleCoinsowZdobyte;    ///< The line with the level's coins.
    AudioEvent_* TickPisanieAudio = nullptr;  ///< The sound of its typing.
    Ref<Node> LogoWin, LogoLose;
    Ref<Node> BtnNext;
    Ref<Node> RekordObj;  ///< The badge of a new record.
    Ref<Node> BtnX2;
    int IleCoinsowZdobutych = 0;  ///< The coins earned in the level.

    void On_TouchUp();
    void BtnNextClick();
    void BtnX2Click();
    /// Plays the typing sound.
    void SoundPisanie();

private:
    struct Tally;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    /// Withdraws the offer to double once the treasury is full.
    void onCoins(int);

    /// The card's show, step by step.
    Routine Pokeleji();
    /// Pays the level's coins once more.
    void DajNagrodeDubleCoins();
    void showCoins(int coins);
    void showOutcome();
    /// Owes the points still to count and the record, once the level's coins are fixed.
    void oweTally();
    void bookTally();

    std::shared_ptr<Tally> tally_;
    bool tallyOwed_ = false;
    Payout uncounted_, record_;
    bool outcomeShown_ = false;
};

}  // namespace oakhallow
