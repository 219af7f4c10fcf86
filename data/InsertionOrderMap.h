#pragma once
// A read-only map that enumerates its entries in the order they were added. The master tables
// keep their rows this way: the shop draws rows by their position, and the equipment tables
// stand in ascending price order rather than id order.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class InsertionOrderMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Adds a row; a key that is already present keeps its first row (returns false).
  bool Add(Key key, Value value) {
    if (mIndex.count(static_cast<int64_t>(key)) != 0) {
      return false;
    }
    mIndex.emplace(static_cast<int64_t>(key), mEntries.size());
    mEntries.emplace_back(key, std::move(value));
    return true;
  }

  // The row of key, or nullptr when there is none.
  const Value* Find(int64_t key) const {
    auto it = mIndex.find(key);
    return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
  }
  bool Contains(int64_t key) const { return mIndex.count(key) != 0; }

  std::size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  // Entry number i in insertion order.
  const Entry& at(std::size_t i) const { return mEntries.at(i); }
  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::vector<Entry> mEntries;
  std::unordered_map<int64_t, std::size_t> mIndex;
};
