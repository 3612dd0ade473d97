/*
 * Checks every frame whether a notice about the save file is due, and opens at most one through
 * the game's window slot. A notice counts as told only once its window has gone and no other
 * window stands in that slot; otherwise it stays due and is opened again later.
 */
#include "ui/SaveFailureNotice.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"

namespace oakhallow {

bool SaveFailureNotice::due(Notice notice) {
    if (told(notice)) return false;
    return notice == Unreadable ? DataCr::instance->foundUnusableFile() : DataCr::instance->lastSaveFailed();
}

void SaveFailureNotice::onFrame() {
    if (!DataCr::instance) return;
    GameMenager& game = *GameMenager::instance;
    if (shown_ != noNotice) {
        if (open_) return;
        // The player closed it where it stood, unless another window has taken its place.
        if (game.ZespOkno) {
            logInfo("Another window has pushed the notice aside; it comes back after it");
        } else {
            told(shown_) = true;
        }
        shown_ = noNotice;
    }

    const GameState state = game.MyGameStateT;
    if (game.ZespOkno || DataCr::instance->OtwieramOknowCloud || state == GameState::Game ||
        state == GameState::Win_WaveCleard) {
        return;
    }
    // `Unreadable` comes first when both are due. The return after opening leaves the other for a
    // later frame, once this window is gone.
    for (const Notice notice : {Unreadable, NotSaving}) {
        if (!due(notice)) continue;
        logWarning("The player is told that {}",
                   notice == Unreadable ? "the save file could not be read" : "the game is not being saved");
        game.OpenOkno(notice == Unreadable ? unreadableWindow : window);
        shown_ = notice;
        open_ = game.ZespOkno;
        return;
    }
}

}  // namespace oakhallow
