#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Ui_DostepneText;

/// A button with a middle text, an optional upper text, and a normal and an inactive look.
class MyButtonText : public Component {
public:
    Ref<Button> button;
    Ref<Text> TextUp;                                           ///< The upper text.
    Ref<Text> TextSrodek;                                       ///< The middle text.
    Ref<Node> KontGora;                                         ///< Holds the upper text.
    Ref<Image> ImageTlo;                                        ///< The background.
    Sprite ImageNormal;                                         ///< The background's normal look.
    Sprite ImageNieAktywny;                                     ///< Its inactive look.
    Color KolorTextSrodek_Normal, Kolor_TextUp_Normal;          ///< The texts' colours in the normal look.
    Color KolorTextSrodek_Nieaktywny, Kolor_TextUp_Nieaktywny;  ///< The same in the inactive look.
    Ref<Node> IkonkaDostepnosci;                                ///< A mark that something is available.
    Ref<Ui_DostepneText> UiDostepneText;                        ///< The same with a number.

    /// The normal look.
    void SetKolorowy();
    /// The grey look; the button still takes taps.
    void SetSzaty();
    void SetTextSrodek(const std::string& text);
    void SetTextUp(const std::string& text);
    /// Shows or hides the upper text and lays the button out again, after which the layout is frozen.
    void SetButton(bool withUpperText);
};

}  // namespace oakhallow
