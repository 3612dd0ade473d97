#include "ui/SaveFailureNotice.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"

namespace oakhallow {

void SaveFailureNotice::onFrame() {
    if (told_ || !DataCr::instance || !DataCr::instance->lastSaveFailed()) return;
    GameMenager& game = *GameMenager::instance;
    const GameState state = game.MyGameStateT;
    if (game.ZespOkno || state == GameState::Game || state == GameState::Win_WaveCleard) return;
    told_ = true;
    logWarning("The player is told that the game is not being saved");
    game.OpenOkno(window);
}

}  // namespace oakhallow
