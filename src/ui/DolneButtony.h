#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "ui/RodzajPodstrony.h"

namespace oakhallow {

class AudioEvent_;
class Image;
class UiRect;
class Ui_DostepneText;

/// One page button of the bottom bar, with a selected and an unselected look.
class UI_MyToglgleBtn : public Component {
public:
    enum RodzajPodstrony RodzajPodstrony {};         ///< The page it stands for.
    Ref<Image> IkonkaKludki;                         ///< The padlock.
    Ref<Ui_DostepneText> DostepnyYelow;              ///< Badge: something is affordable, or the tax is due.
    Ref<Ui_DostepneText> DostepnyBlue;               ///< Badge: something is owned.
    Ref<Ui_DostepneText> DostepneRzeczyDoOdebrania;  ///< Badge: something is ready to collect.
    Ref<Image> BtnTloKolo;                           ///< The round background.
    Color SelectedColor, UnSelectedColor;
    Ref<Node> Kwadrat;     ///< The square that turns on selection.
    Ref<Node> KropkiBoki;  ///< The dots that grow at its sides.
    AudioEvent_* AudioClick = nullptr;
    Curve AnimCurve;
    float StartScale = 1;
    Tween MyTqween, KolorTween, KwadratTween, KropkiBokiTween;  ///< Scale, colour, turn and dots.

    void OnSelected();
    void OnUnslected();
    /// Lets the running tweens jump to their ends.
    void ResetTweens();

private:
    void onCreate() override;
};

/// The bar of page buttons along the bottom of the main menu.
class DolneButtony : public Component {
public:
    static inline Ref<DolneButtony> instance;

    std::vector<Ref<UI_MyToglgleBtn>> AllButtons;
    OrderedMap<RodzajPodstrony, Ref<UI_MyToglgleBtn>> AllButtonsDict;
    RodzajPodstrony JakaStroneWlaczycNaStart = RodzajPodstrony::StronaGlowna;  ///< The page opened at creation.
    bool NieWlaczajStrony = false;  ///< Opens none: this bar is only for show.

    /// Locks a page's button.
    void ZanlokujBtn(RodzajPodstrony page);
    /// Makes all buttons ignore taps.
    void WylaczBtn();
    /// The bar slides in whenever it is enabled; this takes it out again.
    void slideOut();

private:
    void onCreate() override;
    void onEnable() override;

    Tween slide_;
};

/// Opens a page when bound to a button.
class Btn_Dol : public Component {
public:
    RodzajPodstrony JakaPodstona{};  ///< The page.

    void OnClick();
};

/// Pulls a strip of buttons sideways towards the button that is nearest to a point.
class Swpie_Menu : public Component {
public:
    Ref<UiRect> panel;
    std::vector<Ref<UiRect>> bttn;  ///< At least two.
    Ref<UiRect> center;
    int StartButton = 0;
    bool Blokuj = false;  ///< Holds the strip still.
    bool dragging = false;
    std::vector<float> distance;  ///< Of each button from `center`.
    int btnDistance = 0;
    int minButtonNum = 0;  ///< The nearest button.
    float SeedDampT = 0;   ///< The pull, which grows with time.

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace oakhallow
