#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Ref.h"

namespace oakhallow {

class Component;

namespace detail {

/// Whose listener this is, and how long it stays.
struct Subscription {
    enum class Until { Disabled, Destroyed, Never };

    Ref<Component> owner;
    Until until = Until::Never;
    int enabledSpell = 0;  ///< Which of the owner's spells of being enabled it was made in.
    bool wired = false;    ///< Part of a template, and so copied with it.

    static Subscription whileEnabled(Component& owner);
    bool lapsed() const;
    bool ownerGone() const { return until != Until::Never && !owner; }
};

/// Logs the exception being handled as an "[exception]" line.
void logCurrentException(const char* where, const Object* object) noexcept;

/// Calls `function` with the event's arguments, or without them if it takes none.
template <class Function, class... Args>
void callWithOrWithout(Function&& function, Args&... args) {
    if constexpr (std::is_invocable_v<Function, Args&...>) {
        function(args...);
    } else {
        function();
    }
}

}  // namespace detail

/// Runs `function`; an exception is logged and ends only this call.
template <class Function>
void guarded(const char* where, const Object* object, Function&& function) {
    try {
        function();
    } catch (...) {
        detail::logCurrentException(where, object);
    }
}

/// A list of listeners, called in the order in which they joined. There are three ways to join:
///
///     listen(Actions::GameOver, &Brazier::putOut);            // in a component, until it is disabled
///     life.died.subscribe(this, &Brazier::putOut);            // until it is destroyed or unsubscribes
///     button.clicked.bind(brazier, &Brazier::setHeat, 3);     // in a template: follows the template's copies
///
/// A listener is a method or a lambda, and may leave out the event's arguments.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) {
        for (const Listener& listener : other.listeners_) {
            if (listener.subscription.wired) listeners_.push_back(listener);
        }
    }
    Event& operator=(const Event&) = default;

    template <class Owner, class Handler>
    void subscribe(Owner* owner, Handler handler) {
        add({.owner = owner, .until = Until::Destroyed}, boundTo(owner, handler));
    }

    /// Wires a method of `target` (a component or a `Ref` to one), with fixed arguments if any are given.
    template <class Target, class Method, class... Fixed>
    requires std::is_member_function_pointer_v<Method>
    void bind(Target&& target, Method method, Fixed... fixed) {
        Ref ref = refTo(target);
        add({.owner = ref, .until = Until::Destroyed, .wired = true}, [=]([[maybe_unused]] const Args&... args) {
            if constexpr (std::is_invocable_v<Method, decltype(*ref), const Fixed&..., const Args&...>) {
                std::invoke(method, *ref, fixed..., args...);
            } else {
                std::invoke(method, *ref, fixed...);
            }
        });
    }

    /// Wires a free function or a lambda. Capture objects as `Ref`s, so that they follow the template's copies.
    template <class Function>
    void bind(Function function) {
        add({.wired = true}, [=](const Args&... args) { detail::callWithOrWithout(function, args...); });
    }

    /// Drops every listener of `owner`.
    void unsubscribe(const Ref<Component>& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.subscription.owner == owner; });
    }
    void clear() { listeners_.clear(); }

    /// Calls those who listen now; one that is destroyed meanwhile is skipped.
    void raise(const Args&... args) {
        dropLapsed();
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (listener.subscription.ownerGone()) continue;
            guarded("a listener", listener.subscription.owner.template as<Object>().get(),
                    [&] { listener.call(args...); });
        }
    }

    bool hasListeners() {
        dropLapsed();
        return !listeners_.empty();
    }

private:
    friend class Component;
    using Until = detail::Subscription::Until;
    using Call = std::function<void(const Args&...)>;

    struct Listener {
        detail::Subscription subscription;
        Call call;
    };

    template <class T>
    static Ref<T> refTo(Ref<T> ref) {
        return ref;
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    static Ref<T> refTo(T& object) { return object; }

    template <class Owner, class Handler>
    static Call boundTo([[maybe_unused]] Owner* owner, Handler handler) {
        if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...> && std::is_member_pointer_v<Handler>) {
            return [=](const Args&... args) { (owner->*handler)(args...); };
        } else if constexpr (std::is_member_pointer_v<Handler>) {
            return [=](const Args&...) { (owner->*handler)(); };
        } else {
            return [=](const Args&... args) { detail::callWithOrWithout(handler, args...); };
        }
    }

    void add(const detail::Subscription& subscription, Call call) {
        if (listeners_.size() == listeners_.capacity()) dropLapsed();
        listeners_.push_back({subscription, std::move(call)});
    }
    void dropLapsed() {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.subscription.lapsed(); });
    }

    std::vector<Listener> listeners_;
};

}  // namespace oakhallow
