/*
 * Switches a button between two looks, changing the background and both text colours together, and
 * fits its layout to the presence of the upper text.
 */
#include "ui/MyButtonText.h"

#include "platform/canvas/Layout.h"

namespace oakhallow {

void MyButtonText::SetKolorowy() {
    ImageTlo->sprite = ImageNormal;
    TextSrodek->color = KolorTextSrodek_Normal;
    TextUp->color = Kolor_TextUp_Normal;
}

void MyButtonText::SetSzaty() {
    ImageTlo->sprite = ImageNieAktywny;
    TextSrodek->color = KolorTextSrodek_Nieaktywny;
    TextUp->color = Kolor_TextUp_Nieaktywny;
}

void MyButtonText::SetTextSrodek(const std::string& text) { TextSrodek->setText(text); }

void MyButtonText::SetTextUp(const std::string& text) { TextUp->setText(text); }

void MyButtonText::SetButton(bool withUpperText) {
    // Comes before the arranging, which happens once per layout and is then switched off.
    KontGora->setActive(withUpperText);
    for (const Ref<Layout>& layout : node().getAllInChildren<Layout>()) {
        layout->arrange();
        layout->setEnabled(false);
    }
}

}  // namespace oakhallow
