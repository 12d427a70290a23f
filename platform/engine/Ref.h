#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Engine {

/// Thrown when code reaches through a Ref whose object has been destroyed (or was never set).
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A weak handle to an engine object: the only way to hold one across calls or frames. It reads as none
/// once the object is destroyed, while WasSet() still tells that it was given an object.
/// T may be an interface: the object behind it must still derive from Object.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
        : ptr_(o.ptr_), life_(o.life_), wasSet_(o.wasSet_) {}

    /// The object, or null once it has been destroyed.
    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    /// Reaching through a none Ref throws MissingReferenceError, which the frame loop logs.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the Ref was ever given an object, a since destroyed one included.
    bool WasSet() const { return wasSet_; }
    /// The same object seen as U (a dynamic cast); none when it is not a U or is gone.
    template <class U> Ref<U> As() const {
        T* p = Get();
        return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
    }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class> friend class Ref;

    void Assign(T* p) {
        if (!p)
            return;
        ptr_ = p;
        wasSet_ = true;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            o = p;
        else
            o = dynamic_cast<const Object*>(p);
        if (!o)
            throw std::logic_error("Ref: the object does not derive from Engine::Object");
        life_ = o->LivenessBlock();
    }
    T* Checked() const {
        T* p = Get();
        if (!p)
            throw MissingReferenceError(wasSet_ ? "the object behind this reference has been destroyed"
                                                : "the reference was never set");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const Liveness> life_;
    bool wasSet_ = false;
};

} // namespace Engine
