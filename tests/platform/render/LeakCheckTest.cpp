#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "support/Testing.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace oakhallow {
namespace {

constexpr std::uintptr_t pageSize = 4096;
/// A block of thread-locals that starts here is where the runtime once guessed that a header of the C library's lay.
constexpr std::uintptr_t misleadingOffset = 16;

std::uintptr_t offsetInPage(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % pageSize; }

/// Allocates blocks of the size of the library's thread-locals until the next one would start at the misleading
/// offset, and keeps them so that none of them is handed out again.
std::vector<std::unique_ptr<void*>> steerTheNextBlock() {
    std::vector<std::unique_ptr<void*>> blocks;
    blocks.reserve(pageSize);
    while (blocks.size() < pageSize) {
        blocks.push_back(std::make_unique<void*>());
        if (blocks.size() < 2) continue;
        const auto last = reinterpret_cast<std::uintptr_t>(blocks.back().get());
        const std::uintptr_t step = last - reinterpret_cast<std::uintptr_t>(blocks[blocks.size() - 2].get());
        if ((last + step) % pageSize == misleadingOffset) break;
    }
    return blocks;
}

TEST(LeakCheck, FindsWhatNothingHoldsAndSeesWhatALibraryLoadedLaterHoldsInThreadLocals) {
    // Allocated by a thread that has ended, so that no stack or register holds it, and kept only disguised.
    constexpr std::uintptr_t disguise = 0x5a5a5a5a;
    std::uintptr_t disguised = 0;
    std::thread([&] { disguised = reinterpret_cast<std::uintptr_t>(new int(7)) ^ disguise; }).join();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 1) << "the leak check is off";
    delete reinterpret_cast<int*>(disguised ^ disguise);

    void* library = dlopen(THREAD_LOCAL_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    const auto slotOf = reinterpret_cast<void** (*)()>(dlsym(library, "threadSlot"));
    ASSERT_TRUE(slotOf);
    bool misleading = false;
    int leaks = -1;
    for (int attempt = 0; attempt < 20 && !misleading; ++attempt) {
        std::thread([&] {
            const auto blocks = steerTheNextBlock();
            void** slot = slotOf();
            misleading = offsetInPage(slot) == misleadingOffset;
            if (!misleading) return;
            *slot = new int(7);  // Held by the thread-local alone.
            leaks = __lsan_do_recoverable_leak_check();
            delete static_cast<int*>(*slot);
        }).join();
    }
    ASSERT_TRUE(misleading) << "no block of thread-locals started at the misleading offset";
    EXPECT_EQ(leaks, 0) << "what a thread-local holds was taken for a leak";
}

}  // namespace
}  // namespace oakhallow
#endif
