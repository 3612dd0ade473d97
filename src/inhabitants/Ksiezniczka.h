#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/KsiezniczData.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class EfektNaRozwalanie;
class Klocek;
class Life_;
struct InfoJakiPokoj;

/// A door: once it has taken its cells it opens and lets one princess into its room.
class SpamujOnOsadzonyKsiezniczke : public Component {
public:
    Ref<Klocek> KloceSkr;                ///< The door's block.
    Ref<Node> ObiektToSpam;              ///< The princess's template.
    Ref<EfektNaRozwalanie> EfektNaSpam;  ///< Played when she comes out; optional.
    Ref<Animator> Anim;
    bool Zespawnowany = false;  ///< It has already opened.

    /// The door's block has been placed.
    void KloceSkr_OnOsadzony();

private:
    void onEnable() override;
    /// Opens the door and sends her out.
    Routine PoczekajAzKlocekSieDobrzeOSadzi();
};

/// A princess in the castle. She showers her room with coins and counts as won, with its rent, while she lives.
class Ksiezniczka : public Component {
public:
    Ref<Life_> Life;
    std::shared_ptr<InfoJakiPokoj> InfoJakiPokojData;  ///< Her room.
    std::string MojSkin;                               ///< The skin that she got.
    std::optional<KsiezniczData> ksiezniczData;        ///< Her record, once it is made.
    AudioEvent_* SoundNaJestemWKomnacie = nullptr;     ///< A princess's greeting.
    AudioEvent_* SoundNaJestemWKomKsiecio = nullptr;   ///< The prince's.

    /// She has entered her room.
    void JestemWKomnacie();
    /// Takes her record out of the level's winnings.
    void OnDeath();

private:
    void onCreate() override;
    void onEnable() override;
    void onSpawn() override;
    /// Waits for her look and for the room's decor, then makes her record.
    Routine PoczekajAzSieLoasujSKinZaTrybi();
    /// Her greeting, then a coin for each box of the room.
    Routine JestemWKomacieE();
};

}  // namespace oakhallow
