/*
 * Checks that files are replaced whole or not at all, that reads are bounded, and that the reader
 * of NRBF streams skips what it can and refuses what it must not accept. The write test lets one
 * file call after another fail until a write gets through without any failure. The stream tests
 * put their input together byte by byte from number, header, objectArray and end.
 */
#include "platform/storage/Nrbf.h"
#include "support/FailingFiles.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using namespace std::string_literals;

constexpr std::size_t anyLength = 1 << 20;

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    const std::string path = scratchFolder() + "/new folder/file";
    const std::string before(9000, 'a');
    const std::string after(9500, 'b');
    std::vector<std::string> refusals;
    for (int step = 0;; ++step) {
        ASSERT_TRUE(writeFileAtomically(path, before));
        bool written = false;
        {
            FailingFiles files;
            files.failingCall = step;
            written = writeFileAtomically(path, after);
            // No call failed, so the step is past the last one and every call has had its turn.
            if (files.lastFailed.empty()) break;
            if (!written) refusals.push_back(files.lastFailed);
        }
        // A failed call may still leave the write successful, and then the new content has to be
        // there. In either case the file is one of the two in full. The block above ends first, so
        // this reads without the failures.
        EXPECT_TRUE(readFile(path, anyLength) == (written ? after : before)) << "step " << step;
        EXPECT_FALSE(fileExists(path + ".tmp"));
    }
    EXPECT_THAT(refusals,
                testing::ElementsAre("folders", "create", "write", "write", "write", "sync", "close", "rename"));
    EXPECT_EQ(timesLogged("Cannot write"), countOf(refusals));
}

TEST(Files, ReadingIsBoundedAndOnlyAMissingFileIsSilent) {
    const std::string folder = scratchFolder();
    // The escape takes three octal digits, so these are four bytes: 1, 2, a zero and 3. The suffix
    // keeps what follows the zero.
    ASSERT_TRUE(writeFileAtomically(folder + "/file", "12\0003"s));
    EXPECT_EQ(readFile(folder + "/file", 4), "12\0003"s);
    EXPECT_FALSE(readFile(folder + "/missing", anyLength));
    EXPECT_EQ(timesLogged("Cannot read"), 0);

    // A file one byte over the limit is refused, not cut off.
    EXPECT_FALSE(readFile(folder + "/file", 3));
    EXPECT_FALSE(readFile(folder, anyLength));
    EXPECT_FALSE(readFile("/dev/zero", anyLength));
    EXPECT_EQ(timesLogged("Cannot read"), 3);
}

// Four bytes in the machine's own order, which has to be little-endian to match the format.
std::string number(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
const std::string header = "\x00"s + number(1) + number(-1) + number(1) + number(0);
const std::string end = "\x0b";

std::string objectArray(int id, int length) { return "\x10" + number(id) + number(length); }

TEST(Nrbf, MembersOfTypesThatWeDoNotUseAreSteppedOver) {
    // Each name follows its length. The literals are split because a hex escape would swallow a
    // following letter such as the c of "char".
    const std::string names =
        "\x04"
        "long"
        "\x04"
        "char"
        "\x04"
        "ints"
        "\x04"
        "last";
    const std::string types = "\x00\x00\x07\x00"s + "\x09\x03\x08\x08";
    // The letter ż takes two bytes in UTF-8, so a reader that steps over one byte for a char would
    // lose its place and not find 42.
    const std::string values =
        "8 bytes!"
        "ż" +
        ("\x0f" + number(2) + number(1) + "\x08" + number(5)) + number(42);
    const NrbfGraph graph = readNrbf(header + "\x04" + number(1) +
                                     "\x01"
                                     "C" +
                                     number(4) + names + types + values + end);
    EXPECT_EQ(std::get<int>(graph.get<NrbfInstance>(graph.root).member("last")), 42);
}

TEST(Nrbf, HostileStreamsAreRefused) {
    std::string nested, nullRuns;
    for (int id = 1; id < 100'000; ++id) nested += objectArray(id, 1);
    // About 70,000 bytes that ask for 4999 x 400,000 values, nearly two billion.
    for (int id = 1; id < 5000; ++id) nullRuns += objectArray(id, 400'000) + "\x0e" + number(400'000);

    const std::pair<std::string, const char*> cases[] = {
        {nested, "nested too deeply"},
        {nullRuns, "too many values"},
        {objectArray(1, 0x7fffffff), "count is out of range"},
        {objectArray(1, -1), "count is out of range"},
        {objectArray(1, 2) + "\x0d\x03", "does not fit"},
        {objectArray(1, 0) + objectArray(1, 0), "used twice"},
        {"\x06" + number(1) + "\xff\xff\xff\xff\x07", "length is out of range"},
        {"\x07" + number(1) + "\x02" + number(2) + number(65536) + number(65536), "too long"},
        {"\x01" + number(1) + number(7), "not been described"},
        {"\x15" + number(1), "unknown or out of place"},
    };
    for (const auto& [body, complaint] : cases) {
        const std::string bytes = header + body + end;
        // Matches the complaint too, so that a stream refused for some other reason doesn't pass.
        EXPECT_THAT([&] { readNrbf(bytes); }, testing::ThrowsMessage<NrbfError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace oakhallow
