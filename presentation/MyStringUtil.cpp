/*
 * Builds short display texts. Where a text has a form with `out`, that form does the work in the
 * caller's buffer without using the heap, and the std::string form runs it on a local ShortText
 * and copies the result out.
 */
#include "presentation/MyStringUtil.h"

#include "data/JobId.h"
#include "presentation/StringConvertUtil.h"

namespace {

// At least two digits, like the "D2" number format: 5 -> "05", -5 -> "-05", 123 -> "123".
void D2(ShortText& out, int32_t v) { out.AppendInt(v, 2); }

// The number is padded in its own buffer because PadLeft counts and shifts everything written so
// far, which in `out` would include the mark. 80 becomes " 80" and then "c 80%"; 1234 is already
// wider than three and stays as it is.
void Ratio(const char* mark, int32_t ratio, bool space, ShortText& out) {
  ShortText n;
  n.AppendInt(ratio);
  if (space) n.PadLeft(3);  // right-aligned in at least three characters
  out.Clear().Append(mark).Append(n.View()).Append('%');
}

}  // namespace

void MyStringUtil::CreateTimeStr(int32_t sec, bool eng, ShortText& out) {
  int32_t h = sec / 3600;
  // Whole minutes less those already counted as hours: 3723 gives h = 1, m = 62 - 60 = 2 and s =
  // 3.
  int32_t m = sec / 60 - h * 60;
  int32_t s = sec % 60;
  out.Clear();
  // The English clock keeps its minutes even when they are 0: 45 gives "00:45".
  if (eng) {
    if (sec >= 3600) out.AppendInt(h).Append(':');
    D2(out, m);
    out.Append(':');
    D2(out, s);
    return;
  }
  // The largest sec gives 596523 hours, 22 bytes of UTF-8 in all, so the text fits ShortText
  // uncut.
  if (sec >= 3600) out.AppendInt(h).Append("時間");
  // Minutes are left out below one minute but kept at 0 behind an hour: 45 gives "45秒", 3605 gives
  // "1時間00分05秒".
  if (m > 0 || h > 0) {
    D2(out, m);
    out.Append("分");
  }
  D2(out, s);
  out.Append("秒");
}

std::string MyStringUtil::CreateTimeStr(int32_t sec, bool eng) {
  ShortText t;
  CreateTimeStr(sec, eng, t);
  return t.Str();
}

void MyStringUtil::CreateFloorStr(int32_t floor, ShortText& out) {
  out.Clear();
  if (floor <= 0) out.Append("1F");
  else out.Append('B').AppendInt(floor).Append('F');
}

std::string MyStringUtil::CreateFloorStr(int32_t floor) {
  ShortText t;
  CreateFloorStr(floor, t);
  return t.Str();
}

std::string MyStringUtil::CreateKingsCoinUnlockStr(int32_t jobId, bool eng) {
  std::string cost = StringConvertUtil::ConvHalf2Full(std::to_string(JobId::GetUnlockCoinNum(jobId)));
  if (eng) return "ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ　" + cost + "Ｇ";
  return "おうさまのコイン　" + cost + "Ｇ でアンロック";
}

std::string MyStringUtil::CreateElementalWeaknessesStr(int32_t resistanceValue, bool eng) {
  switch (resistanceValue) {
    case 0: return eng ? "+" : "h";
    case 1: return eng ? "-" : "l";
    case 2: return eng ? "*" : "j";
    default: return "?";
  }
}

void MyStringUtil::CreateAttackRatio(int32_t ratio, bool space, ShortText& out) { Ratio("c", ratio, space, out); }
void MyStringUtil::CreateGuardRatio(int32_t ratio, bool space, ShortText& out) { Ratio("e", ratio, space, out); }
void MyStringUtil::CreateMagicRatio(int32_t ratio, bool space, ShortText& out) { Ratio("g", ratio, space, out); }
std::string MyStringUtil::CreateAttackRatio(int32_t ratio, bool space) {
  ShortText t;
  CreateAttackRatio(ratio, space, t);
  return t.Str();
}
std::string MyStringUtil::CreateGuardRatio(int32_t ratio, bool space) {
  ShortText t;
  CreateGuardRatio(ratio, space, t);
  return t.Str();
}
std::string MyStringUtil::CreateMagicRatio(int32_t ratio, bool space) {
  ShortText t;
  CreateMagicRatio(ratio, space, t);
  return t.Str();
}
