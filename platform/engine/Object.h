#pragma once

#include <memory>
#include <string>

namespace Engine {

class Reflector;

/// Shared by an object and every Ref to it: `alive` turns false when the object is destroyed, so a handle
/// that outlives its object reads as none instead of dangling.
struct Liveness {
    bool alive = true;
};

/// Base of everything the engine owns: game objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique for the run; copies made by Instantiate get new ids.
    int InstanceId() const { return id_; }
    /// False once the object has been destroyed (a Destroy waits for the end of the frame).
    bool IsAlive() const { return life_->alive; }

    /// Declares the serialized fields and bindable methods, once, for loading, saving and copying.
    /// Subclasses call their base class's Reflect first.
    virtual void Reflect(Reflector& r);

    /// The liveness block that Refs share; engine internal.
    std::shared_ptr<const Liveness> LivenessBlock() const { return life_; }

protected:
    /// Ends the object's life for every Ref; engine internal.
    void MarkDestroyed() { life_->alive = false; }
    friend struct ObjectAccess;

private:
    std::string name_;
    int id_;
    std::shared_ptr<Liveness> life_;
};

/// Lets engine code end an object's life without making MarkDestroyed public.
struct ObjectAccess {
    static void MarkDestroyed(Object& o) { o.MarkDestroyed(); }
};

} // namespace Engine
