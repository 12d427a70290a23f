/*
 * Holds a world's changing data, which engine code such as Lifecycle reaches through
 * World::Internal.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace Engine {

struct World::State {
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        std::shared_ptr<SceneLoadOperation> op;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due = 0.0;
    };

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<PendingDestroy> pendingDestroy;
    // Typed as Object so that game objects and single components can both be kept here.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Scene>> deadScenes;
    std::vector<Request> requests;
    // The transparent comparison allows lookup by string_view without building a string.
    std::map<std::string, std::string, std::less<>> sources;
    double fixedAccumulator = 0.0;
    std::int64_t frames = 0;
    bool stepping = false;
};

} // namespace Engine
