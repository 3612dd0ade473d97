#include <cstdint>
#include <cstdlib>

#include "data/SaveFile.h"
#include "platform/storage/Nrbf.h"

using namespace oakhallow;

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
