/*
 * Gives each static event declared in the header its one definition, so that the areas which raise
 * an event and those which listen to it use the same object. An event added to the header needs a
 * line here with the same argument types, or code that uses it will not link.
 */
#include "shared/Actions.h"

#include "platform/scene/Node.h"

namespace oakhallow {

// The order of construction against static objects in other source files is not guaranteed, so a
// static object's constructor elsewhere must not rely on these events.
Event<> Actions::StartGame;
Event<> Actions::GameWin;
Event<> Actions::GameOver;
Event<> Actions::GameIsFinishStopGameplay;
Event<> Actions::ExitAndResetGameplay;
Event<float> Actions::ChangedTimeSkale;
Event<> Actions::SpamujKlocek;
Event<> Actions::SpamujKlocekNormalnyWall;
// The payload is a plain pointer, which keeps nothing alive by itself.
Event<ConsumbleInLevel*> Actions::SpamujKlocekSpecjalny;
Event<ConsumbleInLevel*> Actions::WrzucDoListyOczekujacej;
Event<> Actions::DodajBudowalneDoListy;
Event<Ref<Node>> Actions::DodajKlocekDoListySpamowania;
Event<> Actions::ObrcamKlocek;
Event<Ref<Klocek>> Actions::OnFirstUp;
Event<Ref<Klocek>> Actions::JestKolizja;
Event<> Actions::KlocekOsadzonyAction;
Event<int> Actions::IleKlockow;
Event<> Actions::PickUpKlikniety;
Event<ConsumbleInLevel*> Actions::ZebranyKlocek;
Event<std::vector<Vec2>, int> Actions::NaZamkniecieListaClosedShape;
Event<int> Actions::KtoraFala;
Event<> Actions::WrogUsuniety;
Event<Ref<Node>> Actions::AktywujArmie;
Event<> Actions::WlaczTutKwadrat;
Event<> Actions::TutorailKlocekZabudowany;
Event<> Actions::KoniecTutoriala;
Event<int> Actions::TCoinTextUpdate;
Event<int> Actions::TGemsTextUpdate;
Event<> Actions::ZebrMonetaUI;
Event<> Actions::ZebrGemsyUI;
Event<StoreItem*> Actions::UpdateParemetry;
Event<StoreItem*> Actions::AnimujUpdateParemetry;
Event<> Actions::OdswiezStoreItemInAllStore;
Event<StoreItem*> Actions::ConsumbleItemKupiony;
Event<StoreItem*> Actions::EfektNaDostanieConsunbleItem;
Event<> Actions::ZmianaJezyka;
Event<int> Actions::OnLevelChange;
Event<int> Actions::WbranyLewelWScroll;
Event<int> Actions::ZakonczonyLewelIZdobytyZamek;
Event<int> Actions::OdblkowanyLewel;
Event<int> Actions::WyspaZdobytaZgarnijNagrody;
Event<> Actions::DajReszteItemoowZWyspy;
Event<StoreItem*> Actions::UsunZWyspyTaIkonke;

}  // namespace oakhallow
