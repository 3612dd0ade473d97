#pragma once

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

/// Colours an object as feedback: a tint, a flash, a held overlay, or the grey look of something locked.
class MySetColor : public Component {
public:
    Color MyColor{1, 1, 1, 1};
    bool KolorujNaOnEnable = false;  ///< Tints with `MyColor` a frame after being enabled.

    std::vector<Ref<SpriteRenderer>> SpirtisMatUnlit;     ///< Never darkened; the only sprites that look locked.
    std::vector<Ref<SpriteRenderer>> SpirtisSFShadowTlo;  ///< Lit sprites of the background.
    std::vector<Ref<SpriteRenderer>> SpirtisSFShadow;     ///< Lit sprites of the foreground.
    std::vector<Ref<SpriteRenderer>> Spirtis;             ///< Plain sprites; the only ones that take the tint.
    std::vector<Ref<Drawable>> Skel;                      ///< Skeletons, which take every look.

    Color ColorToAnim = Color::clear();   ///< The overlay being shown.
    Color ColorToAnim2 = Color::clear();  ///< The overlay last asked for.
    Color ColorClear = Color::clear();    ///< The overlay that a flash starts from and returns to.
    Color NewKolT{1, 1, 1, 1};            ///< The current tint.
    float Saturation = 1;
    float Brightness = 1;
    bool Inicjalized = false;            ///< Overlays and the locked look do nothing until it is set.
    bool BlokujZmianeMaterialu = false;  ///< Keeps the overlay when a flash ends.
    Tween TweenColorToAnim;

    /// Gets ready for overlays. It runs by itself before the first frame.
    void Inicjalizacja();

    /// Tints the plain sprites and the skeletons.
    void ChangeKolorTint(Color Kolor);

    /// A flash: in over `Time`, held for `DeleyPowrot`, back over `TimePowrot`.
    void ChangeKolorOverlayTween(Color Kolor, float Time, float DeleyPowrot, float TimePowrot);

    /// Fades an overlay in and keeps it.
    void ChangeKolorOverlayTweenOneWay(Color Kolor, float Time);

    void SetLockColor();
    void SetUnlockColor();

    /// Unlocks after game seconds.
    void OdlbokujPoCzasie(float Time);

private:
    /// The part of a look that this component works with.
    struct Shading {
        Color overlay = Color::clear();
        float saturation = 1;
        float brightness = 1;
    };

    void onEnable() override;
    void onStart() override;
    Routine tintNextFrame();
    Routine unlockAfter(float delay);

    void fadeOverlayIn(Color color, float duration);
    void showOnLockable(const Shading& shading);

    /// Shows the current overlay, saturation and brightness on everything.
    void MyUpdate();

    /// The end of a flash: gives everything its resting look back.
    void NaKoniec();

    Shading shown_;
};

/// Reserved for changes of colour as feedback; it holds nothing.
class ChangeSetColor {};

}  // namespace oakhallow
