/*
 * Sets the king and the princesses in play dancing, each with a very happy face. Both kinds of
 * figure pass through one helper, which switches the behaviour tree off before it starts the
 * dance, so that the tree no longer drives the figure.
 */
#include "flow/Celebration.h"

#include <array>

#include "inhabitants/LosujSkinSkel.h"
#include "platform/ai/BehaviourTree.h"
#include "shared/ExtRandom.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

void celebrate(Ref<Node> figure, const std::string& animation, float offset) {
    const Ref<LosujSkinSkel> looks = figure ? figure->getInChildren<LosujSkinSkel>() : nullptr;
    if (!looks) return;
    looks->SetMina(LosujSkinSkel::JakaMina::VeryHappy);
    if (const Ref<BehaviourTree> tree = figure->get<BehaviourTree>()) tree->setEnabled(false);
    looks->PlayAnim(animation, offset);
}

}  // namespace

void celebrateWin() {
    const MyFunction& shared = helper();
    if (!shared.KrolWGrze.empty()) {
        celebrate(shared.KrolWGrze.front(), ExtRandom::SplitChance() ? "Dance2" : "Dance1", 0.1f);
    }
    if (!shared.KsiezniczkiWGrze.empty()) {
        // One dance is drawn for all; only the offset, 0 to 1.1, differs between them.
        const std::string dance = Random::pick(std::array{"Dance1", "Dance2", "Happy1", "Happy2"});
        for (Ref<Node> princess : shared.KsiezniczkiWGrze) celebrate(princess, dance, Random::range(0.f, 1.1f));
    }
}

}  // namespace oakhallow
