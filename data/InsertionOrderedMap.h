#pragma once
// A small read-mostly map that keeps its entries in the order they were inserted (the master
// tables are walked in table order). Lookups go through a hash index.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename K, typename V>
class InsertionOrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Adds a row; a key that is already present keeps its first row and false is returned.
  bool Insert(const K& key, V value) {
    if (mIndex.count(key) != 0) {
      return false;
    }
    mIndex.emplace(key, mEntries.size());
    mEntries.emplace_back(key, std::move(value));
    return true;
  }

  // The row of key, or nullptr.
  const V* Find(const K& key) const {
    const auto it = mIndex.find(key);
    return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
  }
  // The entry at a place in insertion order (0 <= index < Size()).
  const value_type& At(std::size_t index) const { return mEntries[index]; }
  bool Contains(const K& key) const { return mIndex.count(key) != 0; }
  std::size_t Count(const K& key) const { return mIndex.count(key); }
  std::size_t Size() const { return mEntries.size(); }
  bool Empty() const { return mEntries.empty(); }

  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }

 private:
  std::vector<value_type> mEntries;
  std::unordered_map<K, std::size_t> mIndex;
};
