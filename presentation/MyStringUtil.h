#pragma once
// The game's recurring short texts: play times, floor names, the cost line of a locked job,
// resistance marks and equipment ratios (the ratio texts start with the glyph letter of their
// mark: "c" attack, "e" guard, "g" magic).
#include <cstdint>
#include <string>

#include "presentation/InlineText.h"

struct MyStringUtil {
  // 307 -> "05:07", 3723 -> "1:02:03"; Japanese 61 -> "01分01秒", 3600 -> "1時間00分00秒".
  static std::string CreateTimeStr(int32_t sec, bool eng);
  // The same text written into `out` (replacing what it held), for the clock that changes
  // every second.
  static void CreateTimeStr(int32_t sec, bool eng, ShortText& out);
  // "1F" for the camp (0 or less), else "B<n>F".
  static std::string CreateFloorStr(int32_t floor);
  static void CreateFloorStr(int32_t floor, ShortText& out);
  // What a locked job costs in king's coins, in full-width characters.
  static std::string CreateKingsCoinUnlockStr(int32_t jobId, bool eng);
  // 0 "+" / "h", 1 "-" / "l", 2 "*" / "j"; anything else "?".
  static std::string CreateElementalWeaknessesStr(int32_t resistanceValue, bool eng);
  // "c150%"; with space the number is right-aligned in three characters ("c 80%").
  static std::string CreateAttackRatio(int32_t ratio, bool space);
  static std::string CreateGuardRatio(int32_t ratio, bool space);
  static std::string CreateMagicRatio(int32_t ratio, bool space);
  // The same ratio texts written into `out` (replacing what it held).
  static void CreateAttackRatio(int32_t ratio, bool space, ShortText& out);
  static void CreateGuardRatio(int32_t ratio, bool space, ShortText& out);
  static void CreateMagicRatio(int32_t ratio, bool space, ShortText& out);
};
