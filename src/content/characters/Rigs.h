#pragma once

#include <array>

#include "platform/animation/Rig.h"

/// The bones and slots behind assets/art/characters. Figures are drawn facing left with their feet on the pivot.
namespace oakhallow::rigs {

/// The face that a rig wears in its setup pose.
enum class Face { Awake, KnockedOut };

/// A hairstyle: the attachments of the slots "wlosy" and "wlosy_tyl". The names are stored in saves.
struct Hairstyle {
    const char* front;
    const char* back;
};
inline constexpr std::array<Hairstyle, 5> hairstyles{
    {{"Zlote", "Fale"}, {"Kasztanowe", "Warkocz"}, {"Czarne", "Koki"}, {"Rude", "Kucyk"}, {"Srebrne", "Loki"}}};

/// A person of ordinary build.
Rig person(const std::vector<Skin>& skins, Face face);
/// A broad one, half as tall again. It has the same bones, and so the same clips.
Rig brute(const std::vector<Skin>& skins, Face face);
Rig dragon(const std::vector<Skin>& skins, Face face);
Rig cannon(const std::vector<Skin>& skins, Face face);
Rig catapult(const std::vector<Skin>& skins, Face face);
Rig wagon(const std::vector<Skin>& skins, Face face);
Rig guide();

}  // namespace oakhallow::rigs
