#pragma once

#include "platform/scene/Scene.h"

// The panels that describe the item which the store announced last.

namespace oakhallow {

class AudioEvent_;
class GridLayout;
class Ikonka;
class StatsInfo;
class StoreItem;
class Text;

/// Lists the item's stats, each with what the next level adds.
class Ui_Stats : public Component {
public:
    /// The templates of the five rows.
    Ref<Node> P_StatsHealth, P_StatsDamage, P_StatsRange, P_SelfGenerating, P_StatsProductionTime;
    Ref<Node> Kontener;  ///< Holds the rows.
    Ref<GridLayout> Grid;
    AudioEvent_* UnlockSound = nullptr;
    OrderedMap<Ref<Node>, Ref<StatsInfo>> Zespamowane;  ///< The rows on show, by template.

    /// Shows an item.
    void UpdateParemetry(StoreItem* item);
    /// Rewrites the rows one by one after an upgrade.
    void AnimujUpdateParemetry(StoreItem* item);
    /// Rewrites every row at once.
    void UpdateAllStarsImiditly(StoreItem* item);
    /// Rewrites one row; with `animate`, a row that had promised an improvement celebrates it.
    void UpdateStatsZmienna(Ref<Node> rowTemplate, StoreItem* item, bool animate);

private:
    void onEnable() override;
    Routine animateRows(StoreItem* item);

    Tween EfektPunch, EfektTextPunch;
    RoutineHandle AnimUpdateKontener;
};

/// Shows the item's title, its description, or both.
class UI_Opis : public Component {
public:
    bool Tytul = false;  ///< Shows the title, in `Text`.
    bool Opis = false;   ///< Shows the description, in `TextOpis`.
    Ref<class Text> Text;
    Ref<class Text> TextOpis;

    /// Shows an item.
    void UpdateParemetry(StoreItem* item);

private:
    void onEnable() override;
};

/// Shows icons of what the item produces.
class UI_Resid_CoProdukuje : public Component {
public:
    Ref<Node> KontGrid;         ///< Holds the icons.
    Ref<Node> IkonkaTloPrefab;  ///< The template of an icon.
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespIkonkiD;

    /// Shows an item's products.
    void UpdateParemetry(StoreItem* item);
    /// Adds one product's icon.
    void SpamujZasoby(StoreItem* product);

private:
    void onEnable() override;
};

}  // namespace oakhallow
