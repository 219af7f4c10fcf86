#pragma once
// Value types of the saved records' members, as the save files store them.
//
// Every record class lists its members, in file order, in one place:
//
//   static constexpr std::string_view kClassName = "SystemSaveData";
//   template <class V> void VisitFields(V& v) {
//     v("mVersion", mVersion);      // int32_t  -> Int32, inline
//     v("mSomeFlg", mSomeFlg);      // bool     -> Boolean, inline
//     v("mPlayerName", mPlayerName);// SaveString -> string record or null
//     v("mJobLevel", mJobLevel);    // IntArray -> Int32 array record or null
//   }
//
// The save format walks exactly these calls to write and to read a record, so the names
// and the order of the calls are the file's member list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A string member; nullopt is a null string in the file.
using SaveString = std::optional<std::string>;
// An int array member; nullopt is a null array in the file.
using IntArray = std::optional<std::vector<int32_t>>;
