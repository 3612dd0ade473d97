#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class UiRect;

/// Marks the child of an icon template that the picture hangs by, and that is not part of its bounds.
class PivotDol : public Component {};

/// Puts the middle of an icon's graphic on the middle of its frame.
class CenterGameObjectInUI : public Component {
public:
    Ref<Node> ZespKlocekIkonka;  ///< The icon's graphic.
    Ref<Node> centerObject;      ///< Ends up as the graphic's parent, at the origin of its own parent.
    Ref<Node> PivotObj;          ///< The point that the graphic hangs by, found by `Center`.

    void Center();
};

/// Scales an icon's graphic with the height of its frame.
class UiSkaleKont : public Component {
public:
    Ref<UiRect> Parent;
    Ref<Node> ObjToSkale;
    float Dzielnik = 1.8f;  ///< The divisor: how many world units the frame's height shows.

    /// Applies the scale.
    void Skaluj();
};

/// Gives an icon template its own divisor for `UiSkaleKont`.
class SetDzielnikUiSkaleTo : public Component {
public:
    float Dzielnik = 1.8f;
};

}  // namespace oakhallow
