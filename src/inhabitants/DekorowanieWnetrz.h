#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Klocek;
class KlocekDerkor;
class TileInfo;

/// The kinds of interior.
struct RodzajWnetrza {
    enum class Rodzaj { Default = 0, KomnataRycerza = 1, KomnataBombiarza = 2, Skarbiec = 3 };
};

/// The record of one furnished room, shared by its decor and its princesses.
struct InfoJakiPokoj {
    std::vector<Ref<KlocekDerkor>> KlocekDerkors;  ///< Its decor blocks, in the order of placing.
    int boxCount = 0;                              ///< Their boxes, those destroyed since included.
};

/// Marks a block as a piece of a room's decor.
class KlocekDerkor : public Component {
public:
    Ref<Klocek> KlocekSkr;                             ///< The block.
    std::shared_ptr<InfoJakiPokoj> InfoJakiPokojData;  ///< Its room.

private:
    void onCreate() override;
};

/// Announces each newly closed room and fills its free cells with doors and decorations.
class DekorowanieWnetrz : public Component {
public:
    using Cells = std::vector<Ref<TileInfo>>;
    using Room = std::shared_ptr<InfoJakiPokoj>;

    std::vector<Ref<Node>> Tlo1x1;  ///< Decor of one cell.
    std::vector<Ref<Node>> Tlo2x2;  ///< Decor of four cells, with its origin on the bottom left one.
    Ref<Node> Tlo2x2_Dorr;          ///< The door.
    RodzajWnetrza::Rodzaj JakiRodzajKomnaty = RodzajWnetrza::Rodzaj::Default;  ///< The kind of room being furnished.

    /// Furnishes a room. Its cells come row by row from the bottom left.
    void DekorujWnetrz(const Cells& listaObiektow);
    /// Gives the room the next number and tells everything that waits for a room to close.
    void WysylamSygnalDoObiektowCzekajacychNaAktywacje(const Cells& cells);
    /// Places a door with its bottom left corner on `cell`, if it fits there and has a floor.
    bool IsCellPartOf2x2Block_AndHaveGroundForDorrs(Ref<TileInfo> cell, const Cells& ClosedShape,
                                                    const Room& infoJakiPokojT);
    /// Places a large decoration there, if it fits.
    bool IsCellPartOf2x2Block(Ref<TileInfo> cell, const Cells& ClosedShape, const Room& infoJakiPokojT);
    /// Spawns one decor block and enters it in the room's record.
    void SpamKlocka(Ref<Node> decor, Vec2 Poz, const Room& infoJakiPokojT);

private:
    void onEnable() override;
    Routine DekorujWnetrzEE(Cells cells);
    bool isFree(const TileInfo& cell) const;
    bool hasSquareOfFreeCells(const TileInfo& corner, const Cells& room) const;

    std::vector<Ref<Klocek>> settling_;  ///< Spawned decor; it holds no cells for its first frames.
};

}  // namespace oakhallow
