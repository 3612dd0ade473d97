#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/storage/Nrbf.h"

using namespace oakhallow;

/// The reader's warnings about numbers out of bounds go to a log beside the program, clear of the fuzzer's lines.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    openLogFile(std::string((*argv)[0]) + ".log");
    return 0;
}

/// Any bytes are either refused or give a record, and that record survives being saved and loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerData record;
    try {
        record = decodeSaveFile({reinterpret_cast<const char*>(data), size}).record;
    } catch (const NrbfError&) {
        return 0;
    }
    const std::string saved = encodeSaveFile(record);
    if (encodeSaveFile(decodeSaveFile(saved).record) != saved) std::abort();
    return 0;
}
