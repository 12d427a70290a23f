#pragma once

#include <algorithm>
#include <charconv>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

/// A keyed table that keeps insertion order. In files it is a JSON object: text keys as they are, integer
/// and enum keys as their decimal text. Entries live in nodes, so a pointer or reference to a value stays
/// valid while other entries are added or removed (save holders hand out records that callers keep for a
/// whole play).
template <class K, class V> class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    /// Throws std::invalid_argument when the key is already there.
    void Add(K key, V value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        entries_.emplace_back(std::move(key), std::move(value));
    }
    /// Inserts or replaces, keeping the position of an existing key.
    void Set(K key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            entries_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end())
            return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    V* Find(const K& key) {
        for (auto& e : entries_)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    /// The value for key, inserted default-constructed when missing.
    V& operator[](const K& key) {
        if (V* v = Find(key))
            return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    /// Throws std::out_of_range when missing.
    const V& At(const K& key) const {
        if (const V* v = Find(key))
            return *v;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (auto& e : entries_)
            keys.push_back(e.first);
        return keys;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const SerializableDictionary&) const = default;

private:
    std::list<Entry> entries_;
};

/// Dictionary keys as JSON member names.
template <class K> std::string DictionaryKeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<long long>(key));
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else
        static_assert(sizeof(K) == 0, "dictionary keys are text, integers or enums");
}

/// False when the text is not a key of type K.
template <class K> bool DictionaryKeyFromText(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        using N = std::conditional_t<std::is_enum_v<K>, long long, K>;
        N n{};
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
            return false;
        key = static_cast<K>(n);
        return true;
    }
}

} // namespace Engine

// Save records write dictionaries with nlohmann's own conversions.
template <class K, class V> struct nlohmann::adl_serializer<Engine::SerializableDictionary<K, V>> {
    template <class BasicJson>
    static void to_json(BasicJson& j, const Engine::SerializableDictionary<K, V>& d) {
        j = BasicJson::object();
        for (auto& [k, v] : d)
            j[Engine::DictionaryKeyToText(k)] = v;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, Engine::SerializableDictionary<K, V>& d) {
        if (!j.is_object())
            throw std::invalid_argument("a dictionary must be a JSON object");
        d.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if (!Engine::DictionaryKeyFromText(it.key(), key))
                throw std::invalid_argument("bad dictionary key \"" + it.key() + "\"");
            d.Set(std::move(key), it.value().template get<V>());
        }
    }
};
