#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class Image;
class StoreItem;
class Text;
class UiRect;

/// Shows how many copies of an item the player owns.
class UI_ileTegoMam : public Component {
public:
    StoreItem* MyST = nullptr;
    Ref<Text> TextMP;

    /// Shows the number.
    void SetIleMam(int count);
    /// Shows the item's count, if it is this widget's item.
    void UpdateParemetry(StoreItem* item);

private:
    void onEnable() override;
};

/// A progress bar that is filled by moving the right edge of its fill.
class UI_prelRect : public Component {
public:
    Ref<UiRect> MatkaRec;  ///< The frame.
    Ref<UiRect> PrelRect;  ///< The fill, stretched over the frame.
    float Offeset = 5;     ///< The gap between a full fill and the frame's right edge.

    /// Fills the bar to a fraction between 0 and 1.
    void SetPrelProc(float fraction);
};

/// Shows on a bar and its text how many of the tokens for its next upgrade an item holds.
void showTokensHeld(const StoreItem& item, UI_prelRect& bar, Text& count);

/// Holds an image whose fill amount shows progress.
class UI_Prel : public Component {
public:
    Ref<Image> Prel;
};

/// Holds the text of an "available" badge.
class Ui_DostepneText : public Component {
public:
    Ref<class Text> Text;
};

}  // namespace oakhallow
