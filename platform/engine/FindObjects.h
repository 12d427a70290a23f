#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace Engine {

/// Every root object of every live scene (loaded scenes in load order, then the kept-alive ones).
std::vector<GameObject*> AllRootObjects();

/// Every T (a component class or an interface) in every loaded scene, kept-alive objects included, in
/// hierarchy order. Components of inactive objects only with includeInactive.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : AllRootObjects()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : AllRootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

} // namespace Engine
