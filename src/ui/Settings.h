#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Text;

/// The settings card.
class Panel_Setings : public Component {
public:
    Ref<Node> JestMuzyka, JestSFX, JestWibracja;  ///< The "on" marks of music, sound and vibration.
    Ref<Text> TextJakiJEzyk;                      ///< The current language.
    Ref<Text> TextVersion;

    void MusicOnOf();
    void SoudOnOff();
    /// Switches the vibration.
    void ButtonWibracje();
    void Language();
    void RateApp();
    void Privacy();
    void TermOfUse();
    /// Opens the studio's home page.
    void OakhallowKlik();
    void Feedback();
    void Exit();

    void UpdaeSoundMusicBtn();
    /// Refreshes the vibration's mark.
    void UpdateWibrInfro();
    /// Refreshes the language's name.
    void UpdateJakiJestJezzyk();
    void UpdateVerionAplicion();

    /// The link that starts a feedback mail from a device with this operating system.
    static std::string feedbackLink(const std::string& system);

private:
    void onEnable() override;
};

/// The list of languages in the language window.
class UI_Language : public Component {
public:
    Ref<Text> WybranyJezykTekst;            ///< The chosen language.
    std::vector<std::string> ListaJezykow;  ///< The languages' codes, in the order of their buttons.
    Ref<Node> ButtonPref;

    void OnClick(int index);

private:
    void onStart() override;
    void markChoice();
};

}  // namespace oakhallow
