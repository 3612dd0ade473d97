/*
 * Turns a graph into a byte stream. The root goes into a queue, and writing an object writes its
 * values, which may put further objects into the queue; the stream ends when the queue is empty.
 * One map from graph ids to stream ids decides whether an object is still to be written or only
 * referred to, so an object that refers back to itself is written once. Value types bypass that
 * map and are written out at each use.
 */
#include <bit>
#include <deque>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfRecord.h"

namespace oakhallow {
namespace {

using Kind = NrbfType::Kind;

/// Writes breadth first, as the format's stock writer does: texts and value types stand where they are first used,
/// every other object follows later. Objects are numbered afresh in the order met, value types below zero.
class Writer {
public:
    explicit Writer(const NrbfGraph& graph) : graph_(graph) {}

    std::string write() {
        writeHeader();
        // Entered before the loop so that a reference back to the root becomes id 1 instead of a
        // second copy.
        ids_[graph_.root.id] = rootId;
        waiting_.push_back(graph_.root.id);
        for (; !waiting_.empty(); waiting_.pop_front()) {
            writeObject(ids_[waiting_.front()], graph_.objects.at(waiting_.front()));
        }
        writeByte(NrbfRecord::End);
        return std::move(bytes_);
    }

private:
    static constexpr int rootId = 1;
    static constexpr int libraryId = 2;

    template <class Byte>
    void writeByte(Byte value) {
        bytes_.push_back(static_cast<char>(value));
    }

    void writeInt(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) writeByte(static_cast<std::uint32_t>(value) >> shift);
    }

    void writeText(const std::string& text) {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set on all but the last: 300 gives
        // AC 02.
        for (; length >= 0x80; length >>= 7) writeByte(length | 0x80);
        writeByte(length);
        bytes_ += text;
    }

    void begin(NrbfRecord record, int id) {
        writeByte(record);
        writeInt(id);
    }

    void writeHeader() {
        begin(NrbfRecord::Header, rootId);
        writeInt(-1);  // No message headers.
        writeInt(1);   // Version 1.0.
        writeInt(0);
        begin(NrbfRecord::Library, libraryId);
        writeText(graph_.library);
    }

    void writeTypeDetails(const NrbfType& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) writeByte(type.primitive);
        if (type.kind == Kind::SystemClass || type.kind == Kind::Class) writeText(type.name);
        if (type.kind == Kind::Class) writeInt(libraryId);
    }

    void writePrimitive(const NrbfValue& value, NrbfType::Primitive type) {
        switch (type) {
            case NrbfType::Primitive::Boolean: return writeByte(std::get<bool>(value));
            case NrbfType::Primitive::Int32: return writeInt(std::get<std::int32_t>(value));
            case NrbfType::Primitive::Single: return writeInt(std::bit_cast<std::int32_t>(std::get<float>(value)));
        }
        // Reached for members whose type the reader skips and leaves null, so a graph that holds
        // them cannot be written back.
        throw NrbfError("a primitive of this type cannot be written");
    }

    void writeValue(const NrbfValue& value, const NrbfType& type) {
        if (type.kind == Kind::Primitive) return writePrimitive(value, type.primitive);
        if (std::holds_alternative<std::monostate>(value)) return writeByte(NrbfRecord::Null);

        const int source = std::get<NrbfReference>(value).id;
        const NrbfObject& object = graph_.objects.at(source);
        const auto* instance = std::get_if<NrbfInstance>(&object);
        // The id is fresh at each use and is not entered in ids_. The counter is shared with the
        // positive ids: when nextId_ is 5, this object becomes -5 and the next one takes 6.
        if (instance && instance->layout->isValueType) return writeObject(-nextId_++, object);

        // emplace leaves an id that is already there alone, so nextId_ moves on only for an object
        // met for the first time.
        if (ids_.emplace(source, nextId_).second) {
            const int id = nextId_++;
            if (std::holds_alternative<std::string>(object)) return writeObject(id, object);
            waiting_.push_back(source);
        }
        // For a queued object this points forward to an id whose record is still to come.
        begin(NrbfRecord::Reference, ids_[source]);
    }

    void writeLayout(int id, const NrbfClass& layout) {
        // Layouts are told apart by address: of the objects that share one, the first carries the
        // full description and later ones name that first object's id.
        const auto [described, isNew] = layoutIds_.emplace(&layout, id);
        if (!isNew) {
            begin(NrbfRecord::ClassWithId, id);
            return writeInt(described->second);
        }
        const bool own = layout.type.kind == Kind::Class;
        begin(own ? NrbfRecord::ClassWithMembersAndTypes : NrbfRecord::SystemClassWithMembersAndTypes, id);
        writeText(layout.type.name);
        writeInt(static_cast<int>(layout.members.size()));
        for (const NrbfMember& member : layout.members) writeText(member.name);
        for (const NrbfMember& member : layout.members) writeByte(member.type.kind);
        for (const NrbfMember& member : layout.members) writeTypeDetails(member.type);
        if (own) writeInt(libraryId);
    }

    // Arrays take this general form whatever record they were read from, so one of several
    // dimensions comes out as a single row.
    void writeArray(int id, const NrbfArray& array) {
        begin(NrbfRecord::Array, id);
        writeByte(0);  // One row, counted from zero.
        writeInt(1);
        writeInt(static_cast<int>(array.values.size()));
        writeByte(array.elementType.kind);
        writeTypeDetails(array.elementType);
        for (const NrbfValue& value : array.values) writeValue(value, array.elementType);
    }

    void writeObject(int id, const NrbfObject& object) {
        if (const auto* text = std::get_if<std::string>(&object)) {
            begin(NrbfRecord::String, id);
            writeText(*text);
        } else if (const auto* instance = std::get_if<NrbfInstance>(&object)) {
            writeLayout(id, *instance->layout);
            for (std::size_t i = 0; i < instance->values.size(); ++i) {
                writeValue(instance->values[i], instance->layout->members[i].type);
            }
        } else {
            writeArray(id, std::get<NrbfArray>(object));
        }
    }

    const NrbfGraph& graph_;
    std::string bytes_;
    std::map<int, int> ids_;  ///< From the graph's ids to the stream's.
    std::map<const NrbfClass*, int> layoutIds_;
    std::deque<int> waiting_;
    // Ids 1 and 2 belong to the root and the library, so the next object met gets 3.
    int nextId_ = libraryId + 1;
};

}  // namespace

std::string writeNrbf(const NrbfGraph& graph) { return Writer(graph).write(); }

}  // namespace oakhallow
