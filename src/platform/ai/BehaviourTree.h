#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "platform/ai/Behaviour.h"
#include "platform/scene/Node.h"

namespace oakhallow {

/// The name and type of a tree's variable.
template <class T>
struct Variable {
    std::string_view name;
};

/// A task's field: either a value of its own or a variable that it shares with the rest of its tree.
/// Read and write it as `tree[field]`.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : own_(std::move(value)) {}
    Shared(Variable<T> variable) : name_(variable.name) {}
    Shared(const Shared& other) : name_(other.name_), own_(other.own_) {}
    Shared& operator=(const Shared& other) {
        if (this == &other) return *this;
        name_ = other.name_;
        own_ = other.own_;
        slot_ = nullptr;
        return *this;
    }

protected:
    const T& own() const { return own_; }

private:
    friend class BehaviourTree;

    std::string_view name_;
    T own_{};
    T* slot_ = nullptr;  ///< Found on first use, so that a copy looks in its own tree.
};

/// Runs a tree of tasks once a frame, from the top again whenever it finishes.
/// Switching it off ends the running tasks; the variables keep their values.
class BehaviourTree : public Component {
public:
    Behaviour root;

    /// The variable itself, declared with an empty value on first use.
    template <class T>
    T& operator[](Variable<T> variable) {
        auto entry = variables_.find(variable.name);
        if (entry == variables_.end()) entry = variables_.emplace(variable.name, T{}).first;
        return std::any_cast<T&>(entry->second);
    }

    template <class T>
    T& operator[](Shared<T>& field) {
        if (!field.slot_) field.slot_ = field.name_.empty() ? &field.own_ : &(*this)[Variable<T>{field.name_}];
        return *field.slot_;
    }

    bool has(std::string_view name) const { return variables_.contains(name); }

    /// The variable's value, or an empty one when the tree has no such variable.
    template <class T>
    T get(std::string_view name) const {
        auto entry = variables_.find(name);
        return entry == variables_.end() ? T{} : std::any_cast<const T&>(entry->second);
    }

    template <class T>
    void set(std::string_view name, std::type_identity_t<T> value) {
        (*this)[Variable<T>{name}] = std::move(value);
    }

    /// Whether a task has switched the tree off during this tick. No further task may start then.
    bool interrupted() const { return interrupted_; }

private:
    void onFrame() override;
    void onDisable() override;

    std::map<std::string, std::any, std::less<>> variables_;
    bool ticking_ = false;
    bool interrupted_ = false;
};

}  // namespace oakhallow
