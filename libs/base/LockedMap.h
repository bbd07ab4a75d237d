// A map with its own mutex that hands out copies of its values. Any thread.
#pragma once

#include "base/Guarded.h"

#include <map>
#include <optional>

template <class Key, class Value>
class LockedMap {
public:
    std::optional<Value> Find(const Key& key) const {
        auto map = m_map.Lock();
        const auto found = map->find(key);
        return found == map->end() ? std::nullopt : std::optional<Value>(found->second);
    }

    // Set and Take return the former value, so that it is destroyed outside the lock.
    std::optional<Value> Set(const Key& key, Value value) {
        auto map = m_map.Lock();
        auto former = map->extract(key);
        map->emplace(key, std::move(value));
        return former ? std::optional<Value>(std::move(former.mapped())) : std::nullopt;
    }

    std::optional<Value> Take(const Key& key) {
        auto former = m_map.Lock()->extract(key);
        return former ? std::optional<Value>(std::move(former.mapped())) : std::nullopt;
    }

    std::map<Key, Value> TakeAll() { return m_map.Exchange({}); }
    std::map<Key, Value> Snapshot() const { return m_map.Snapshot(); }

private:
    base::Guarded<std::map<Key, Value>> m_map;
};
