#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Klocek;
class Skeleton;
class Text;
class UiRect;

/// One step of the building tutorial: the squares that the next block has to cover.
class KlocekTutorial : public Component {
public:
    std::vector<Ref<Node>> PozKwadrawty;  ///< The target squares.
    bool Osadzony = false;                ///< All of them were built over at the last look.

    /// Whether the block covers every square that is still free. If it does, the tutorial moves on.
    bool CzyToTaPozycjaKlockaZTutoriala(const Klocek& block);
    /// If every square is built over, says so and hides them.
    void KolcOsadzony();
    /// Moves the step to the centre of its cell.
    void WyrownajDoGridaCalyKlocek();

private:
    void onEnable() override;
    Routine alignSquares();
    /// Shows the target squares.
    void WlaczTutKwadraty();
    void showSquares(bool shown);
};

/// The steps of the building tutorial. While they last, a block may only be placed on the current step's squares.
class TutorialBudowanie : public Component {
public:
    static inline Ref<TutorialBudowanie> instance;

    int Krok = 0;                                        ///< The current step.
    std::vector<Ref<KlocekTutorial>> KlockiDoWlaczenia;  ///< The steps.
    bool KoniecTutoriala = false;                        ///< All of them are done.

    Ref<Node> overlay;  ///< Holds the steps. It moves from the card to the site, and goes when the card does.

    /// Shows the first step.
    void StartTutorialBudowania();
    /// Whether the block covers the current step, which is then done.
    bool SprawdzKlocka(const Klocek& block);
    void Next();

private:
    void onCreate() override;
    void onDestroy() override;
};

/// A speech window that fits its text.
class OknoTutorial : public Component {
public:
    Ref<Text> textComponent;
    Ref<UiRect> windowRect;
    float maxWidth = 0, maxHeight = 0, minWidth = 0, minHeight = 0;

    void SetText(std::string text);

private:
    void onFrame() override { fit(); }
    void fit();
};

/// The guide, who talks the player through building or through the ballroom.
class TutorialManager : public Component {
public:
    Ref<OknoTutorial> oknoTut, oknoTut2;  ///< The first and the second speech window.
    Ref<Skeleton> SkelAnim;               ///< The guide's figure.
    Ref<Node> tapHint;                    ///< Shown while the guide waits for a touch to go on, if there is one.
    bool Tut1 = true;                     ///< Run the building tutorial.
    bool Tut2SalaBalowa = false;          ///< Run the ballroom tutorial.
    std::string NameTekstu = "Krok";      ///< The texts' terms are this and a number.
    int KtoryKtok = 1;                    ///< The number of the next text.
    bool JestDotyk = false;               ///< A finger is down.
    bool Swajpowalem = false;             ///< It has swiped.
    bool Tapniecie = false;               ///< It has tapped.
    bool KlocekZabudowany = false;        ///< A step's squares have been built over.

    /// Shows the next text in the first window, and hides the second.
    void NextKrok();
    /// Shows the next text in the second window.
    void NextKrokOkno2();
    /// Shows a word of praise.
    void Pochwala();

private:
    void onEnable() override;
    void onStart() override;
    std::string takeNextTerm();
    Routine showGuide();
    Routine hideGuide();
    Routine buildingScript();
    Routine ballroomScript();
    Routine untilTouched();

    bool ballroomScriptBegun_ = false;  ///< And not yet finished.
};

}  // namespace oakhallow
