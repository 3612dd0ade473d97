#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace oakhallow {

class CenterGameObjectInUI;
class Drawable;
class MySetColor;
class SpriteRenderer;
class UI_ileTegoMam;
class UiSkaleKont;

/// The icon of an item, an enemy or a reward: a frame that holds a copy of the thing's template as its picture.
/// `MyFunction::SpamujIkonke` builds the picture.
class Ikonka : public Component {
public:
    Ref<UiSkaleKont> SkalowanieIkonki;                      ///< Scales the picture to the frame.
    Ref<CenterGameObjectInUI> CentrowanieIkonki;            ///< Centres it there.
    Ref<Node> KontenerNaGrfike;                             ///< The picture.
    std::vector<Ref<MySetColor>> ListaSkrMySetColors;       ///< The picture's colour controls.
    std::vector<Ref<SpriteRenderer>> SpriteRendersObjects;  ///< The picture's sprites.

    // The store's marks, where the frame has them.
    Ref<Node> IkoDostepna;          ///< It can be bought or upgraded now.
    Ref<Node> IkoDostepna2;         ///< Its production is ready to collect.
    Ref<Node> IkoDostepna3_Zegar;   ///< It is in production.
    Ref<UI_ileTegoMam> IleTegoMam;  ///< How many the player owns.

    /// Shows a picture that was built on its bottom marker, once it has settled two frames from now.
    void showWhenSettled();

    /// Hides what the frame, or a card around it, draws while the new picture settles, so that no empty frame
    /// shows meanwhile. `MyFunction::SpamujIkonke` hides the frame, and shows it again with the picture.
    void hideFrame(Node& frame);
    void hideFrame() { hideFrame(node()); }
    /// Shows again what `hideFrame` hid.
    void showFrame();

private:
    std::vector<Ref<Drawable>> hiddenFrame_;

    /// Waits for that, then shows the picture or, with `Wylacz`, hides it.
    static Routine CzekamAzIkoSieZesklauje(Ref<Ikonka> ikonka, bool Wylacz);
};

}  // namespace oakhallow
