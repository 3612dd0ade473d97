#pragma once

namespace oakhallow {

/// A component's pointer to its record in the physics world. A copy of the component starts without one.
template <class Record>
struct Link {
    Record* record = nullptr;

    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
};

}  // namespace oakhallow
