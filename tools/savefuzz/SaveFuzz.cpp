// Fuzzer for the save-file reader: any input must decode or fail cleanly, within the memory the
// input can justify; whatever decodes must encode and decode again to the same record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "save/SaveFormat.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SystemSaveData.h"

namespace {

bool Same(const SaveObject& a, const SaveObject& b) {
  return a.className == b.className && a.names == b.names && a.values == b.values;
}

void Check(std::span<const uint8_t> bytes, const SaveSchema* schema) {
  SaveObject object;
  std::string error;
  if (!SaveFormat::Decode(bytes, schema, object, error)) {
    if (error.empty()) __builtin_trap();
    return;
  }
  if (object.names.size() != object.values.size()) __builtin_trap();
  std::vector<uint8_t> again = SaveFormat::Encode(object);
  SaveObject second;
  if (!SaveFormat::Decode(again, schema, second, error) || !Same(object, second)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  Check(bytes, nullptr);
  Check(bytes, &SaveSchema::Of<SystemSaveData>());
  Check(bytes, &SaveSchema::Of<PlayerSaveData>());
  Check(bytes, &SaveSchema::Of<RecordSaveData>());
  return 0;
}
