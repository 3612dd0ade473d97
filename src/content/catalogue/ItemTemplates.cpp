#include "content/catalogue/ItemTemplates.h"

#include "content/castle/Blocks.h"
#include "content/characters/Characters.h"
#include "content/combat/CombatBlocks.h"
#include "content/hud/Icons.h"
#include "content/units/Fighters.h"
#include "data/ConsumbleInLevel.h"
#include "data/StoreItem.h"

namespace oakhallow {
namespace {

Ref<Node> blockOf(const StoreItem& item) {
    using enum ItemsName;
    using Kind = StoreItem::Rodzaj;
    const ItemsName name = item.itemName;
    switch (item.JakiRodzaj) {
        case Kind::MatBudowlane:
        case Kind::AllBudowlane: return wallBlock(name);
        case Kind::CastleDefence: return defenceBlock(name);
        case Kind::PowerUps: return powerUpBlock(name);
        case Kind::Krol: return figureIcon(Figure::King);  // He comes with the site and is never placed.
        default: return name == Units1 || name == Units2 || name == Units3 ? fighterBlock(name) : residentBlock(name);
    }
}

}  // namespace

void giveTemplates(StoreItem& item) {
    item.PrefabKlocek = blockOf(item);
    // Walls share a scale, so that the size of their boxes does not change from icon to icon.
    item.JakiRodzaj == StoreItem::Rodzaj::MatBudowlane ? fitForIcons(*item.PrefabKlocek, 1.7f)
                                                       : fitForIcons(*item.PrefabKlocek);
    if (ConsumbleInLevel* consumable = item.ConsumbleInLevelOS) {
        consumable->Prefab = item.PrefabKlocek;
        consumable->Ikonka = item.iconTemplate();
    }
}

}  // namespace oakhallow
