#pragma once

#include <cstdint>
#include <functional>

namespace oakhallow {

class Component;
struct PlayerData;

/// A receipt for something the player has already won or paid for, and that only waits for an animation.
///
///     // When the price is taken, in the same frame, so that one write holds both:
///     Payout prize = Payouts::oweSaved(
///         *this, [item](PlayerData& record) { MyFunction::enterConsumable(record, *item); },
///         [item] { Actions::ConsumbleItemKupiony.raise(item); });
///     co_await seconds(flightTime);
///     prize.pay();  // At the normal moment.
///
/// What is owed is credited exactly once: by `pay`, or, if that comes first, when its owner's node is switched off or
/// destroyed, or by `Payouts::settleAll`. A receipt is a plain handle: copy it, drop it or pay it twice without harm.
class Payout {
public:
    Payout() = default;

    /// Credits all that is still owed, without saving. False if nothing was.
    bool pay() const;
    /// Credits up to `count` pieces, without saving, and returns how many were still owed.
    int pay(int count) const;
    /// Writes off up to `count` pieces that someone else now takes on, such as a flying coin, and returns how many.
    int handOver(int count) const;
    /// Pieces not yet credited.
    int owed() const;

private:
    friend class Payouts;
    explicit Payout(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// The book of everything owed to the player.
///
/// A credit may run after its owner is gone, so it captures values and data assets, never `this`. It only changes the
/// record; the show belongs after `pay`. Whenever the book itself has to credit something, it saves afterwards.
///
/// What the player owns is owed with an `Entry`: the save file then holds it from the frame it is owed in, whatever
/// ends the game before it is paid. The entry writes the pieces into the record that it is given, and nothing else:
/// into each copy that goes to the file while they are owed, and into the live record when they are paid, just
/// before `show` brings the rest of the game (counters, items, events) up to date.
class Payouts {
public:
    using Entry = std::function<void(PlayerData& record, int count)>;

    /// Owes `count` pieces that the save file holds at once, in the same write as whatever they were paid with.
    static Payout oweSaved(Component& owner, int count, Entry entry, std::function<void(int)> show = {});
    static Payout oweSaved(Component& owner, std::function<void(PlayerData&)> entry, std::function<void()> show = {});
    /// Writes into `record` all that the book owes with an entry; for the copy that goes to the file.
    static void enterOwed(PlayerData& record);

    /// Owes one thing. An owner that is already switched off is settled at once.
    static Payout owe(Component& owner, std::function<void()> credit);
    /// Owes `count` pieces; `credit` is told how many to give each time.
    static Payout owe(Component& owner, int count, std::function<void(int)> credit);
    /// Owes coins or gems. Crediting them also updates the counter.
    static Payout oweCoins(Component& owner, int count);
    static Payout oweGems(Component& owner, int count);
    /// How many more coins the player can be given before `mostHeld`, counting those owed through `oweCoins`.
    static int roomForCoins();

    /// Credits everything, oldest first, and writes the file at once. Runs on quit, on going to the background and
    /// before a reload.
    static void settleAll();
    /// Credits everything, oldest first, into a live record that is about to be given up, and writes nothing.
    static void settleUnsaved();

private:
    static Payout oweEntered(Component& owner, int count, Entry entry, std::function<void(int)> show, bool coins);
    static Payout owe(Component& owner, int count, std::function<void(int)> credit, Entry entry, bool coins = false);
};

}  // namespace oakhallow
