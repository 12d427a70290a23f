#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class EventSystem;

/// What every interface event carries: the event system that sent it, and whether a handler used it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* GetEventSystem() const { return eventSystem_; }
    /// The object the event system has selected at the time of the event.
    GameObject* SelectedObject() const;
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

} // namespace Engine::UI
