#pragma once

#include <vector>

#include "enemies/EnemyDetails.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Ikonka;
class MyGrid;
struct Wave;

/// One wave of the enemy preview: an icon for each kind, with its number.
class PanelGridWrogow : public Component {
public:
    OrderedMap<EnemyDetails::NameEnum, Ref<Ikonka>> DictionaryIkonekWrogow;  ///< The icons.
    Ref<Node> IkonkaTloPrefab;  ///< The template of one, with a `UI_Text` for the number.
    Ref<MyGrid> MyGridSkr;

    /// Adds the icons of a wave.
    void SpamujIkonki(const Wave& wave);
};

/// Shows the waves that the current stage will send.
class UI_PanelWrogow : public Component {
public:
    static inline Ref<UI_PanelWrogow> instance;

    Ref<Node> PanelGridWindowPrefab;
    std::vector<Ref<PanelGridWrogow>> WavePanels;

    /// Rebuilds the preview for a level, counted from 0.
    void GenerujWrogowNaLewel(int Level);

private:
    void onCreate() override;
};

}  // namespace oakhallow
