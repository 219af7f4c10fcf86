#pragma once
// The save files' stream format: one record object serialised as an MS-NRBF stream, the
// binary object-graph format of the .NET BinaryFormatter, so that the reference serializer
// reads what we write and we read what it writes.
//
// A file we write holds, in this order:
//   serialisation header (root object 1),
//   library record (id 2, kLibraryName),
//   class record with members and types naming the record's class (object 1): the members by
//     name in VisitFields order with their types,
//   the member values: Int32 and Boolean inline; strings as string records or null records;
//     int arrays as references to the array records that follow (or null records),
//   one single-primitive Int32 array record per non-null array, in member order,
//   message end.
//
// The reader also takes what the reference serializer may legally write for these classes in
// other ways: references to a string or array written before or after, runs of nulls, strings
// defined after the class record, any library name and library id, extra library records, and
// single-dimension Int32 arrays written as general array records. Anything else (another
// class, another member list, other member types, truncation, lengths that the bytes left
// cannot hold, dangling references) fails with a reason; the reader never allocates more than
// a small multiple of the input's size.
//
// Record classes follow the convention of save/SaveTypes.h (kClassName and VisitFields).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "save/SaveTypes.h"

// The member types a save record may use, in the order of SaveValue's alternatives.
enum class SaveMemberType : uint8_t { INT32 = 0, BOOLEAN = 1, STRING = 2, INT_ARRAY = 3 };

using SaveValue = std::variant<int32_t, bool, SaveString, IntArray>;

inline SaveMemberType TypeOf(const SaveValue& v) { return static_cast<SaveMemberType>(v.index()); }

// Readable name of a member type ("Int32", "Boolean", "String", "Int32[]").
std::string_view SaveMemberTypeName(SaveMemberType type);

// The class name and the member list (names and types, file order) of a record class.
struct SaveSchema {
  std::string_view className;
  std::vector<std::pair<std::string_view, SaveMemberType>> members;

  template <class T>
  static const SaveSchema& Of();
};

// A decoded (or to-be-encoded) record: class name, member names and values in file order.
struct SaveObject {
  std::string className;
  std::vector<std::string> names;
  std::vector<SaveValue> values;
};

class SaveFormat {
 public:
  // The assembly name written into every file's library record. One name for all files.
  static constexpr std::string_view kLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::vector<uint8_t> Encode(const SaveObject& object);

  // Decodes one record. With a schema, the class name, the member names, their order and
  // their types must match it exactly; without one, any class with supported member types is
  // accepted. On failure returns false and puts a one-line reason into `error`.
  static bool Decode(std::span<const uint8_t> bytes, const SaveSchema* schema, SaveObject& out,
                     std::string& error);

  template <class T>
  static std::vector<uint8_t> Write(T& record);

  // Fills `record` from the stream. On failure `record` is left as it was.
  template <class T>
  static bool Read(std::span<const uint8_t> bytes, T& record, std::string& error);

  template <class T>
  static SaveObject ToObject(T& record);
  // Copies the values of an object decoded with T's schema into `record`.
  template <class T>
  static void FromObject(SaveObject&& object, T& record);
};

// ---------------------------------------------------------------------------------------------

namespace save_detail {

template <class M>
constexpr SaveMemberType MemberTypeOf() {
  if constexpr (std::is_same_v<M, int32_t>) {
    return SaveMemberType::INT32;
  } else if constexpr (std::is_same_v<M, bool>) {
    return SaveMemberType::BOOLEAN;
  } else if constexpr (std::is_same_v<M, SaveString>) {
    return SaveMemberType::STRING;
  } else {
    static_assert(std::is_same_v<M, IntArray>, "save members are int32_t, bool, SaveString or IntArray");
    return SaveMemberType::INT_ARRAY;
  }
}

struct SchemaVisitor {
  SaveSchema& schema;
  template <class M>
  void operator()(std::string_view name, M&) {
    schema.members.emplace_back(name, MemberTypeOf<M>());
  }
};

struct ToObjectVisitor {
  SaveObject& object;
  template <class M>
  void operator()(std::string_view name, M& member) {
    object.names.emplace_back(name);
    object.values.emplace_back(std::in_place_type<M>, member);
  }
};

struct FromObjectVisitor {
  SaveObject& object;
  size_t index = 0;
  template <class M>
  void operator()(std::string_view, M& member) {
    if (index < object.values.size()) {
      if (M* v = std::get_if<M>(&object.values[index])) member = std::move(*v);
    }
    ++index;
  }
};

}  // namespace save_detail

template <class T>
const SaveSchema& SaveSchema::Of() {
  static const SaveSchema schema = [] {
    SaveSchema s;
    s.className = T::kClassName;
    T probe{};
    save_detail::SchemaVisitor v{s};
    probe.VisitFields(v);
    return s;
  }();
  return schema;
}

template <class T>
SaveObject SaveFormat::ToObject(T& record) {
  SaveObject object;
  object.className = std::string(T::kClassName);
  save_detail::ToObjectVisitor v{object};
  record.VisitFields(v);
  return object;
}

template <class T>
void SaveFormat::FromObject(SaveObject&& object, T& record) {
  save_detail::FromObjectVisitor v{object};
  record.VisitFields(v);
}

template <class T>
std::vector<uint8_t> SaveFormat::Write(T& record) {
  return Encode(ToObject(record));
}

template <class T>
bool SaveFormat::Read(std::span<const uint8_t> bytes, T& record, std::string& error) {
  SaveObject object;
  if (!Decode(bytes, &SaveSchema::Of<T>(), object, error)) return false;
  FromObject(std::move(object), record);
  return true;
}
