#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace oakhallow {

class Object;

namespace detail {

struct ObjectId {
    std::uint32_t slot = 0;  ///< Slot 0 never holds an object.
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t copySlot = 0;  ///< While a tree is being copied: the slot allotted to this object's copy.
};

extern ObjectSlot* objectSlots;
extern bool copyingTree;

/// Marks the stretch in which a tree is copied. Every object of the tree is allotted its copy's id first, so that
/// a `Ref` copied meanwhile can point at a copy that does not exist yet.
class TreeCopy {
public:
    TreeCopy() { copyingTree = true; }
    ~TreeCopy();
    TreeCopy(const TreeCopy&) = delete;
    TreeCopy& operator=(const TreeCopy&) = delete;

    static void allotCopyOf(const Object& original);
    /// The id of the object's copy if it belongs to the tree, else its own.
    static ObjectId translate(ObjectId id);
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

template <class T>
void acceptPointer(T*);

}  // namespace detail

/// Anything that a `Ref` can point at: nodes and components.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    detail::ObjectId objectId() const { return id_; }

protected:
    Object();
    Object(const Object& original);

private:
    detail::ObjectId id_;
};

/// A handle to a node, a component, or an interface of a component. It tests false once its object is destroyed,
/// and following it then throws, which ends only the running callback, listener or routine.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            id_ = static_cast<const Object*>(object)->objectId();
        } else {
            id_ = dynamic_cast<const Object&>(*object).objectId();
        }
    }
    Ref(const Ref& other) noexcept : id_(detail::copyingTree ? detail::TreeCopy::translate(other.id_) : other.id_) {}
    template <class Derived, class = decltype(detail::acceptPointer<T>(std::declval<Derived*>()))>
    Ref(const Ref<Derived>& other) : id_(other.id()) {}
    Ref& operator=(const Ref&) = default;

    /// The object, or null.
    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object());
        } else {
            return dynamic_cast<T*>(object());
        }
    }
    T* operator->() const {
        T* target = get();
        if (!target) detail::throwEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object() != nullptr; }

    /// The same object as another type; empty if it is not one.
    template <class Other>
    Ref<Other> as() const {
        return dynamic_cast<Other*>(object());
    }

    /// Two handles are equal when they were made from the same object, even after it is gone.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return id_ == other.id();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

    detail::ObjectId id() const { return id_; }

private:
    Object* object() const {
        const detail::ObjectSlot& slot = detail::objectSlots[id_.slot];
        return slot.generation == id_.generation ? slot.object : nullptr;
    }

    detail::ObjectId id_;
};

}  // namespace oakhallow

template <class T>
struct std::hash<oakhallow::Ref<T>> {
    std::size_t operator()(const oakhallow::Ref<T>& ref) const noexcept { return ref.id().slot; }
};
