/*
 * Turns taps, steps and scroller movement into one selected level and announces it. The scroller
 * sends positions, which pose the recycled cells, and selections, which end in
 * `MapScrollView::UpdateSelection`. That method stores the index in the context shared by the
 * cells, refreshes them and calls back to `UI_MyScrollerMap`, which raises the index for outside
 * listeners. Indices run from 0, while level numbers run from 1.
 */
#include "ui/LevelMap.h"

#include "audio/AudioEvent_.h"
#include "audio/Vibrator.h"
#include "data/DataCr.h"
#include "enemies/EnemyWavePack.h"
#include "enemies/SpamerWrogow.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "shared/Actions.h"
#include "ui/UI_Level_Cell.h"

namespace oakhallow {

namespace {

constexpr float stepSeconds = 0.35f;
constexpr float returnSeconds = 0.5f;

}  // namespace

void MapCell::initialise(Ref<MapScrollView> view) {
    view_ = view;
    // `index` is read at the tap, not here, so a recycled cell reports the entry it holds by then.
    button->clicked.subscribe(this, [this] { view_->context.OnCellClicked(index); });
}

// While the animator isn't running, `updatePosition` only stores the value, so the stored position
// is applied again here.
void MapCell::onEnable() { updatePosition(currentPosition); }

void MapCell::updateContent() {
    MapCellData& record = view_->records.at(static_cast<std::size_t>(index));
    // The cell already shows the level that has just been chosen: it plays its reaction and keeps
    // its contents.
    if (index == view_->context.SelectedIndex && KtorymJestemLev == record.KtorymJestemLewelem) {
        AudioSelektet->Play(2, 1);
        Vibrator::Vibrate(HapticPreset::LightImpact);
        UI_Level_CellSkr->Selected();
        return;
    }
    if (std::exchange(KtorymJestemLev, record.KtorymJestemLewelem) != KtorymJestemLev) CRSelekted = false;
    UI_Level_CellSkr->SetOnUpdate(&record);
    Text_Level->setText(fmt::format("{} {}", translate("Kingdom"), KtorymJestemLev));
}

void MapCell::updatePosition(float position) {
    currentPosition = position;
    if (animator->isRunning()) animator->play("cel2", position);
    // The tick belongs to entering the middle, not to being there: positions 0.40, 0.47, 0.52 tick
    // once, at 0.47.
    const bool wasInMiddle = std::exchange(CRSelekted, position > 0.45f && position < 0.55f);
    if (CRSelekted && !wasInMiddle) {
        Tik();
        UI_Level_CellSkr->Selected();
    }
    // The position alone picks the pose; at speed 0 the animation can't run on between two
    // updates.
    animator->speed = 0;
}

void MapCell::Tik() {
    AudioTik->Play(1, 1);
    Vibrator::Vibrate(HapticPreset::LightImpact);
}

void MapScrollView::onCreate() {
    context.OnCellClicked = [this](int index) { BtnKlickOnCell(index); };
    scroller->positionChanged.subscribe(this, &MapScrollView::showPosition);
    scroller->selectionChanged.subscribe(this, &MapScrollView::UpdateSelection);
}

void MapScrollView::initialise(RecycledCell& cell) { dynamic_cast<MapCell&>(cell).initialise(this); }

void MapScrollView::UpdateData(std::vector<MapCellData> levels) {
    // Replaced before the counts are set, because `updateContent` looks its entry up here by
    // index.
    records = std::move(levels);
    scroller->totalCount = countOf(records);
    setEntryCount(countOf(records));
}

void MapScrollView::SelectCell(int index, float Duration) {
    // This check covers the ends of the row for the step methods: at index 0, `SelectPrevCell`
    // asks for -1 and nothing moves.
    if (index < 0 || index >= countOf(records) || index == context.SelectedIndex) return;
    scroller->scrollTo(index, Duration, Ease::OutCubic, [this, index] { OnCompleteScrollCR(index); });
}

void MapScrollView::SelectNextCell() { SelectCell(context.SelectedIndex + 1, stepSeconds); }

void MapScrollView::SelectPrevCell() { SelectCell(context.SelectedIndex - 1, stepSeconds); }

void MapScrollView::BtnKlickOnCell(int index) {
    if (scroller->draggable) SelectCell(index, stepSeconds);
}

void MapScrollView::OnCompleteScrollCR(int index) {
    logInfo("OnCompleteScrollCR");
    UpdateSelection(index);
}

void MapScrollView::UpdateSelection(int index) {
    // The scroller's signal and the end of a scroll can both report the same index; the second
    // report stops here.
    if (index == context.SelectedIndex) return;
    logInfo("UpdateSelection_{}", index);
    // Stored before `refresh`, since the cells compare their own index with it.
    context.SelectedIndex = index;
    refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}

void UI_MyScrollerMap::onCreate() { instancja = this; }

void UI_MyScrollerMap::Inicjalizacja() {
    const int stage = playerData().Stage;
    std::vector<MapCellData> levels;
    for (int level = 1; level <= countOf(SpamerWrogow::instance->WavePackNaStart->LevelSetsPack); ++level) {
        levels.push_back(
            {.Message = std::to_string(level), .KtorymJestemLewelem = level, .CzyOdblokowany = level <= stage});
    }
    // Stage 3 of 10 levels gives index 2, stage 12 gives 9, and an empty list gives 0.
    const int current = std::max(0, std::min(stage, countOf(levels)) - 1);
    scroller->scrollTo(current, 0, Ease::Linear);  // First, so that no island is laid out only to be passed over.
    scrollView->UpdateData(std::move(levels));
    scrollView->SelectCell(current, 0);
    // Attached after the jump, so a selection made during that call isn't passed on; `PochChwile`
    // announces it a frame later.
    scrollView->onSelectionChanged = [this](int index) { OnSelectionChanged(index); };
    start(PochChwile(current));
}

Routine UI_MyScrollerMap::PochChwile(int index) {
    co_await nextFrame();
    OnSelectionChanged(index);
}

void UI_MyScrollerMap::OnSelectionChanged(int index) {
    NazwaLewelu->setText(fmt::format("Lewel {}", index));
    Actions::WbranyLewelWScroll.raise(index);
}

void UI_MyScrollerMap::MoveRight() { scrollView->SelectNextCell(); }

void UI_MyScrollerMap::MoveLeft() { scrollView->SelectPrevCell(); }

void UI_MyScrollerMap::SetLewel(int index) { scrollView->SelectCell(index, returnSeconds); }

}  // namespace oakhallow
