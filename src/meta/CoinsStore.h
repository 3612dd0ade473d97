#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class Button;
class MyButtonText;
class ScrollView;
class SklepPodstrona;
class UiRect;

/// The sections of the coin store, from left to right.
enum class KategorieSklepu { Oferty, Currency, Chests, Units, Free };

/// The coin store's page: five sections of offers in one scroll view, and a button for each.
class CoinsStore : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<UiRect> content;
    std::vector<Ref<Button>> buttons;                            ///< By category.
    std::vector<Ref<UiRect>> categories;                         ///< The sections, by category.
    KategorieSklepu WybranaKategoria = KategorieSklepu::Oferty;  ///< The marked category.
    AudioEvent_* DzwiekPrzwijania = nullptr;                     ///< Played when the mark moves.

    /// Scrolls to a category.
    void ScroolToKateogria(KategorieSklepu category);
    void ScrollTo(int index);
    /// Marks a category's button.
    void WybranyPrzycisk(int index);
    /// Shows on the section's button how many of its free offers are ready.
    void WyswietlNaCoMnieStac(const SklepPodstrona& section);
    /// Hides the sections that are out of view.
    void UpdateVisibility();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void InitializeDictionaries();
    void CheckScrollPosition();
    float middleOf(const UiRect& section) const;
    float viewWidth() const;

    OrderedMap<KategorieSklepu, int> DictKategorieSklepu;
    OrderedMap<KategorieSklepu, Ref<MyButtonText>> DictKategoryButtons;
    float previousScrollPosition = 0;
    Tween scrolling_;
};

/// Tells a section which category it is.
class JakaKategoriaJestemZeSklepu : public Component {
public:
    KategorieSklepu kategoria = KategorieSklepu::Oferty;
};

/// A section of the coin store. It keeps the list behind its button's badge.
class SklepPodstrona : public Component {
public:
    Ref<JakaKategoriaJestemZeSklepu> jakaKategoriaJestemZeSklepu;
    Ref<CoinsStore> coinsStore;
    std::vector<Ref<Node>> ReczyNaKtorenieStrac;  ///< Its cards that are ready to be taken.

    /// Lists a card as ready.
    void DodajDoRzeczyNaKtoreMnieStac(Ref<Node> card);
    /// Takes a card off that list.
    void OdejmijRzeczyNaKtoreMnieStac(Ref<Node> card);
    /// Refreshes the badge.
    void OdswiezCoinStore();
};

/// Opens the coin store on a category, when bound to a button.
class Btn_WlaczCoinStore : public Component {
public:
    KategorieSklepu KtoraKategoria = KategorieSklepu::Currency;

    void OnClick();
};

}  // namespace oakhallow
