#pragma once

#include <string>

namespace oakhallow {

/// The stored record of a princess that the player has won.
struct KsiezniczData {
    std::string Wlosy;     ///< Front hair.
    std::string WlosyTyl;  ///< Back hair; empty when the look has none.
    std::string MojSkin;   ///< Her skin on the rig.
    int IleKockow = 0;     ///< Decoration boxes counted in her room.
    int Czynsz = 0;        ///< Her rent.

    KsiezniczData() = default;
    KsiezniczData(const std::string& skin, const std::string& hair, const std::string& backHair, int boxes, int rent)
        : Wlosy(hair), WlosyTyl(backHair), MojSkin(skin), IleKockow(boxes), Czynsz(rent) {}

    /// Repairs a record that has just been read.
    void OnDeserialized() {
        if (MojSkin.empty()) MojSkin = "Ksiezniczka1";
    }

    bool operator==(const KsiezniczData&) const = default;
};

}  // namespace oakhallow
