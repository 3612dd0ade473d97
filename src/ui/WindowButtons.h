#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Button;

/// The pause card.
class OknoPauza : public Component {
public:
    void BtnResume();
    void BtnQuit();

private:
    void onStart() override;
    Routine slowDownDrawing();
};

/// Closes the open window when bound to a button.
class ZamykanieOkna : public Component {
public:
    void OnClick();
};

/// Makes the button of its node close the open window.
class Btn_ZamknijOkno : public Component {
public:
    Ref<Button> Btn;

    void OnClick();

private:
    void onCreate() override;
};

/// Makes the button of its node quit the application.
class Btn_Quit : public Component {
public:
    Ref<Button> Btn;

    void OnClick();

private:
    void onCreate() override;
};

/// Keeps the back key for its window, which that key then closes.
class AndroidBackXButton : public Component {
private:
    void onEnable() override;
    void onFrame() override;
    void onDestroy() override;
};

/// Leaves a card for the next one, when bound to a button and on the back key. On the node of a card's leave button
/// it lets the back key press that button, whenever the button shows.
class Btn_WyjdzDoMenu : public Component {
public:
    void OnClick();

private:
    void onFrame() override;
};

/// The congratulations window after the last level of a world.
class Okno_Gratulacje : public Component {
public:
    /// Starts the next world.
    void Click();
};

}  // namespace oakhallow
