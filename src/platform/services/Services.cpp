#include "platform/services/Services.h"

#include <stdexcept>

#include "platform/services/Http.h"
#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

Services* running = nullptr;

}  // namespace

Services::Services(Setup setup)
    : setup(std::move(setup)),
      testStore(dataPath("test-store.txt"), mainThread),
      games_(this->setup.cloudFolder, this->setup.answers.online, worker_, mainThread) {
    answerAs(this->setup.answers);
    running = this;
}

Services::~Services() {
    // worker_ is declared first and so destroyed last, which would let its jobs run on after the
    // members they use are gone.
    worker_.waitUntilIdle();  // Its jobs use the other members.
    // The flag is global and would otherwise outlive this run.
    setInternetReachable(true);
    running = nullptr;
}

void Services::answerAs(const StandInAnswers& answers) {
    using Consent = StandInAnswers::Consent;
    using Store = StandInAnswers::Store;
    using Videos = StandInAnswers::Videos;
    // Refused needs no line of its own: it leaves required true, given false and both errors
    // empty.
    localConsent.script = {
        .updateError =
            answers.consent == Consent::UpdateFails ? std::optional<std::string>("no network") : std::nullopt,
        .formError =
            answers.consent == Consent::FormFails ? std::optional<std::string>("form unavailable") : std::nullopt,
        .required = answers.consent != Consent::NotRequired,
        .given = answers.consent == Consent::Given};
    localVideos.script = {
        .showError = answers.videos == Videos::NoFill ? std::optional<std::string>("no fill") : std::nullopt,
        .rewardReports = answers.videos == Videos::Unfinished ? 0 : 1};
    testStore.script = {
        .reachable = answers.store != Store::Unavailable,
        .failure = answers.store == Store::Declined ? std::optional<std::string>("PaymentDeclined") : std::nullopt,
        .pending = answers.store == Store::Pending};
    setInternetReachable(answers.online);
}

void Services::deliverAnswers() {
    do {
        // Repeated before each answer, because an answer may start another job: if a read's answer
        // commits, the commit's answer is delivered in this same call.
        if (setup.lockstep) worker_.waitUntilIdle();
    } while (mainThread.runOne());
}

Services& services() {
    if (!running) throw std::logic_error("the outside services have not been started");
    return *running;
}

}  // namespace oakhallow
