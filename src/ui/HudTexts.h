#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class AudioEvent_;
class Text;
class TextPlayer;

/// The banner that announces each wave.
class WaveText : public Component {
public:
    AudioEvent_* AudioS = nullptr;
    Ref<TextPlayer> TextAnimP;

    void UpdateWaveText(int wave);
    /// Hides the banner.
    void WylaczNaExitGame();

private:
    void onEnable() override;
    Routine announce(int wave);
};

/// Shows the number of the running wave.
class KtoraFalaText : public Component {
public:
    Ref<class Text> Text;

    void UpdateText(int wave);

private:
    void onEnable() override;
};

/// Shows the number of the level.
class KtoryLevel : public Component {
public:
    Ref<class Text> Text;

    void OnLevelChanged(int stage);
    void UpdateTExt(int stage);

private:
    void onEnable() override;
};

/// Shows a count of blocks.
class IleKockowText : public Component {
public:
    Ref<class Text> Text;

    void IleKlockow(int count);

private:
    void onEnable() override;
};

/// The face of the fast-forward button: an icon at normal speed, otherwise the speed.
class TimeSkaleText : public Component {
public:
    Ref<Text> text;
    Ref<Node> IkonkaDoWylaczenia;  ///< That icon.

    void UpdateText(float scale);

private:
    void onEnable() override;
};

}  // namespace oakhallow
