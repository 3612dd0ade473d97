/*
 * Turns a byte stream into a graph in one forward pass. A loop over top-level records stops at the
 * End record, and each object goes into the graph's map under its own id. Reading is recursive: an
 * object's body reads its values, and a value that is itself an object is stored first and leaves
 * only a reference in its holder. Class layouts are kept by the id of the object that brought
 * them, so later objects can share them. All bytes are taken from one shrinking view, and one
 * budget of values serves the whole graph.
 */
#include <bit>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecord.h"

namespace oakhallow {
namespace {

using Kind = NrbfType::Kind;
using Primitive = NrbfType::Primitive;

// Top-level objects are at depth 0, so 32 levels may lie below one. This bounds the recursion and
// with it the stack.
constexpr int maxDepth = 32;
constexpr int maxMembers = 256;
constexpr int maxRank = 32;
/// Members and elements in the whole graph. The input's length does not bound them: a run of nulls costs five bytes.
constexpr int maxValues = 500'000;

// Good for one call of read(), which uses up the view and moves the graph out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    NrbfGraph read() {
        readHeader();
        for (NrbfRecord record = nextRecord(); record != NrbfRecord::End; record = nextRecord()) readObject(record, 0);
        return std::move(graph_);
    }

private:
    std::string_view take(std::size_t size) {
        if (size > rest_.size()) throw NrbfError("the data ends too early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::int32_t readInt() {
        std::uint32_t bits = 0;
        // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{readByte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    int readCount(int limit) {
        const int count = readInt();
        if (count < 0 || count > limit) throw NrbfError("a count is out of range");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string readText() {
        std::uint64_t length = 0;
        // A set high bit means that another byte follows, and five bytes are the most: AC 02 gives
        // 0x2C + (2 << 7) = 300. The length is compared with what remains before the string is
        // made, so a huge length allocates nothing.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t part = readByte();
            length |= std::uint64_t{part & 0x7fu} << shift;
            if (part < 0x80 && length <= rest_.size()) return std::string(take(static_cast<std::size_t>(length)));
            if (part < 0x80) break;
        }
        throw NrbfError("a text's length is out of range");
    }

    void readHeader() {
        if (NrbfRecord{readByte()} != NrbfRecord::Header) throw NrbfError("the header is missing");
        graph_.root = {readInt()};
        readInt();  // The id of the message headers, which only remote calls have.
        const int major = readInt();
        const int minor = readInt();
        if (major != 1 || minor != 0) throw NrbfError("the format's version is unknown");
    }

    /// A library record may stand before any other.
    NrbfRecord nextRecord() {
        while (true) {
            const NrbfRecord record{readByte()};
            if (record != NrbfRecord::Library) return record;
            readInt();
            graph_.library = readText();
        }
    }

    NrbfValue readPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return readByte() != 0;
            case Primitive::Int32: return readInt();
            case Primitive::Single: return std::bit_cast<float>(readInt());
        }
        // The bytes are consumed so that the next value starts in the right place; the value
        // itself becomes null.
        skipPrimitive(static_cast<int>(type));
        return {};
    }

    /// A newer record may have members of types that we have no use for.
    void skipPrimitive(int code) {
        constexpr int charCode = 3;
        constexpr int decimalCode = 5;
        // A 0 stands for a code that the branches below handle apart, or for an unknown one, which
        // ends in the throw.
        constexpr std::size_t sizeByCode[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
        if (code == charCode) {
            // The number of leading one bits in the first byte tells the character's length in
            // UTF-8: E2 has three, so two more bytes are taken; an ASCII byte has none.
            const int utf8Length = std::countl_one(readByte());
            if (utf8Length > 1) take(static_cast<std::size_t>(utf8Length) - 1);
        } else if (code == decimalCode) {
            readText();
        } else if (code < std::ssize(sizeByCode) && sizeByCode[code] != 0) {
            take(sizeByCode[code]);
        } else {
            throw NrbfError("a primitive type is unknown");
        }
    }

    NrbfType readTypeDetails(Kind kind) {
        NrbfType type{kind};
        if (kind > Kind::PrimitiveArray) throw NrbfError("a kind of type is unknown");
        if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) type.primitive = Primitive{readByte()};
        if (kind == Kind::SystemClass || kind == Kind::Class) type.name = readText();
        if (kind == Kind::Class) readInt();  // Its library.
        return type;
    }

    // The stream lists all names, then all kinds, then all type details, hence three loops. A kind
    // is stored unchecked in the second and checked by readTypeDetails in the third.
    std::shared_ptr<const NrbfClass> readLayout(int id, Kind kind) {
        auto layout = std::make_shared<NrbfClass>();
        layout->type = {.kind = kind, .name = readText()};
        layout->isValueType = id < 0;
        layout->members.resize(static_cast<std::size_t>(readCount(maxMembers)));
        for (NrbfMember& member : layout->members) member.name = readText();
        for (NrbfMember& member : layout->members) member.type.kind = Kind{readByte()};
        for (NrbfMember& member : layout->members) member.type = readTypeDetails(member.type.kind);
        if (kind == Kind::Class) readInt();  // Its library.
        // Registered before the object's values are read, because an object nested in them may
        // already name this id for its own class, as in a chain of nodes.
        return layouts_[id] = layout;
    }

    std::shared_ptr<const NrbfClass> readLayoutReference() {
        const auto found = layouts_.find(readInt());
        if (found == layouts_.end()) throw NrbfError("an object's class has not been described");
        return found->second;
    }

    /// Reads `count` values; `typeAt` gives the declared type of each.
    template <class TypeAt>
    std::vector<NrbfValue> readValues(int count, TypeAt typeAt, int depth) {
        // The budget is charged before anything is read, so too large a count fails at once. The
        // vector grows only as values arrive.
        if (count > valuesLeft_) throw NrbfError("there are too many values");
        valuesLeft_ -= count;
        std::vector<NrbfValue> values;
        // One record can fill several slots, so the loop goes by the size reached: with a count of
        // 5 and one value read, a run of 4 nulls completes it and a run of 5 throws.
        while (std::ssize(values) < count) {
            const NrbfType& type = typeAt(values.size());
            if (type.kind == Kind::Primitive) {
                values.push_back(readPrimitive(type.primitive));
            } else {
                appendRecord(values, count - static_cast<int>(values.size()), depth);
            }
        }
        return values;
    }

    void appendRecord(std::vector<NrbfValue>& values, int room, int depth) {
        const auto appendNulls = [&](int count) {
            if (count < 1 || count > room) throw NrbfError("a run of nulls does not fit");
            values.resize(values.size() + static_cast<std::size_t>(count));
        };
        switch (const NrbfRecord record = nextRecord()) {
            case NrbfRecord::Null: return appendNulls(1);
            case NrbfRecord::ShortNullRun: return appendNulls(readByte());
            case NrbfRecord::NullRun: return appendNulls(readInt());
            // The id is not looked up here, since the object may come later in the stream;
            // NrbfGraph::get does that on use.
            case NrbfRecord::Reference: return values.push_back(NrbfReference{readInt()});
            case NrbfRecord::TypedPrimitive: return values.push_back(readPrimitive(Primitive{readByte()}));
            default: return values.push_back(readObject(record, depth + 1));
        }
    }

    NrbfInstance readInstance(const std::shared_ptr<const NrbfClass>& layout, int depth) {
        const auto typeAt = [&](std::size_t i) -> const NrbfType& { return layout->members[i].type; };
        return {layout, readValues(static_cast<int>(layout->members.size()), typeAt, depth)};
    }

    NrbfArray readElements(int count, const NrbfType& type, int depth) {
        return {type, readValues(
                          count, [&](std::size_t) -> const NrbfType& { return type; }, depth)};
    }

    /// An array of several dimensions is read as one row.
    NrbfArray readGeneralArray(int depth) {
        constexpr int firstShapeWithLowerBounds = 3;
        const int shape = readByte();
        const int rank = readCount(maxRank);
        std::int64_t count = 1;
        for (int i = 0; i < rank; ++i) {
            count *= readCount(maxValues);
            // Checked after each factor: both factors are at most 500,000, so the 64-bit product
            // cannot overflow. Dimensions of 2 and 3 give 6 values.
            if (count > maxValues) throw NrbfError("an array is too long");
        }
        if (shape >= firstShapeWithLowerBounds) take(sizeof(std::int32_t) * static_cast<std::size_t>(rank));
        return readElements(static_cast<int>(count), readTypeDetails(Kind{readByte()}), depth);
    }

    NrbfArray readSimpleArray(Kind elements, int depth) {
        // Read in a statement of its own because the count precedes any type details, and C++
        // leaves the order of arguments open.
        const int count = readCount(maxValues);
        return readElements(count, readTypeDetails(elements), depth);
    }

    NrbfObject readBody(NrbfRecord record, int id, int depth) {
        switch (record) {
            case NrbfRecord::String: return readText();
            case NrbfRecord::ClassWithId: return readInstance(readLayoutReference(), depth);
            case NrbfRecord::ClassWithMembersAndTypes: return readInstance(readLayout(id, Kind::Class), depth);
            case NrbfRecord::SystemClassWithMembersAndTypes:
                return readInstance(readLayout(id, Kind::SystemClass), depth);
            case NrbfRecord::Array: return readGeneralArray(depth);
            case NrbfRecord::PrimitiveArray: return readSimpleArray(Kind::Primitive, depth);
            case NrbfRecord::ObjectArray: return readSimpleArray(Kind::Object, depth);
            case NrbfRecord::StringArray: return readSimpleArray(Kind::String, depth);
            default: throw NrbfError("a record is unknown or out of place");
        }
    }

    NrbfReference readObject(NrbfRecord record, int depth) {
        if (depth > maxDepth) throw NrbfError("objects are nested too deeply");
        const int id = readInt();
        // The body is read before the emplace happens, so nested objects enter the map ahead of
        // their holder.
        if (!graph_.objects.emplace(id, readBody(record, id, depth)).second) throw NrbfError("an id is used twice");
        return {id};
    }

    std::string_view rest_;
    NrbfGraph graph_;
    std::map<int, std::shared_ptr<const NrbfClass>> layouts_;
    int valuesLeft_ = maxValues;
};

}  // namespace

NrbfGraph readNrbf(std::string_view bytes) { return Reader(bytes).read(); }

}  // namespace oakhallow
