#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Scroller.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class Button;
class MapScrollView;
class Text;
class UI_Level_Cell;

/// One level of the map.
struct MapCellData {
    std::string Message;
    int KtorymJestemLewelem = 0;  ///< Its number, from 1.
    bool CzyWAnimacji = false;    ///< It has just been unlocked and has yet to hand out its gifts.
    bool CzyOdblokowany = false;  ///< It is unlocked.
};

/// What all cells of the map share.
struct MapContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

/// One of the map's recycled cells: an island with its caption.
class MapCell : public RecycledCell {
public:
    AudioEvent_* AudioSelektet = nullptr;  ///< The map has chosen this cell.
    AudioEvent_* AudioTik = nullptr;       ///< The cell passes the middle.
    Ref<Animator> animator;                ///< Its state "cel2" is the cell's way across the screen.
    Ref<Button> button;
    Ref<UI_Level_Cell> UI_Level_CellSkr;
    Ref<Text> Text_Level;
    int KtorymJestemLev = 0;  ///< The level on show.
    bool CRSelekted = false;  ///< It is in the middle.
    float currentPosition = 0;

    void initialise(Ref<MapScrollView> view);
    void updateContent() override;
    void updatePosition(float position) override;
    /// The tick of passing the middle.
    void Tik();

private:
    void onEnable() override;

    Ref<MapScrollView> view_;
};

/// The row of islands, and which of them is selected.
class MapScrollView : public RecyclingView {
public:
    Ref<Scroller> scroller;
    std::function<void(int)> onSelectionChanged;
    MapContext context;
    std::vector<MapCellData> records;

    void UpdateData(std::vector<MapCellData> levels);
    /// Scrolls to a cell; a duration of 0 jumps.
    void SelectCell(int index, float Duration);
    void SelectNextCell();
    void SelectPrevCell();
    /// A tap on an island.
    void BtnKlickOnCell(int index);
    void OnCompleteScrollCR(int index);
    void UpdateSelection(int index);

private:
    void onCreate() override;
    void initialise(RecycledCell& cell) override;
};

/// The level map: one island for each level of the world.
class UI_MyScrollerMap : public Component {
public:
    static inline Ref<UI_MyScrollerMap> instancja;

    Ref<MapScrollView> scrollView;
    Ref<Scroller> scroller;
    Ref<Text> NazwaLewelu;  ///< Names the selected cell, for developers.

    /// Builds the map and jumps to the current stage.
    void Inicjalizacja();
    void OnSelectionChanged(int index);
    void MoveRight();
    void MoveLeft();
    /// Scrolls to a cell.
    void SetLewel(int index);

private:
    void onCreate() override;
    void onStart() override { Inicjalizacja(); }
    /// Announces the first selection once the islands listen.
    Routine PochChwile(int index);
};

}  // namespace oakhallow
