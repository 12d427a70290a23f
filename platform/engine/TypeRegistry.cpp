/*
 * Keeps one TypeInfo per C++ type and finds it by dynamic type or by name. Add is the single way
 * in: it creates or reuses the entry for a type and, for named registrations, indexes it under its
 * short and qualified names. Lookups by name refuse a name that several classes share, and NameOf
 * uses that same lookup to choose a name that resolves back to the class.
 */
#include "platform/engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// The infos vector owns the entries; the two maps point into it. Each entry is allocated
// separately, so pointers and references handed out stay valid as the vector grows.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> infos;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, std::vector<TypeInfo*>, std::less<>> byName;
};

// Built on first call, so registrations made by static initialisers in other source files work
// whatever order those run in.
Registry& Types() {
    static Registry registry;
    return registry;
}

// For example, "A::B<C::D>" is cut after "A::" and gives "B<C::D>", because the inner "::" is at
// depth 1.
std::string ShortName(const std::string& qualified) {
    // Template arguments may hold "::" too; cut at the last one outside angle brackets.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':')
            cut = i + 2;
    }
    return qualified.substr(cut);
}

// Listing a class once per name matters: a repeated registration, or a class whose short and
// qualified names are equal, would otherwise look ambiguous.
void AddName(Registry& r, const std::string& name, TypeInfo* info) {
    auto& list = r.byName[name];
    for (TypeInfo* existing : list)
        if (existing == info)
            return;
    list.push_back(info);
}

} // namespace

// Falls back to the mangled text on failure. The demangler's buffer comes from malloc, hence the
// copy and the free.
std::string TypeRegistry::Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : mangled;
    std::free(text);
    return out;
}

// A type already present keeps its entry and the new info is dropped, so a class first added by
// Ensure can gain its name later.
const TypeInfo& TypeRegistry::Add(TypeInfo info, std::string name, bool named) {
    auto& r = Types();
    TypeInfo* entry = nullptr;
    if (auto it = r.byType.find(info.type); it != r.byType.end()) {
        entry = it->second;
    } else {
        r.infos.push_back(std::make_unique<TypeInfo>(std::move(info)));
        entry = r.infos.back().get();
        r.byType[entry->type] = entry;
    }
    if (named) {
        if (name.empty())
            name = ShortName(entry->qualifiedName);
        // The first name stays the one NameOf reports; later names only add ways to look the class
        // up.
        if (entry->name.empty())
            entry->name = name;
        AddName(r, name, entry);
        AddName(r, entry->qualifiedName, entry);
    }
    return *entry;
}

// Writes to error only on failure, so a caller's string is left unchanged on success.
const TypeInfo* TypeRegistry::FindByName(std::string_view name, std::string* error) {
    auto& r = Types();
    auto it = r.byName.find(name);
    if (it == r.byName.end() || it->second.empty()) {
        if (error)
            *error = "unknown type \"" + std::string(name) + "\"";
        return nullptr;
    }
    if (it->second.size() > 1) {
        if (error) {
            *error = "ambiguous type \"" + std::string(name) + "\": use one of";
            for (TypeInfo* t : it->second)
                *error += " \"" + t->qualifiedName + "\"";
        }
        return nullptr;
    }
    return it->second.front();
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto& r = Types();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const Object& o) {
    const TypeInfo* info = FindByType(typeid(o));
    if (info && !info->name.empty()) {
        // A short name shared with another class is written qualified, so that it reads back.
        const TypeInfo* byShort = FindByName(info->name);
        return byShort == info ? info->name : info->qualifiedName;
    }
    return info ? info->qualifiedName : Demangle(typeid(o).name());
}

} // namespace Engine
