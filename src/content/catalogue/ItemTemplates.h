#pragma once

namespace oakhallow {

class StoreItem;

/// Gives the item, and its consumable if it has one, the templates of its block and its icon.
void giveTemplates(StoreItem& item);

}  // namespace oakhallow
