// In-memory write and read of the three save records with every array at full length (kills
// of every monster, purchases of every weapon and shield, all twenty slots, every job), the
// way the camp's save writes them and the start of the game reads them back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/MonsterId.h"
#include "data/ShieldId.h"
#include "data/WeaponId.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveFormat.h"
#include "save/SystemSaveData.h"

namespace {

// Fills every member with changing values; arrays get `length(name)` entries.
struct FillVisitor {
  uint32_t state = 12345;
  int32_t Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<int32_t>(state >> 3);
  }
  void operator()(std::string_view, int32_t& v) { v = Next(); }
  void operator()(std::string_view, bool& v) { v = (Next() & 1) != 0; }
  void operator()(std::string_view, SaveString& v) { v = std::string("ふわとこゆうしゃ"); }
  void operator()(std::string_view name, IntArray& v) {
    size_t n = Length(name);
    v.emplace(n);
    for (auto& x : *v) x = Next();
  }
  static size_t Length(std::string_view name) {
    if (name == "mKillNumArray") return MonsterId::NUM;
    if (name == "mWeaponBuyNumArray") return WeaponId::NUM;
    if (name == "mShieldBuyNumArray") return ShieldId::NUM;
    if (name == "mAutoPointArray") return GameConst::MAX_AUTO_POINT_NUM;
    if (name == "mJobClearTimeArray" || name == "mJobMaxFloorArray") return JobId::NUM;
    return GameConst::MAX_SAVE_DATA_NUM;  // the record's slot arrays
  }
};

template <class T>
T Filled() {
  T record;
  FillVisitor v;
  record.VisitFields(v);
  return record;
}

struct Records {
  SystemSaveData system = Filled<SystemSaveData>();
  PlayerSaveData player = Filled<PlayerSaveData>();
  RecordSaveData record = Filled<RecordSaveData>();
};

// Write straight from the fields and Read straight into them.
template <class T>
void WriteRead(T& record, T& into, size_t& bytes) {
  std::vector<uint8_t> out = SaveFormat::Write(record);
  std::string error;
  if (!SaveFormat::Read(out, into, error)) std::abort();
  bytes += out.size();
  benchmark::DoNotOptimize(into);
}

// The same through an object per member and the general object-graph reader.
template <class T>
void WriteReadViaObject(T& record, T& into, size_t& bytes) {
  std::vector<uint8_t> out = SaveFormat::Encode(SaveFormat::ToObject(record));
  SaveObject object;
  std::string error;
  if (!SaveFormat::DecodeGeneral(out, &SaveSchema::Of<T>(), object, error)) std::abort();
  SaveFormat::FromObject(std::move(object), into);
  bytes += out.size();
  benchmark::DoNotOptimize(into);
}

template <class T>
void WriteOnly(T& record, T&, size_t& bytes) {
  std::vector<uint8_t> out = SaveFormat::Write(record);
  bytes += out.size();
  benchmark::DoNotOptimize(out.data());
}

// Read alone, from bytes written once.
template <class T>
void ReadOnly(T& record, T& into, size_t& bytes) {
  static const std::vector<uint8_t> written = SaveFormat::Write(record);
  std::string error;
  if (!SaveFormat::Read(written, into, error)) std::abort();
  bytes += written.size();
  benchmark::DoNotOptimize(into);
}

// The three records into a second set; `step` runs one record.
template <void (*System)(SystemSaveData&, SystemSaveData&, size_t&),
          void (*Player)(PlayerSaveData&, PlayerSaveData&, size_t&),
          void (*Record)(RecordSaveData&, RecordSaveData&, size_t&)>
void Run(benchmark::State& state) {
  Records in, out;
  size_t bytes = 0;
  for (auto _ : state) {
    System(in.system, out.system, bytes);
    Player(in.player, out.player, bytes);
    Record(in.record, out.record, bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_SaveWriteRead(benchmark::State& state) {
  Run<WriteRead<SystemSaveData>, WriteRead<PlayerSaveData>, WriteRead<RecordSaveData>>(state);
}
BENCHMARK(BM_SaveWriteRead);

void BM_SaveWriteReadViaObject(benchmark::State& state) {
  Run<WriteReadViaObject<SystemSaveData>, WriteReadViaObject<PlayerSaveData>, WriteReadViaObject<RecordSaveData>>(state);
}
BENCHMARK(BM_SaveWriteReadViaObject);

void BM_SaveWrite(benchmark::State& state) {
  Run<WriteOnly<SystemSaveData>, WriteOnly<PlayerSaveData>, WriteOnly<RecordSaveData>>(state);
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
  Run<ReadOnly<SystemSaveData>, ReadOnly<PlayerSaveData>, ReadOnly<RecordSaveData>>(state);
}
BENCHMARK(BM_SaveRead);

}  // namespace
