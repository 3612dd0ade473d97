#pragma once

namespace oakhallow {

class Camera;
class GameMenager;
class Node;
class SpamerKlockow;

/// The canvases of the game scene, from the back to the front.
enum CanvasOrder {
    Bars,
    Level,
    LevelButtons,
    Menu,
    Counters,
    Coins,
    PausedMenu,  ///< The cards' canvas while the pause card is up: it covers all of the level.
    Windows,
};

/// The frame of the game scene while it is being built: what each area adds its own objects and templates to.
/// Objects are created in the order of the tree, after the player's record and the game manager.
struct GameScene {
    Node& root;
    GameMenager& game;
    Node& world;  ///< For the site, the scenery and the spawners.
    Camera& worldCamera;
    SpamerKlockow& blockSpawner;

    // The canvases, from the back to the front. Behind them lies the pool "GUI"; in front, flying coins and windows.
    Node& levelCanvas;    ///< On during a level.
    Node& levelButtons;   ///< The same, for what takes touches.
    Node& menuCanvas;     ///< Holds the cards.
    Node& counterCanvas;  ///< Always on.
};

/// Builds the game scene under `root`.
void buildGameScene(Node& root);

}  // namespace oakhallow
