#pragma once

#include <vector>

#include "data/ItemsName.h"

namespace oakhallow {

class BibliotekaZasobow;
class StoreItem;
class ZasobyCreator;
class ConsumbleInLevel;

/// The catalogue's item; null for an unknown key. It builds no template, so a template's builder may call it.
StoreItem* storeItem(ItemsName name);

/// What a power-up hands out in a level; null for any other item. Builds no template either.
ConsumbleInLevel* consumable(ItemsName name);

/// The whole catalogue in its fixed order. The first call gives the items and consumables their templates.
const std::vector<StoreItem*>& allStoreItems();

BibliotekaZasobow* itemSetLibrary();
ZasobyCreator* itemSetCreator();

}  // namespace oakhallow
