#pragma once
// What every picture sheet holds: the cell size read from the sheet's name, and for the sheets
// the game indexes through its tables (monsters, hero bodies, weapons, shields, items, effects,
// glyphs, pet hearts, the interface kit) the list of cells with the key an artist writes for each one. Shared by
// the sheet baker, the contact-sheet renderer and the art completeness test. Header only, so
// that a test can use it without linking the tools.
// Numeric keys work for every sheet as well.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/AsciiMaster.h"
#include "presentation/UiKit.h"
#include "tools/pixbake/ArtNames.h"

#include "data/EffectId.h"
#include "data/ItemId.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "data/MonsterId.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldId.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponId.h"
#include "data/WeaponParamMaster.h"

namespace artcat {

enum class Kind { PLAIN, MONSTER, BODY, WEAPON, SHIELD, ITEM, EFFECT, GLYPH, PET_HEART, UI_KIT };

struct SheetInfo {
  std::string name;      // folder / file name, e.g. "monster20x20"
  Kind kind = Kind::PLAIN;
  int cellW = 0, cellH = 0;
  bool sizeInName = false;  // false: the sheet is one picture whose size a source gives
  int monsterSizeId = 0;    // MonsterSizeId value of a monster sheet (1..4)
};

// One cell the game's tables use.
struct Entry {
  int index = 0;
  std::string key;     // what a source block's header says, e.g. "SLIME 1", "LONGSWORD", "\"a\""
  std::string label;   // what a person reads on the contact sheet
  bool required = true;  // must hold a picture in the finished game
};

// Hero-doll marks that share the body sheet, behind the twenty jobs' pictures (2..41).
inline constexpr int kBodyMouthIndex = 42;
inline constexpr int kBodySweatIndex = 43;
inline constexpr int kBodyMouth2Index = 44;  // the doll's second pose
inline constexpr int kBodySweat2Index = 45;
inline constexpr int kPetHeartCount = 7;  // pet count 0 to 6

// Trailing "<W>x<H>" of a sheet name.
inline bool CellSizeFromName(const std::string& name, int& w, int& h) {
  size_t x = name.find_last_of('x');
  if (x == std::string::npos || x == 0 || x + 1 >= name.size()) return false;
  size_t start = x;
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  if (start == x || x - start > 4 || name.size() - x - 1 > 4) return false;
  for (size_t i = x + 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  w = std::stoi(name.substr(start, x - start));
  h = std::stoi(name.substr(x + 1));
  return w > 0 && h > 0;
}

inline SheetInfo DescribeSheet(const std::string& name) {
  SheetInfo s;
  s.name = name;
  s.sizeInName = CellSizeFromName(name, s.cellW, s.cellH);
  if (!s.sizeInName) s.cellW = s.cellH = 0;
  if (name == "monster16x16") s.kind = Kind::MONSTER, s.monsterSizeId = 1;
  else if (name == "monster20x20") s.kind = Kind::MONSTER, s.monsterSizeId = 2;
  else if (name == "monster32x32") s.kind = Kind::MONSTER, s.monsterSizeId = 3;
  else if (name == "monster40x40") s.kind = Kind::MONSTER, s.monsterSizeId = 4;
  else if (name == "body21x21") s.kind = Kind::BODY;
  else if (name == "weapon21x21") s.kind = Kind::WEAPON;
  else if (name == "shield21x21") s.kind = Kind::SHIELD;
  else if (name == "item21x21") s.kind = Kind::ITEM;
  else if (name == "effect20x20") s.kind = Kind::EFFECT;
  else if (name == "font_6x8" || name == "font_8x9") s.kind = Kind::GLYPH;
  else if (name == "icon_petheart_9x8") s.kind = Kind::PET_HEART;
  else if (UiKit::CellsOfSheet(name).count > 0) s.kind = Kind::UI_KIT;
  return s;
}

inline const char* KindName(Kind k) {
  switch (k) {
    case Kind::MONSTER: return "monster";
    case Kind::BODY: return "job";
    case Kind::WEAPON: return "weapon";
    case Kind::SHIELD: return "shield";
    case Kind::ITEM: return "item";
    case Kind::EFFECT: return "effect";
    case Kind::GLYPH: return "glyph";
    case Kind::PET_HEART: return "pet count";
    case Kind::UI_KIT: return "interface picture";
    default: return "picture";
  }
}

// Whether a sheet's cells have names (the others take plain numbers only).
inline bool NamesAvailable(Kind k) { return k != Kind::PLAIN; }

namespace detail {

inline std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The code point of a one-character UTF-8 text (at most three bytes).
inline char32_t Decode(const std::string& ch) {
  if (ch.empty()) return 0;
  auto b = static_cast<unsigned char>(ch[0]);
  if (b < 0x80) return b;
  if (ch.size() == 2) return static_cast<char32_t>(((b & 0x1F) << 6) | (ch[1] & 0x3F));
  if (ch.size() == 3) return static_cast<char32_t>(((b & 0x0F) << 12) | ((ch[1] & 0x3F) << 6) | (ch[2] & 0x3F));
  return 0;
}

// What the mark glyphs show; every other glyph shows its own character.
inline const char* GlyphMeaning(char32_t c) {
  switch (c) {
    case U'a': return "coin";
    case U'c': return "attack";
    case U'e': return "guard";
    case U'g': return "magic";
    case U'h': return "resist 0";
    case U'l': return "resist 1";
    case U'j': return "resist 2";
    case U'あ': return "fire";
    case U'い': return "water";
    case U'う': return "elec";
    case U'え': return "earth";
    case U'お': return "move";
    case U'か': return "poison";
    case U'き': return "stun";
    case U'く': return "suck";
    case U'せ': return "ad";
    case U'け':
    case U'こ':
    case U'し':
    case U'た':
    case U'ち':
    case U'つ':
    case U'ま': return "icon";
    default: return nullptr;
  }
}

inline void AddMonsterEntries(const SheetInfo& s,
                              std::vector<Entry>& out) {
  auto add = [&](MonsterId::ID id, const char* name, bool required) {
    const auto& p = MonsterParamMaster::GetParam(id);
    if (static_cast<int>(p.GetSizeId()) != s.monsterSizeId) return;
    int pic = static_cast<int>(p.GetPicNo());
    for (int f = 0; f < 2; ++f)
      out.push_back({pic + f, std::string(name) + " " + std::to_string(f),
                     std::string(name) + (f == 0 ? " 0" : " 1"), required});
  };
  add(MonsterId::ZERO, "ZERO", false);
#define BF_ART_X(n) add(MonsterId::n, #n, true);
  BF_ART_MONSTER_NAMES(BF_ART_X)
#undef BF_ART_X
}

inline void AddBodyEntries(std::vector<Entry>& out) {
  auto add = [&](JobId::ID id, const char* name, bool required) {
    int pic = static_cast<int>(JobParamMaster::GetParam(id).GetPicNo());
    for (int f = 0; f < 2; ++f)
      out.push_back({pic + f, std::string(name) + " " + std::to_string(f),
                     std::string(name) + (f == 0 ? " stand" : " step"), required});
  };
  add(JobId::ZERO, "ZERO", false);
#define BF_ART_X(n) add(JobId::n, #n, true);
  BF_ART_JOB_NAMES(BF_ART_X)
#undef BF_ART_X
  out.push_back({kBodyMouthIndex, "MOUTH", "MOUTH", true});
  out.push_back({kBodySweatIndex, "SWEAT", "SWEAT", true});
  out.push_back({kBodyMouth2Index, "44", "MOUTH 2", true});
  out.push_back({kBodySweat2Index, "45", "SWEAT 2", true});
}

inline void AddWeaponEntries(std::vector<Entry>& out) {
#define BF_ART_X(n) \
  out.push_back({static_cast<int>(WeaponParamMaster::GetParam(WeaponId::n).GetPicNo()), #n, #n, true});
  BF_ART_WEAPON_NAMES(BF_ART_X)
#undef BF_ART_X
}

inline void AddShieldEntries(std::vector<Entry>& out) {
#define BF_ART_X(n) \
  out.push_back({static_cast<int>(ShieldParamMaster::GetParam(ShieldId::n).GetPicNo()), #n, #n, true});
  BF_ART_SHIELD_NAMES(BF_ART_X)
#undef BF_ART_X
}

inline void AddItemEntries(std::vector<Entry>& out) {
#define BF_ART_X(n) out.push_back({static_cast<int>(ItemId::n), #n, #n, true});
  BF_ART_ITEM_NAMES(BF_ART_X)
#undef BF_ART_X
}

inline void AddEffectEntries(std::vector<Entry>& out) {
  auto add = [&](EffectId::ID id, const char* name) {
    int base = static_cast<int>(EffectId::GetBasePicNo(id));
    // An effect that plays only its first picture needs no others.
    bool single = EffectId::GetPlayFlow(id) == EffectId::PLAY_FLOW::F0;
    for (int f = 0; f < 3; ++f)
      out.push_back({base + f, std::string(name) + " " + std::to_string(f),
                     std::string(name) + " " + std::to_string(f), !single || f == 0});
  };
#define BF_ART_X(n) add(EffectId::n, #n);
  BF_ART_EFFECT_NAMES(BF_ART_X)
#undef BF_ART_X
}

inline void AddGlyphEntries(std::vector<Entry>& out) {
  for (const auto& [ch, glyph] : AsciiMaster::CHAR_MAP()) {
    char32_t c = Decode(ch);
    const char* meaning = GlyphMeaning(c);
    std::string label = c == U' ' ? "space" : ch;
    if (meaning) label += std::string(" ") + meaning;
    out.push_back({glyph, "\"" + ch + "\"", label, c != U' '});
  }
}

}  // namespace detail

// Every cell the game's tables use in this sheet, ordered by index (ties: required first).
inline std::vector<Entry> Entries(const SheetInfo& s) {
  std::vector<Entry> out;
  switch (s.kind) {
    case Kind::MONSTER: detail::AddMonsterEntries(s, out); break;
    case Kind::BODY: detail::AddBodyEntries(out); break;
    case Kind::WEAPON: detail::AddWeaponEntries(out); break;
    case Kind::SHIELD: detail::AddShieldEntries(out); break;
    case Kind::ITEM: detail::AddItemEntries(out); break;
    case Kind::EFFECT: detail::AddEffectEntries(out); break;
    case Kind::GLYPH: detail::AddGlyphEntries(out); break;
    case Kind::PET_HEART:
      for (int i = 0; i < kPetHeartCount; ++i)
        out.push_back({i, std::to_string(i), "PET " + std::to_string(i), true});
      break;
    case Kind::UI_KIT: {
      // Keys are the cell names of presentation/UiKit.h ("= ICON_CLOSE").
      UiKit::SheetCells cells = UiKit::CellsOfSheet(s.name);
      for (int i = 0; i < cells.count; ++i)
        out.push_back({cells.cells[i].index, cells.cells[i].name, cells.cells[i].name, true});
      break;
    }
    default: break;
  }
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    return a.index != b.index ? a.index < b.index : (a.required && !b.required);
  });
  return out;
}

// The cell count a sheet must at least have so that every index its table uses exists.
inline int MinimumCount(const std::vector<Entry>& entries) {
  int n = 0;
  for (const auto& e : entries) n = std::max(n, e.index + 1);
  return n;
}

}  // namespace artcat
