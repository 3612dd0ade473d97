/*
 * Plays the game's clock check against an HTTP server on loopback, whose routes stand for two JSON
 * time sources and a plain site that is asked for its Date header. Each test chooses what the
 * routes answer, asks through ServerTimeChecker, and then compares the time handed back, the
 * requests in the order they arrived and the log lines. Handlers run on the server's threads, so
 * the request list and the movable server time share one mutex. The last two tests keep the menu
 * running, to see how the wait for the daily reward copes with a server time that jumps ahead and
 * back.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "services/ServerTimeChecker.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;

/// A server on loopback whose three kinds of source each answer as the test says.
class WebTime : public Play {
protected:
    using Answer = std::function<void(httplib::Response&)>;

    static Answer body(const std::string& text) {
        return [text](httplib::Response& response) { response.set_content(text, "application/json"); };
    }
    static void broken(httplib::Response& response) { response.status = 503; }

    /// Without the sandbox the menu, and so the daily rewards, ask as well.
    void serve(const Answer& first, const Answer& second, const Answer& site, bool sandbox = true) {
        route("/api/timezone/Europe/Warsaw", "first", first);
        route("/api/Time/current/zone", "second", second);
        route("/", "site", site);
        // The system picks the port, so the origin is known only once the server is bound, and has
        // to be in the options before launch() builds the session from them.
        options.timeOrigin = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        // The offset belongs to Clock and not to the session, so it is put back to its default
        // before the game starts.
        Clock::setUtcOffset({});
        options.sandbox = sandbox;  // No menu, so nobody else asks for the time.
        launch();
    }
    void TearDown() override {
        // The game goes first, so that it asks for nothing while the server stops. Only stop()
        // makes the listening thread return, so joining before it would wait for ever. Joining
        // also needs a started thread, so each test has to call serve() or serveClock().
        quit();
        server_.stop();
        thread_.join();
    }

    /// To the minute.
    std::string ask(bool force = false) {
        std::string answer;
        // The callback writes to a local, and runs while waitUntil() below advances frames. If no
        // answer comes, that check fails and the result is an empty string.
        ServerTimeChecker::instance->AktualnyCzasZSerwera([&](DateTime time) { answer = formatDateTime(time); }, force);
        EXPECT_TRUE(waitUntil(60, [&] { return !answer.empty(); }));
        // The first 16 characters of "07/01/2030 12:30:05" are "07/01/2030 12:30", so seconds that
        // pass while waiting do not matter.
        return answer.substr(0, 16);
    }
    /// The first source tells a time that the test moves, for the menu, whose daily rewards ask for it too.
    void serveClock(const std::string& time) {
        // Set before serve(), since the menu may ask as soon as the game is launched.
        setServerTime(time);
        // The body is put together anew for each request, so a later setServerTime() shows in the
        // next answer.
        serve([this](httplib::Response& response) { body(R"({"datetime":")" + serverTime() + R"("})")(response); },
              broken, broken, false);
    }
    void setServerTime(const std::string& time) {
        const std::scoped_lock lock(mutex_);
        serverTime_ = time;
    }
    std::string serverTime() {
        const std::scoped_lock lock(mutex_);
        return serverTime_;
    }
    bool calendarOpens() {
        // A false result costs the full five seconds of game time, since only the end of the wait
        // proves that nothing opened.
        return waitUntil(5, [] { return GameMenager::instance->MyGameStateT == GameState::DailyRwards; });
    }
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(mutex_);
        // Takes the list and leaves it empty, so the next call returns only what has arrived
        // since.
        return std::exchange(requests_, {});
    }

private:
    void route(const std::string& path, const std::string& source, const Answer& answer) {
        // The handler outlives this call, so it keeps its own copies of the source's name and the
        // answer.
        server_.Get(path, [=, this](const httplib::Request& request, httplib::Response& response) {
            const bool isSite = source == "site";
            // The library passes HEAD requests to the handlers registered with Get() as well, so
            // the method is checked here.
            EXPECT_EQ(request.method, isSite ? "HEAD" : "GET");
            EXPECT_EQ(request.get_header_value("User-Agent"), isSite ? "" : "QuenwickServerTimeChecker/1.0");
            {
                // The lock ends before answer() runs: the answer of serveClock() takes the same
                // mutex, which a thread cannot lock twice, and another answer sleeps for seconds.
                const std::scoped_lock lock(mutex_);
                requests_.push_back(source);
            }
            answer(response);
        });
    }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::string serverTime_;
};

TEST_F(WebTime, TheFirstSourceIsAskedOnceInFiveMinutes) {
    serve(body(R"({"datetime":"2030-07-01T14:30:00.123456+02:00"})"), broken, broken);
    EXPECT_EQ(ask(), "07/01/2030 12:30");
    // Four minutes are within the five, so the time is reckoned on from the first answer: 12:30
    // becomes 12:34 without another request.
    run("skip 240");
    EXPECT_EQ(ask(), "07/01/2030 12:34");
    EXPECT_THAT(takeRequests(), ElementsAre("first"));
    // After a day the source is asked again, and its unchanged answer brings the time back to
    // 12:30.
    run("skip 86400");
    EXPECT_EQ(ask(), "07/01/2030 12:30") << "moving the device's clock gains nothing";
    // Forced, it asks although the last answer is fresh; this is the second of the two requests
    // below.
    ask(true);
    EXPECT_THAT(takeRequests(), ElementsAre("first", "first"));
}

TEST_F(WebTime, RubbishFallsBackToTheSecondSourceWhichIsReadInItsZone) {
    // The second source gives no offset, so 14:30 has to be read as Warsaw's summer time, two
    // hours ahead of UTC, to come out as 12:30.
    serve(body("<html>"), body(R"({"dateTime":"2030-07-01T14:30:00.5"})"), broken);
    EXPECT_EQ(ask(), "07/01/2030 12:30");
    EXPECT_THAT(takeRequests(), ElementsAre("first", "first", "first", "second"));
    EXPECT_EQ(timesLogged("Parse error ["), 3);
}

TEST_F(WebTime, AHangingAndAnEndlessSourceFallBackToADateHeader) {
    // Four seconds of silence outlast the timeout of one second set below, and the second source
    // sends a megabyte of blanks.
    serve([](httplib::Response&) { std::this_thread::sleep_for(std::chrono::seconds{4}); },
          body(std::string(1 << 20, ' ')),
          [](httplib::Response& response) { response.set_header("Date", "Mon, 01 Jul 2030 12:30:00 GMT"); });
    // The checker's instance is there only once serve() has launched the game. With no retries
    // each source is tried once.
    ServerTimeChecker::instance->maxRetries = 0;
    ServerTimeChecker::instance->timeoutSeconds = 1;
    EXPECT_EQ(ask(), "07/01/2030 12:30");
    EXPECT_THAT(takeRequests(), ElementsAre("first", "second", "site"));
    EXPECT_EQ(timesLogged("ConnectionError") + timesLogged("DataProcessingError"), 2);
}

TEST_F(WebTime, WithoutAnyAnswerEveryCallerGetsTheDevicesTimeEvenOneThatAsksAgain) {
    serve(broken, body(R"({"dateTime":7})"), broken);
    int answers = 0;
    // The first caller asks again from within its own callback, so the list of waiting callers
    // changes while it is being answered.
    ServerTimeChecker::instance->AktualnyCzasZSerwera(
        [&](DateTime) { ServerTimeChecker::instance->AktualnyCzasZSerwera([&](DateTime) { ++answers; }); });
    EXPECT_EQ(ask(), "03/05/2026 10:00");
    // ask() joins the round already under way: two callers, but only one round of 3 + 3 + 2
    // requests.
    EXPECT_THAT(takeRequests(), ElementsAre("first", "first", "first", "second", "second", "second", "site", "site"));
    wait(20);
    // The inner callback has run exactly once, neither lost nor repeated in the 20 seconds.
    EXPECT_EQ(answers, 1);
}

TEST_F(WebTime, AnAnswerThatCannotBeNowIsToldOfAndCountsAsNone) {
    // What the first source says, or else what the sites' Date header says ("-" for none at all).
    struct Case {
        // An empty string makes that source answer 503, so in each case just one of the two
        // speaks.
        std::string first, site;
        std::string named;  ///< As the log line names the answer.
    };
    const Case cases[] = {
        {R"({"datetime":"soon"})", "", R"("soon")"},
        {R"({"datetime":"0001-01-01T00:00:00Z"})", "", R"("0001-01-01T00:00:00Z")"},
        {R"({"datetime":"1970-01-01T00:00:00+00:00"})", "", R"("1970-01-01T00:00:00+00:00")"},
        {R"({"time":"2030-07-01T12:30:00Z"})", "", R"("{"time":"2030-07-01T12:30:00Z"}")"},
        {"", "Mon, 01 Jan 0001 00:00:00 GMT", R"("Mon, 01 Jan 0001 00:00:00 GMT")"},
        {"", "Mon, 01 Jul 0030 12:30:00 GMT", R"("Mon, 01 Jul 0030 12:30:00 GMT")"},
        {"", "Mon, 01 Jul 30 12:30:00 GMT", R"("Mon, 01 Jul 30 12:30:00 GMT")"},
        {"", "Thu, 01 Jan 1970 00:00:00 GMT", R"("Thu, 01 Jan 1970 00:00:00 GMT")"},
        {"", "yesterday", R"("yesterday")"},
        {"", "-", R"("")"},
    };
    // Guards `current`, which the test changes while the server's threads read it through now().
    std::mutex mutex;
    Case current;
    const auto now = [&] {
        const std::scoped_lock lock(mutex);
        return current;
    };
    serve(
        [&](httplib::Response& response) {
            const std::string first = now().first;
            first.empty() ? broken(response) : body(first)(response);
        },
        broken,
        [&](httplib::Response& response) {
            const std::string site = now().site;
            if (site.empty()) return broken(response);
            if (site != "-") response.set_header("Date", site);
        });
    const auto answerTo = [&](const Case& answer) {
        {
            // Released before ask(), because the handlers need this lock to answer.
            const std::scoped_lock lock(mutex);
            current = answer;
        }
        takeRequests();
        forgetLoggedLines();
        // Forced, or a recent answer would be used again without asking. Ten characters keep only
        // the date.
        return ask(true).substr(0, 10);
    };

    // Without a time from before, the device's own is given, after asking every source as when none answers.
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.named);
        EXPECT_EQ(answerTo(answer), "03/05/2026");
        const int answers = answer.first.empty() ? 2 : 3;  // Both sites are asked; the first source is tried thrice.
        EXPECT_EQ(timesLogged("The answer " + answer.named + " of http"), answers);
        EXPECT_EQ(timesLogged("is ignored"), answers);
        // Three tries for each JSON source and one for each of the two sites: 3 + 3 + 2.
        EXPECT_EQ(countOf(takeRequests()), 8);
    }

    // After a true time, one that cannot be now leaves the offset as it was.
    EXPECT_EQ(answerTo({R"({"datetime":"2030-07-01T14:30:00+02:00"})", "", ""}), "07/01/2030");
    EXPECT_EQ(answerTo(cases[0]), "07/01/2030");
    EXPECT_EQ(answerTo(cases[4]), "07/01/2030");
    // answerTo() forgets the earlier lines, so these two are the sites' answers to cases[4] alone.
    EXPECT_EQ(timesLogged("is ignored"), 2);
}

TEST_F(WebTime, OfflineNoRequestGetsOut) {
    options.standIns.online = false;
    serve(body(R"({"datetime":"2030-07-01T14:30:00Z"})"), broken, broken);
    EXPECT_EQ(ask(), "03/05/2026 10:00");
    EXPECT_THAT(takeRequests(), ElementsAre());
    // Each of the eight tries, 3 + 3 + 2, is turned down before it reaches the server.
    EXPECT_EQ(timesLogged("the internet cannot be reached"), 8);
}

TEST_F(WebTime, AServerYearsAheadHoldsTheNextDailyRewardBackNoLongerThanItsWait) {
    serveClock("2031-03-05T10:00:00Z");
    EXPECT_FALSE(calendarOpens());
    // The first check has stored the server's time, five years ahead of the device's.
    EXPECT_EQ(formatDateTime(DataCr::instance->LoadDataTime("lastLoginDate")).substr(0, 16), "03/05/2031 10:00");

    // Twenty hours from 10:00 on the 5th end at 06:00 on the 6th, so the last two times lie a
    // minute to either side. The launches share one save, so their order matters.
    for (const auto& [time, opens] :
         {std::pair{"2026-03-05T10:00:00Z", false}, {"2026-03-06T05:59:00Z", false}, {"2026-03-06T06:01:00Z", true}}) {
        setServerTime(time);
        launch();
        EXPECT_EQ(calendarOpens(), opens) << time;
    }
}

TEST_F(WebTime, AClaimMadeWhileTheServerRanAheadCountsItsWaitFromWhenItReallyHappened) {
    serveClock("2031-03-05T10:00:00Z");
    const auto at = [&](const std::string& time) {
        // Server and device are set to the same moment; the device's clock takes effect at the
        // next launch.
        setServerTime(time + "Z");
        options.clock = time;
    };
    const auto lastClaim = [] { return playerData().DateTimeDict.valueOr("lastLoginDate").substr(0, 16); };

    // A claim two days old makes the reward due even by the device's clock.
    launch([](PlayerData& record) { record.DateTimeDict["lastLoginDate"] = "03/03/2026 10:00:00"; });
    ASSERT_TRUE(calendarOpens());
    press("claim");
    wait(5);
    EXPECT_EQ(lastClaim(), "03/05/2031 10:00");

    // Back on the true time, the next day comes 20 hours after the claim, however often the player looks before.
    for (const auto& [time, opens] :
         {std::pair{"2026-03-05T12:00:00", false}, {"2026-03-06T05:58:00", false}, {"2026-03-06T06:02:00", true}}) {
        at(time);
        launch();
        EXPECT_EQ(calendarOpens(), opens) << time;
        // The claim now bears the device's time of when it was made, 10:00, and not 12:00, when
        // the error was first seen. Its wait ends at 06:00 on the 6th.
        EXPECT_EQ(lastClaim(), "03/05/2026 10:00");
    }

    // Without the device's time of the claim, as in an older save, or with one that is still to come as well, the
    // wait counts from the first check that sees the claim ahead.
    for (const char* device : {"", "03/05/2031 10:00:00"}) {
        at("2026-03-08T10:00:00");
        launch([device](PlayerData& record) {
            record.DateTimeDict["lastLoginDate"] = "03/05/2031 10:00:00";
            // The save still holds the device's time from the claim above, which would otherwise
            // decide the result.
            record.DateTimeDict.erase("lastLoginDeviceDate");
            if (*device) record.DateTimeDict["lastLoginDeviceDate"] = device;
        });
        EXPECT_FALSE(calendarOpens()) << device;
        EXPECT_EQ(lastClaim(), "03/08/2026 10:00");
    }
}

}  // namespace
}  // namespace oakhallow
