#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/canvas/UiRect.h"
#include "platform/scene/Event.h"

namespace oakhallow {

/// Lets a finger push `content` along one axis behind the rectangle of its node, with inertia and springy ends.
/// The content is a child anchored to the left edge, or to the top edge when the view is `vertical`.
class ScrollView : public Component, public DragHandler {
public:
    Ref<UiRect> content;
    bool vertical = false;
    Event<> scrolled;

    /// 0 with the content's left (or top) end in view, 1 with its other end.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);

private:
    void onBeginDrag() override;
    void onDrag(Vec2 movement) override;
    void onEndDrag() override;
    void onLateFrame() override;

    float range() const;
    float offset() const;
    void setOffset(float offset);

    bool dragging_ = false;
    float velocity_ = 0;
    float lastOffset_ = 0;
};

}  // namespace oakhallow
