#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Tells the player what went wrong with the save file: that the one found at start could not be read, and was kept
/// while a new game began; or that the game can no longer be saved, while the last save file stays whole and saving
/// goes on being tried. A notice waits for a calm moment: no other window, none on its way, and no level in play. One
/// that another window pushes aside before the player has closed it comes back at the next such moment.
class SaveFailureNotice : public Component {
public:
    Ref<Node> unreadableWindow;  ///< The pop-up's template for a save file that could not be read.
    Ref<Node> window;            ///< The pop-up's template for saves that fail.

private:
    enum Notice { Unreadable, NotSaving, noNotice };

    void onFrame() override;
    bool due(Notice notice);
    bool& told(Notice notice) { return notice == Unreadable ? toldUnreadable_ : toldNotSaving_; }

    Notice shown_ = noNotice;
    Ref<Node> open_;  ///< The shown notice's window, until it has closed.

    bool toldUnreadable_ = false;               ///< Once for each reading of the file, with each load of the scene.
    static inline bool toldNotSaving_ = false;  ///< Once in a run.
};

}  // namespace oakhallow
