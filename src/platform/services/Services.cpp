#include "platform/services/Services.h"

#include <stdexcept>

#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

Services* running = nullptr;

}  // namespace

Services::Services(Setup setup)
    : setup(std::move(setup)),
      testStore(dataPath("test-store.txt"), mainThread),
      games_(this->setup.cloudFolder, worker_, mainThread) {
    running = this;
}

Services::~Services() {
    worker_.waitUntilIdle();  // Its jobs use the other members.
    running = nullptr;
}

void Services::deliverAnswers() {
    do {
        if (setup.lockstep) worker_.waitUntilIdle();
    } while (mainThread.runOne());
}

Services& services() {
    if (!running) throw std::logic_error("the outside services have not been started");
    return *running;
}

}  // namespace oakhallow
