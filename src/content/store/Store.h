#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace oakhallow {

class Ikonka;
class Node;
class PodstronaSklepu;
class UI_IkonEfekt;
class UI_prelRect;
struct Color;
struct Place;

/// Adds the four store pages, switched off. Each fits itself into `area`, which should be clear of the bars.
std::vector<Ref<PodstronaSklepu>> addStorePages(Node& area);

/// The coin store's card.
Ref<Node> coinStoreCard();

/// The star that flies when a production is collected.
Ref<Node> collectStar();

/// Gives an icon its flash, hop, burst and sounds. Set `Ikonka_TextNew` on the result if the icon has such a label.
UI_IkonEfekt& addIconEffects(Ikonka& icon);

/// Adds an empty progress bar of the kind that tokens and productions fill.
UI_prelRect& addProgressBar(Node& parent, const Place& where, Color color);

}  // namespace oakhallow
