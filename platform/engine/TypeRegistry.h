#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Object.h"

namespace Engine {

class Component;
class Asset;
class Transform;

/// What the engine knows of a class it can create by name or by type.
struct TypeInfo {
    std::string name;          // the name content files use ("UndoButton"), empty when not registered
    std::string qualifiedName; // with namespaces ("Tovrin::Core::Puzzle::UndoButton")
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Object>()> create;
    /// Whether an object is of this class or a subclass.
    std::function<bool(const Object*)> isInstance;
    bool isComponent = false;
    bool isAsset = false;
    bool isTransform = false;
};

/// Classes by name (for content) and by dynamic type (for Instantiate). Content names a class by its short
/// name; where two registered classes share one, the namespace-qualified name must be used.
class TypeRegistry {
public:
    /// Registers T under `name` (default: its class name without namespaces) and its qualified name.
    template <class T> static const TypeInfo& Register(std::string name = {}) {
        return Add(MakeInfo<T>(), std::move(name), true);
    }
    /// Makes T creatable by type (for copies) without giving it a content name.
    template <class T> static const TypeInfo& Ensure() {
        static const TypeInfo& info = Add(MakeInfo<T>(), {}, false);
        return info;
    }
    /// The class a content file names, or null with `error` set ("unknown type", "ambiguous type").
    static const TypeInfo* FindByName(std::string_view name, std::string* error = nullptr);
    static const TypeInfo* FindByType(std::type_index type);
    /// The content name of an object's dynamic type (registered name, else the qualified name).
    static std::string NameOf(const Object& o);
    /// The demangled C++ name of a type.
    static std::string Demangle(const char* mangled);

private:
    template <class T> static TypeInfo MakeInfo() {
        static_assert(std::is_base_of_v<Object, T>, "only engine objects can be registered");
        TypeInfo info;
        info.type = typeid(T);
        info.qualifiedName = Demangle(typeid(T).name());
        info.create = [] { return std::unique_ptr<Object>(new T()); };
        info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        info.isComponent = std::is_base_of_v<Component, T>;
        info.isAsset = std::is_base_of_v<Asset, T>;
        info.isTransform = std::is_base_of_v<Transform, T>;
        return info;
    }
    static const TypeInfo& Add(TypeInfo info, std::string name, bool named);
};

} // namespace Engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)

/// Registers a component or asset class for content files under its class name. Use in the class's .cpp.
#define ENGINE_REGISTER(Type)                                                                                \
    [[maybe_unused]] static const ::Engine::TypeInfo& ENGINE_DETAIL_CONCAT(engineRegistered_, __COUNTER__) = \
        ::Engine::TypeRegistry::Register<Type>()

/// Registers a class under an explicit content name (templates, or names content already uses).
#define ENGINE_REGISTER_AS(Type, Name)                                                                       \
    [[maybe_unused]] static const ::Engine::TypeInfo& ENGINE_DETAIL_CONCAT(engineRegistered_, __COUNTER__) = \
        ::Engine::TypeRegistry::Register<Type>(Name)
