#pragma once

#include <vector>

#include "platform/render/Look.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class CoNowegoNaWyspie;
class Image;
class LoadZamekImage;
class RandTurnOn;
struct MapCellData;

/// An island of the level map: conquered, current or still locked.
class UI_Level_Cell : public Component {
public:
    bool Zdobyty = false;            ///< Its level is conquered.
    bool JestemNaTymLewelu = false;  ///< It is the current stage.
    Ref<Node> KontGlowa;             ///< The king's head over the current stage.
    Ref<Node> ZamekZdoybty;          ///< The conquered castle, with an animator.
    Ref<LoadZamekImage> loadZamekImageSkr;
    std::vector<Ref<Node>> Grounds;                  ///< Turned by an angle that depends on the level.
    Ref<Node> KontZGrafikaDoWysz;                    ///< Holds the art that turns grey.
    std::vector<Ref<Image>> AllGrafikaDoWyszazenia;  ///< That art.
    std::vector<Ref<RandTurnOn>> AllRandTurnOnList;  ///< The choices that make the island's look.
    Look MatSzary, MatStandard;                      ///< The grey look and the normal one.
    int JakimLevelemJestem = -1;                     ///< The level on show.
    MapCellData* itemData = nullptr;                 ///< Its record, which the map owns.
    Ref<CoNowegoNaWyspie> CoNowegoNaWyspieSkr;

    /// Shows another level; nothing for the one on show.
    void SetOnUpdate(MapCellData* record);
    /// Lays the island out.
    void Set(MapCellData* record);
    /// Fills the strip of gifts.
    void InicjalizacjaNaPojawienieSie();
    /// The island is in the middle: the page shows its start controls only for the current stage.
    void Selected();
    /// The gifts are handed out: the king's head appears.
    void PokazGlowKrotaPoOddaniuNagrod();
    /// The normal look.
    void ZakloroujWyspe();
    /// The grey look.
    void WyszarzWyspe();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void WbranyLewelWScroll(int index);
    void ZakonczonyLewelIZdobytyZamek(int level);
    void OdblkowanyLewel(int level);
    void WyspaZdobytaZgarnijNagrody(int level);
    /// Raises the castle on an island that was just won.
    Routine EfektWybudowaniaZamku();

    void chooseScenery();
    bool awaitsPlayer() const;
};

}  // namespace oakhallow
