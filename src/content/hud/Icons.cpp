#include "content/hud/Icons.h"

#include "content/ui/Kit.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {

Ikonka& addIcon(Node& frame, float padding) {
    Node& area = ui::box(frame, "Picture area", fill(padding));

    Ikonka& icon = frame.add<Ikonka>();
    icon.CentrowanieIkonki = frame.add<CenterGameObjectInUI>();
    icon.CentrowanieIkonki->centerObject = area.addChild("Centring");
    icon.SkalowanieIkonki = frame.add<UiSkaleKont>();
    icon.SkalowanieIkonki->Parent = area.get<UiRect>();
    return icon;
}

Ref<Node> iconCell() {
    return makeTemplate("Icon", [](Node& root) {
        ui::place(root, {.size = {100, 100}});
        addIcon(root);
    });
}

}  // namespace oakhallow
