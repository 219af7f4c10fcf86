#include "presentation/MyStringUtil.h"

#include "data/JobId.h"
#include "presentation/StringConvertUtil.h"

namespace {

// At least two digits, like the "D2" number format: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string D2(int32_t v) {
  int64_t a = v < 0 ? -static_cast<int64_t>(v) : v;
  std::string digits = std::to_string(a);
  if (digits.size() < 2) digits = "0" + digits;
  return v < 0 ? "-" + digits : digits;
}

// Right-aligned in at least `width` characters.
std::string PadLeft(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string Ratio(const char* mark, int32_t ratio, bool space) {
  std::string n = std::to_string(ratio);
  return std::string(mark) + (space ? PadLeft(n, 3) : n) + "%";
}

}  // namespace

std::string MyStringUtil::CreateTimeStr(int32_t sec, bool eng) {
  int32_t h = sec / 3600;
  int32_t m = sec / 60 - h * 60;
  int32_t s = sec % 60;
  if (eng) {
    if (sec < 3600) return D2(m) + ":" + D2(s);
    return std::to_string(h) + ":" + D2(m) + ":" + D2(s);
  }
  std::string out;
  if (sec >= 3600) out += std::to_string(h) + "時間";
  if (m > 0 || h > 0) out += D2(m) + "分";
  out += D2(s) + "秒";
  return out;
}

std::string MyStringUtil::CreateFloorStr(int32_t floor) {
  if (floor <= 0) return "1F";
  return "B" + std::to_string(floor) + "F";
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

std::string MyStringUtil::CreateAttackRatio(int32_t ratio, bool space) { return Ratio("c", ratio, space); }
std::string MyStringUtil::CreateGuardRatio(int32_t ratio, bool space) { return Ratio("e", ratio, space); }
std::string MyStringUtil::CreateMagicRatio(int32_t ratio, bool space) { return Ratio("g", ratio, space); }
