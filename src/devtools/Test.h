#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;

/// Damages, breaks and probes the castle's grid where it stands. It also holds the experiments on combining enemies
/// into waves, which only write to the log.
class Test : public Component {
public:
    enum class EnemyType { Knight, Archer, BigKnight, Dragon1, Dragon2 };
    using Enemies = std::vector<EnemyType>;

    bool ObsuwajCeglyWDol = false;  ///< The boxes above a broken one slide down.
    AudioEvent_* Sound = nullptr;
    bool RozwalPoSekundze = true;  ///< Keep hitting the box here.
    float PoJakimCzasie = 1;       ///< Seconds before the first hit.
    float PowtarzakPo = 2;         ///< Seconds between two hits.

    /// Takes 10 hit points from the box here, if there is one.
    void KillKlocek() { TakeDamage(10); }
    void Damage() { KillKlocek(); }
    void TakeDamage(int Damage);
    /// Breaks the box here.
    void Check();
    /// Searches for a closed room here, above and below.
    void SzukajZamkPrzestrz();
    /// Plays the sound here.
    void PlayS();

    /// Logs every choice of three out of a small army.
    static void allCombinations();
    /// Logs triples in the order in which their kinds would unlock.
    static void allCombinations2();
    /// Logs every ordering of three kinds.
    static void Main();
    /// Takes out of `pool` the sets whose every kind is unlocked.
    static std::vector<Enemies> SzukamOdblokowanychWrogow(const Enemies& unlocked, std::vector<Enemies>& pool);
    static std::vector<Enemies> GetEnemyCombinationsInBatches(const Enemies& enemies, int batchSize);
    /// Every ordering.
    static std::vector<Enemies> GetAllCombinations(const Enemies& enemies);

private:
    void onStart() override;
    Routine keepHitting();
    static void GetCombinationsRecursive(std::vector<Enemies>& allCombinations, const Enemies& currentCombination,
                                         const Enemies& remainingEnemies);
};

}  // namespace oakhallow
