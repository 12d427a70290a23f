#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/World.h"

namespace Brasko::Core {

/// Base of every scene singleton: a component placed in scene data that publishes itself as `Instance` when
/// its object wakes. Nothing is ever created on demand. A later object of the same type replaces the
/// registration (the earlier one keeps running unregistered). Derived classes that override Awake call
/// MonoSingleton<T>::Awake first.
template <class T> class MonoSingleton : public Engine::Behaviour {
public:
    /// Keep-alive flag from scene data: the object survives scene loads.
    bool dontDestroyOnLoad = false;

    /// The last singleton of type T that woke. Once its object is destroyed the handle reads as none but
    /// still `WasSet()`, until another one wakes or `Initialize` runs.
    static const Engine::Ref<T>& Instance() { return instance_; }

    /// True, with the instance, when one is registered and its object is still alive.
    static bool TryGetInstance(T*& instance) {
        instance = instance_.Get();
        return instance != nullptr;
    }

    /// Forgets the registered instance.
    static void Initialize() { instance_ = Engine::Ref<T>(); }

    /// Has `Initialize` run at the engine's earliest start-up stage, before any scene loads. Use from a
    /// static initialiser in the singleton's .cpp: `static const bool reset = X::ResetAtStartup();`.
    static bool ResetAtStartup() {
        return Engine::RegisterStartupHook([] { Initialize(); });
    }

    void Reflect(Engine::Reflector& r) override {
        Engine::Behaviour::Reflect(r);
        r.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    }

protected:
    void Awake() override {
        instance_ = Engine::Ref<T>(GetComponent<T>());
        if (dontDestroyOnLoad)
            Engine::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline Engine::Ref<T> instance_;
};

} // namespace Brasko::Core
