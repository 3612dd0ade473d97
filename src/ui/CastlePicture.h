#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Camera;
class Image;

/// Takes the picture of a finished castle and keeps it in the data folder.
class ZrobScreenZamku : public Component {
public:
    static inline Ref<ZrobScreenZamku> instance;

    Ref<Camera> Kamera;                   ///< Looks at the castle.
    int OIlePodzielicZmnieszycObraz = 1;  ///< The picture is this many times smaller than the screen.

    /// Takes the picture of a level, and writes it on another thread. A failure is logged and nothing more.
    void ZapiszScreen(int KtoryLewel);
    /// Waits until the last picture is written.
    static void finishWriting();

private:
    void onCreate() override;
    void onDestroy() override;
};

/// Shows the picture of a conquered level's castle on its island.
class LoadZamekImage : public Component {
public:
    Sprite OryginalImage;  ///< Shown for a level that has no picture.
    Ref<Image> image;
    std::string filePath;
    int KtoryLewelWczytany = -1;  ///< The level whose picture is on show, or -1.

    /// Loads a level's picture unless it is on show already.
    void CzyWczytany(int Lewel);
    /// Shows a level's picture, or the built-in castle if it has none that can be read.
    void Load(int Ktory);

private:
    void onCreate() override;
};

}  // namespace oakhallow
