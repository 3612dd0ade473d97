#pragma once

#include <vector>

#include "castle/SelfGenerationItemsSpamer.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class ProgresBarRadial;

/// Makes things on a timer while the waves run, and shows its progress on a round bar.
class GeneratorRzeczy : public Component {
public:
    int MaxLiczbaDoWyprod = 100;  ///< The most that it makes.
    int LiczbaWyprod = 0;         ///< How many it has made.
    Ref<Node> ProgresBarRadialPrefab;
    Ref<ProgresBarRadial> ProgresBarRadialSkr;  ///< The bar in use.
    Ref<Node> PozBar;                           ///< What the bar follows; the generator itself when empty.
    float OffsetBar = 0;                        ///< The bar's height above that.
    float CoIleTworze = 3;                      ///< Seconds for each product.
    float CoIleTworzeTemp = 0;                  ///< Seconds spent on the next one.
    bool SpamujRzecz = true;                    ///< Without it the timer runs but nothing is made.
    float ForceX = 2;                           ///< A spawned product's impulse, to a random side.
    float ForceY = 2;
    Ref<Node> ObiektRigToSpam;                         ///< The template of the product; optional.
    bool WlaczObiektAnieSpamuj = false;                ///< Production switches `ObiektToTurnOn` on.
    Ref<Node> ObiektToTurnOn;                          ///< A part of the generator that stands for its product.
    bool SpamujTylkoJednaRzecz = false;                ///< Starts on the next product only when the last is gone.
    PooledRef Zespamowane;                             ///< That last product.
    bool OdrazuNAStartDawajToCoWyprudkowalem = false;  ///< `ObiektToTurnOn` is on from the start.

    /// Starts over.
    void Reset();
    /// Makes sure that there is a bar; false when there is no pool to take one from.
    bool CreateProgresBar();
    /// Makes one product.
    void SpamujRzeczF();
    /// Works on the next single product, with the bar showing.
    void NabijaniePreloadera();
    /// Switches `ObiektToTurnOn` on and counts it.
    void WlaczObiekt();

private:
    void onSpawn() override { Reset(); }
    void onFrame() override;
    void onDisable() override;

    Ref<Node> barAnchor() const { return PozBar ? PozBar : Ref(node()); }
    bool ownsBar() const;
    void showBar(bool shown);
    void runTimer();
};

/// Starts more self-generating items once the waves may start.
class DodajDoGeneratoraRzeczy : public Component {
public:
    std::vector<AutoGenItemList> RzeczyDoDodania;  ///< Those items.

private:
    void onEnable() override;
    /// Waits for the waves, then hands them over.
    Routine PoczekajAzBedzieMozna();
};

}  // namespace oakhallow
