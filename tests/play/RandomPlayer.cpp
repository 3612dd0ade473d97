/*
 * Drives a running game with weighted random moves inside a GoogleTest test. play() loops: it
 * picks a move for the current state, carries it out, waits a little, restarts the session if it
 * has ended, then lets observe() hash the state and look for stuck boxes. Moves reach the game as
 * driver commands, finger calls on the session or raw input events. Faults come from refused
 * commands, failed checks and the log, and all meet in fail(), which prints the recent moves; the
 * loops then stop by asking GoogleTest whether the test has failed. The session belongs to the
 * caller, but restart() and launch() replace it, so no move may keep a reference into it.
 */
#include "play/RandomPlayer.h"

#include <filesystem>

#include <fmt/ranges.h>

#include "castle/Sterowanie.h"
#include "drive/Bot.h"
#include "drive/Campaign.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Reach.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

constexpr std::size_t movesRemembered = 25;
constexpr const char* saveName = "/Data_Oakhallow.XML";
constexpr const char* olderSaveName = "/older save";
constexpr float hour = 3600;
constexpr float day = 24 * hour;

// Falls back to Default while there is no manager, so that note() can ask at any time.
GameState gameState() { return GameMenager::instance ? GameMenager::instance->MyGameState() : GameState::Default; }

bool inLevel() {
    using enum GameState;
    const GameState state = gameState();
    return state == Game || state == Win_WaveCleard || state == KingIsKilld_FnishGame;
}

bool isSteering() { return Sterowanie::instance && Sterowanie::instance->isSteering(); }

/// The game is right to warn of these when a save holds them.
bool isAboutAStoredValue(const std::string& line) {
    // One matching fragment anywhere in the line is enough, so a new fragment must be specific or
    // it will hide other warnings.
    return std::ranges::any_of(
        std::array{"The stored ", "are less than none", "are more than can be held", "is out of bounds",
                   "would pass the most that can be held", "The ballroom receives the first",
                   "There is no skin \"Unknown", "Załącznik unknown", "which is still to come"},
        [&](const char* text) { return line.find(text) != std::string::npos; });
}

std::string isoText(DateTime time) {
    const CalendarTime at = calendarOf(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

}  // namespace

// logTap_ is declared last in the class, so it is built after the members that fail() uses and
// destroyed before them. Inverting the seed gives the pictures a different sequence that is still
// fixed by the seed.
RandomPlayer::RandomPlayer(std::optional<Session>& session, const DriveOptions& options)
    : session_(session),
      options_(options),
      random_(options.seed),
      pictureRandom_(~options.seed),
      logTap_([this](LogLevel level, const std::string& line) {
          if (level >= LogLevel::Warning && !isAboutAStoredValue(line)) fail(line);
      }) {
    // copy_file without options throws if the source is missing or the target exists, so by now
    // the data folder must hold a save and no older copy.
    launch();
    std::filesystem::copy_file(options_.dataDir + saveName, options_.dataDir + olderSaveName);
}

// The time is only checked between moves, so a long one, such as a bot stretch, runs past the end.
void RandomPlayer::play(float seconds) {
    const float end = Time::realNow() + seconds;
    while (Time::realNow() < end && !testing::Test::HasFailure()) {
        lastClock_ = Clock::utcNow();
        (this->*chooseMove().make)();
        // Most faults lie in the frames just after a change, so the next move often comes at once.
        session_->wait(oneOf({0.0, 0.0, 0.02, 0.1, 0.3, 0.6}));
        // Comes before observe(), which needs a live session to answer its commands.
        if (session_->ended()) restart();
        observe();
    }
}

void RandomPlayer::checkWayOn() {
    if (inLevel()) command("autoplay");
    if (!testing::Test::HasFailure()) headForLevel();
    if (testing::Test::HasFailure()) return;
    // The opening show lasts as long as there are blocks to show, and a save may hold thousands.
    if (!session_->waitUntil(1200, isSteering)) fail("the level deals no block");
}

void RandomPlayer::showLastScreen() {
    const std::string path = fmt::format("{}oakhallow-seed-{}.png", testing::TempDir(), options_.seed);
    session_->run("shot " + path);
    nlohmann::json state = session_->run("state");
    state.erase("record");
    fmt::print("The last screen is in {}\n{}\n{}\n", path, state.dump(), session_->run("ui").dump());
}

// Picks a move with a chance of its weight over the sum of the weights for the present state. A
// weight of 0 rules a move out: dropBlock() relies on this, as it uses the game manager without a
// null check.
const RandomPlayer::Move& RandomPlayer::chooseMove() {
    static constexpr Move moves[] = {
        {600, 50, &RandomPlayer::pressButton}, {80, 100, &RandomPlayer::tapAnywhere},
        {50, 150, &RandomPlayer::drag},        {25, 30, &RandomPlayer::useTwoFingers},
        {0, 300, &RandomPlayer::dropBlock},    {35, 20, &RandomPlayer::pressBack},
        {40, 50, &RandomPlayer::idle},         {15, 15, &RandomPlayer::leaveAndReturn},
        {10, 15, &RandomPlayer::resizeWindow}, {20, 5, &RandomPlayer::moveClock},
        {6, 2, &RandomPlayer::restart},        {0, 80, &RandomPlayer::letBotPlay},
        {8, 2, &RandomPlayer::headForLevel},   {20, 0, &RandomPlayer::makeDeveloperGesture},
    };
    const auto weight = inLevel() ? &Move::weightInLevel : &Move::weightInMenus;
    int total = 0;
    for (const Move& move : moves) total += move.*weight;
    // The upper bound is excluded, so some move always brings the draw below zero. In a level, a
    // draw of 120 becomes 70 after pressButton (50) and -30 after tapAnywhere (100), which is
    // taken.
    int draw = random_.range(0, total);
    return *std::ranges::find_if(moves, [&](const Move& move) { return (draw -= move.*weight) < 0; });
}

// Touches

void RandomPlayer::pressButton() {
    // The less a button has been pressed, the likelier it is. Those that undo progress stay rare.
    std::string best;
    float bestScore = 0;
    for (const ReachableButton& button : reachableButtons()) {
        const bool undoes = button.name == "quit" || button.name == "wipe-save";
        if (undoes && chance(0.8f)) continue;
        // Looks up with find, because operator[] would add buttons never pressed to the counts
        // that met() hands out.
        const auto presses = met_.find("button " + button.name);
        // A button not yet pressed keeps its whole random value, while one pressed twice has it
        // divided by sqrt(4) = 2 and so scores below 0.5.
        const float score = random_.value() / std::sqrt(presses == met_.end() ? 1.0f : 2.0f + presses->second);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(button.name, score);
    }
    // Nothing was chosen, either because no button is reachable or because each one was skipped.
    if (best.empty()) return tapAnywhere();
    ++met_["button " + best];
    command("press " + best);
    // Goes round command(), so that a refusal is not a fault.
    if (chance(0.15f)) session_->run("press " + best);  // An impatient second tap, if the button is still there.
}

// Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
// point.
Vec2 RandomPlayer::anyPoint() { return Vec2{random_.value(), random_.value()} * screenSize(); }

void RandomPlayer::tapAnywhere() {
    const Vec2 point = anyPoint();
    for (int taps = oneOf({1, 1, 2, 3}); taps > 0; --taps) command(fmt::format("tap {} {}", point.x, point.y));
}

void RandomPlayer::drag() {
    const Vec2 from = anyPoint();
    // Reaches a fifth of the screen past each edge: at a width of 1280, x runs from -256 to 1536.
    const Vec2 to = anyPoint() * 1.4f - screenSize() * 0.2f;  // A mouse can leave the window.
    const int frames = oneOf({1, 5, 20, 40});
    note(fmt::format("drag from {} {} to {} {} in {} frames", from.x, from.y, to.x, to.y, frames));
    session_->fingerDown(from);
    // The float factor comes first to avoid integer division. With 5 frames the finger goes 0.2,
    // 0.4 and so on up to 1.0 of the way, ending exactly on the target.
    for (int frame = 1; frame <= frames; ++frame) session_->fingerMove(from + (to - from) * (1.0f * frame / frames));
    // Now and then another move happens while the finger is still down. It may even be a restart,
    // in which case the finger is lifted in the new session.
    if (chance(0.1f)) (this->*chooseMove().make)();
    session_->fingerUp();
}

void RandomPlayer::useTwoFingers() {
    const std::vector<ReachableButton> buttons = reachableButtons();
    const auto somewhere = [&] {
        if (buttons.empty() || chance(0.3f)) return anyPoint();
        const ReachableButton& button = buttons[static_cast<std::size_t>(random_.range(0, countOf(buttons)))];
        note("a finger on " + button.name);
        return Vec2{button.x + button.width / 2, button.y + button.height / 2};
    };
    const Vec2 second = somewhere();
    Input::push({.kind = RawInput::Kind::FingerDown, .finger = 1, .position = second});
    session_->fingerDown(somewhere());
    note("lift two fingers");
    // An even chance decides whether the session's finger goes up before finger 1 or only after
    // it, so both orders are met.
    if (chance(0.5f)) session_->fingerUp();
    Input::push({.kind = RawInput::Kind::FingerUp, .finger = 1, .position = second});
    session_->fingerUp();
}

void RandomPlayer::dropBlock() {
    if (GameMenager::instance->PauzaWGrze) return pressButton();
    Vec2 finger = screenSize() * Vec2{0.5f, 0.3f};
    const Vec2 sideways{random_.range(-0.012f, 0.012f) * screenSize().x, 0};
    const Vec2 downwards{0, 0.02f * screenSize().y};
    note(fmt::format("drop a block, {} sideways", sideways.x));
    session_->fingerDown(finger);
    // Twenty frames aim and 35 drop. Aiming shifts the finger by at most 20 * 0.012 = 0.24 of the
    // width, and dropping takes it from 0.3 to 0.3 + 35 * 0.02 = 1.0 of the height.
    for (int frame = 0; frame < 55; ++frame) session_->fingerMove(finger += frame < 20 ? sideways : downwards);
    session_->fingerUp();
}

void RandomPlayer::pressBack() { command("back"); }

void RandomPlayer::idle() { command(fmt::format("wait {}", oneOf({1, 2, 5}))); }

void RandomPlayer::makeDeveloperGesture() {
    // In other menus the move does nothing, though it still counts as a turn in play().
    if (gameState() != GameState::Setings) return;
    for (int touch = 0; touch < 10; ++touch) command(fmt::format("tap {} 5", screenSize().x - 5));
}

// The device

void RandomPlayer::leaveAndReturn() {
    // Raw events do not pass through command(), so the move has to be noted by hand.
    note("leave the game");
    Input::push({.kind = RawInput::Kind::FocusLost});
    if (chance(0.5f)) Input::push({.kind = RawInput::Kind::Background});
    session_->wait(oneOf({0.0, 0.02, 1.0}));
    command("focus");
}

void RandomPlayer::resizeWindow() {
    // Stored in the options as well as applied below, so that the next launch() keeps the new
    // size.
    std::tie(options_.width, options_.height) =
        oneOf<std::pair<int, int>>({{1280, 720}, {1024, 768}, {540, 1200}, {640, 640}, {1260, 540}, {320, 240}});
    note(fmt::format("resize to {}x{}", options_.width, options_.height));
    setScreenSize(options_.width, options_.height);
}

void RandomPlayer::moveClock() {
    // One time in three the factor is -1 and the clock goes backwards.
    command(fmt::format("skip {:.0f}", oneOf({60.0f, hour, day, day, 8 * day, 3650 * day}) * oneOf({1, 1, -1})));
}

void RandomPlayer::restart() {
    // A killed game leaves the last save as it was, where one that quits writes another. Going back to an older save
    // is like changing to another device, which finds a newer copy in the cloud.
    const std::filesystem::path save = options_.dataDir + saveName;
    const std::filesystem::path older = options_.dataDir + olderSaveName;
    const bool killed = !session_->ended() && chance(0.4f);
    const bool goesBack = killed || (!options_.cloudDir.empty() && chance(0.7f));
    note(killed ? "kill and restart" : goesBack ? "restart on an older save" : "restart");
    // The order matters. The save is put aside while the session still lives, since ending the
    // session may write a new one; after the reset the copy is put back over it, and only then
    // does launch() read the folder.
    if (killed) copy_file(save, older, std::filesystem::copy_options::overwrite_existing);
    session_.reset();
    if (goesBack) copy_file(older, save, std::filesystem::copy_options::overwrite_existing);
    // The new session takes up the clock from before the last move, so time skipped in earlier
    // moves is kept.
    options_.clock = isoText(lastClock_);
    launch();
}

void RandomPlayer::launch() {
    session_.emplace(options_);
    ++met_["launch"];
}

// Getting somewhere

void RandomPlayer::letBotPlay() {
    const float seconds = oneOf({5.0f, 15.0f, 60.0f, 120.0f});
    note(fmt::format("the bot plays for {} s", seconds));
    // The bot builds in one go. It fights in short turns, so that a level's last moments are left to chance.
    const float end = Time::realNow() + seconds;
    do {
        // Asked again each turn: a 60 s stretch may build for up to 40 s, then goes on in turns of
        // 1 s once the wave can be started. The last turn may overrun the end.
        const bool building = gameState() == GameState::Game && !GameMenager::instance->MoznaZaczacSpamowacFale;
        playAWhile(*session_, building ? std::min(seconds, 40.0f) : 1);
    } while (gameState() == GameState::Game && Time::realNow() < end);
}

void RandomPlayer::headForLevel() {
    note("return to the map");
    // Only its own button closes the developer page.
    const bool reached = returnToMap(*session_) || (session_->press("developer") && returnToMap(*session_));
    if (!reached) return fail("no way back to the map");
    if (Time::scale() != 1) fail("the map does not run at normal speed");
    command("press start");
    if (!inLevel()) fail("the start button starts no level");
}

// Keeping track

void RandomPlayer::observe() {
    nlohmann::json state = session_->run("state");
    if (state.at("ok") != true) return fail(state.dump());
    // std::hash is only sure to agree within one run of the program, so trails should be compared
    // there and not stored.
    trail_.push_back(std::hash<std::string>{}(state.dump() + session_->run("ui").dump()));
    ++met_["state " + state.at("state").get<std::string>()];
    if (const Ref<GameMenager> game = GameMenager::instance) {
        for (const Ref<Node>& window : {game->ZespOkno, game->StronaZeSkrzynia}) {
            if (window) ++met_["window " + window->name];
        }
    }
    if (pictureRandom_.value() < pictureChance) Renderer::screenshot();
    watchLooseBoxes();
}

void RandomPlayer::watchLooseBoxes() {
    constexpr float longestFall = 20;  // Game seconds; a group tumbles from the top of the site in about one.
    // Emptied references must go first, as the last loop calls node() on each box left.
    std::erase_if(looseSince_, [](const auto& seen) { return !seen.first; });
    const Ref<GameMenager> game = GameMenager::instance;
    if (!game || !game->Smietnik) return;
    for (const Ref<Node>& group : game->Smietnik->children()) {
        if (!group->name.starts_with("Grupa ")) continue;
        for (const Ref<Node>& child : group->children()) {
            const Ref<Box> box = child->get<Box>();
            // A box already listed keeps its first time; otherwise its age would begin anew at
            // every look.
            if (box && std::ranges::find(looseSince_, box, &std::pair<Ref<Box>, float>::first) == looseSince_.end())
                looseSince_.emplace_back(box, Time::now());
        }
    }
    for (const auto& [box, since] : looseSince_) {
        if (Time::now() - since < longestFall) continue;
        const Vec2 at = box->node().position();
        fail(fmt::format("a loose box has stayed at ({:.2f}, {:.2f}) for {:.0f} s", at.x, at.y, Time::now() - since));
        // Clearing starts the timing afresh, so one stuck box is not reported after every move.
        // The loop must be left at once, since box and since refer into the emptied list.
        looseSince_.clear();
        return;
    }
}

void RandomPlayer::command(const std::string& line) {
    if (session_->ended()) return;
    // Noted before it runs, so that a warning logged during the command already finds it among the
    // last moves.
    note(line);
    const nlohmann::json answer = session_->run(line);
    if (answer.at("ok") != true) fail(answer.at("error"));
}

void RandomPlayer::note(const std::string& move) {
    lastMoves_.push_back(fmt::format("{:.2f} s, {}: {}", Time::realNow(), toString(gameState()), move));
    if (lastMoves_.size() > movesRemembered) lastMoves_.pop_front();
}

// ADD_FAILURE does not leave the function, so callers must return by themselves. Clearing the list
// means that a further fault shows only the moves made since this one.
void RandomPlayer::fail(const std::string& fault) {
    ADD_FAILURE() << fmt::format("{}\nwith seed {}, after\n  {}", fault, options_.seed, fmt::join(lastMoves_, "\n  "));
    lastMoves_.clear();
}

}  // namespace oakhallow
