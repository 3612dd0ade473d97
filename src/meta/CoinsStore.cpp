/*
 * Keeps the store's scroll position, its category buttons and their badges in step. A click or a
 * request from outside only scrolls; the check in each frame then turns the position into a
 * category and marks its button. Sections report their ready cards, which become the number on a
 * badge. The dictionaries are filled on creation, because the first scroll and the badges look
 * categories up in them.
 */
#include "meta/CoinsStore.h"

#include "audio/AudioEvent_.h"
#include "flow/GameMenager.h"
#include "meta/StoreWidgets.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiTweens.h"
#include "shared/MyFunction.h"
#include "ui/MyButtonText.h"

namespace oakhallow {
namespace {

struct CategoryWords {
    const char* name;
    const char* term;
};

constexpr std::array<CategoryWords, 5> categoryWords{
    {{"Oferty", "Offers"}, {"Currency", "Currency"}, {"Chests", "Chests"}, {"Units", "Units"}, {"Free", "Free"}}};

const CategoryWords& wordsOf(int index) { return categoryWords.at(static_cast<std::size_t>(index)); }

}  // namespace

void CoinsStore::onCreate() { InitializeDictionaries(); }

void CoinsStore::InitializeDictionaries() {
    // The index ties everything together: buttons, words and enum values must keep the same order,
    // and a button beyond the last entry of categoryWords makes the lookup throw.
    for (int i = 0; const Ref<Button>& button : buttons) {
        const CategoryWords& words = wordsOf(i);
        logInfo("i: {} kategoria: {}", i, words.name);
        const Ref<MyButtonText> face = button->node().get<MyButtonText>();
        face->SetTextSrodek(translate(words.term));
        logInfo("{} {}", words.name, face->TextSrodek->text());
        DictKategorieSklepu[KategorieSklepu{i}] = i;
        DictKategoryButtons[KategorieSklepu{i}] = face;
        ++i;
    }
}

void CoinsStore::onStart() {
    for (int i = 0; const Ref<Button>& button : buttons) button->clicked.bind(*this, &CoinsStore::ScrollTo, i++);
    // Read before the first scroll, so that the movement it causes counts as a change and marks a
    // button.
    previousScrollPosition = scrollRect->normalizedPosition();
    ScroolToKateogria(helper().KategoriaSklepu);
}

void CoinsStore::onFrame() { CheckScrollPosition(); }

void CoinsStore::ScroolToKateogria(KategorieSklepu category) { ScrollTo(DictKategorieSklepu.at(category)); }

float CoinsStore::middleOf(const UiRect& section) const {
    // Measured from the content's left edge, whatever the pivots. With the content's min.x at
    // -1000, a section at -700 whose centre is 100 gives -700 + 100 + 1000 = 400.
    return section.node().localPosition().x + section.rect().centre().x - content->rect().min.x;
}

float CoinsStore::viewWidth() const { return scrollRect->node().get<UiRect>()->width(); }

void CoinsStore::ScrollTo(int index) {
    logInfo("{}", wordsOf(index).name);
    helper().WhipLow->Play(2, 0.5f);
    const UiRect& section = *categories.at(static_cast<std::size_t>(index));
    // Brings the section's left edge to the view's. With content 3000 wide, a view of 1000 and an
    // 800 wide section centred at 1400, that is (1400 - 400) / 2000 = 0.5.
    const float target = fractionBetween(0, content->width() - viewWidth(), middleOf(section) - section.width() / 2);
    // Two tweens would fight over the same scroll position.
    scrolling_.kill();
    scrolling_ = tweenScroll(scrollRect, target, 0.5f).ease(Ease::InOutQuad);
}

void CoinsStore::CheckScrollPosition() {
    constexpr float smallestMove = 0.01f;
    const float position = scrollRect->normalizedPosition();
    // Small moves are not recorded, so a slow drag adds up until it passes the threshold.
    if (std::abs(position - previousScrollPosition) <= smallestMove) return;
    previousScrollPosition = position;
    // With five buttons, 0.6 gives 0.6 × 4 = 2.4, hence button 2. Clamping keeps a pull beyond
    // either end on the outer buttons.
    WybranyPrzycisk(roundToInt(clamp01(position) * static_cast<float>(countOf(buttons) - 1)));
}

void CoinsStore::WybranyPrzycisk(int index) {
    // The scroll check calls this repeatedly within one section; leaving here keeps the sound to
    // real changes.
    if (KategorieSklepu{index} == WybranaKategoria) return;
    WybranaKategoria = KategorieSklepu{index};
    if (DzwiekPrzwijania) DzwiekPrzwijania->Play(1, 0.5f);
    for (const auto& [category, button] : DictKategoryButtons) {
        if (category == WybranaKategoria) {
            button->SetSzaty();
        } else {
            button->SetKolorowy();
        }
    }
}

void CoinsStore::WyswietlNaCoMnieStac(const SklepPodstrona& section) {
    const std::size_t ready = section.ReczyNaKtorenieStrac.size();
    Ui_DostepneText& badge = *DictKategoryButtons.at(section.jakaKategoriaJestemZeSklepu->kategoria)->UiDostepneText;
    badge.node().setActive(ready > 0);
    badge.Text->setText(std::to_string(ready));
}

void CoinsStore::UpdateVisibility() {
    const float left = scrollRect->normalizedPosition() * content->width();
    for (const Ref<UiRect>& section : categories) {
        const float middle = middleOf(*section);
        section->node().setActive(middle + section->width() >= left && middle - section->width() <= left + viewWidth());
    }
}

void SklepPodstrona::DodajDoRzeczyNaKtoreMnieStac(Ref<Node> card) {
    // A card counts once however often it reports itself, and the badge is refreshed only when the
    // list changes.
    if (contains(ReczyNaKtorenieStrac, card)) return;
    ReczyNaKtorenieStrac.push_back(card);
    OdswiezCoinStore();
}

void SklepPodstrona::OdejmijRzeczyNaKtoreMnieStac(Ref<Node> card) {
    if (removeFirst(ReczyNaKtorenieStrac, card)) OdswiezCoinStore();
}

void SklepPodstrona::OdswiezCoinStore() { coinsStore->WyswietlNaCoMnieStac(*this); }

void Btn_WlaczCoinStore::OnClick() {
    // Stored before the state changes, since the store's onStart reads it to choose where to
    // scroll.
    helper().KategoriaSklepu = KtoraKategoria;
    GameMenager::instance->SetMyGameState(GameState::CoinStore);
}

}  // namespace oakhallow
