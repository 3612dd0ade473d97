#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Object graphs in the binary format [MS-NRBF]. Only data is read and written: a class name is just a text here.

namespace oakhallow {

/// The bytes are not a usable stream, or the graph is not what its reader expects.
struct NrbfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The declared type of a class member or of an array's elements. The numbers are the format's.
struct NrbfType {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,  ///< A class of the graph's own library.
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };
    enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

    Kind kind = Kind::Object;
    Primitive primitive{};  ///< For Primitive and PrimitiveArray.
    std::string name{};     ///< For SystemClass and Class.
};

struct NrbfMember {
    std::string name;
    NrbfType type;
};

/// What all objects of one class have in common.
struct NrbfClass {
    NrbfType type;
    std::vector<NrbfMember> members;
    bool isValueType = false;  ///< Written inside the object that holds it.
};

struct NrbfReference {
    int id = 0;
};

/// A member or an element. The first alternative is null, and any primitive other than these three.
using NrbfValue = std::variant<std::monostate, bool, std::int32_t, float, NrbfReference>;

struct NrbfInstance {
    std::shared_ptr<const NrbfClass> layout;
    std::vector<NrbfValue> values;  ///< One for each of the layout's members.

    /// The member of that name; null when the class has none.
    NrbfValue member(std::string_view name) const;
};

struct NrbfArray {
    NrbfType elementType;
    std::vector<NrbfValue> values;
};

using NrbfObject = std::variant<std::string, NrbfInstance, NrbfArray>;

struct NrbfGraph {
    std::string library;  ///< The name of the one library that holds the classes of kind Class.
    NrbfReference root;
    std::map<int, NrbfObject> objects;

    /// Adds an object under a new id.
    NrbfReference add(NrbfObject object);

    /// The object that the value refers to. Throws NrbfError unless there is one and it is a T.
    template <class T>
    const T& get(const NrbfValue& value) const {
        const T* object = std::get_if<T>(&find(value));
        if (!object) throw NrbfError("an object is of the wrong kind");
        return *object;
    }

private:
    const NrbfObject& find(const NrbfValue& value) const;
};

/// Reads any bytes safely: lengths, counts and nesting are bounded. Throws NrbfError.
NrbfGraph readNrbf(std::string_view bytes);

/// Writes the root and all that it refers to.
std::string writeNrbf(const NrbfGraph& graph);

}  // namespace oakhallow
