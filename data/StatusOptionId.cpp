/*
 * Draws a random option and maps option ids to their description and colour. The two lookups are
 * separate switches, so a new option needs a case in both, or it shows the fallback text and
 * white.
 */
#include "data/StatusOptionId.h"

#include "battle/RandomManager.h"

// The upper bound is exclusive, hence SUCK + 1: the draw covers 1..8. This relies on the ids from
// FIRE to SUCK having no gaps.
StatusOptionId::ID StatusOptionId::GetRandomId() {
  RandomManager& random = RandomManager::Instance();
  random.CheckSeed();
  return static_cast<ID>(random.GetIntRand(FIRE, SUCK + 1));
}

// The fallback text ignores eng.
std::string StatusOptionId::GetInfo(int32_t id, bool eng) {
  switch (id) {
    case FIRE: return eng ? "ＦＩＲＥ　ＭＡＧＩＣ" : "ひぞくせいまほうりょく";
    case WATER: return eng ? "ＷＡＴＥＲ　ＭＡＧＩＣ" : "みずぞくせいまほうりょく";
    case ELEC: return eng ? "ＥＬＥＣ　ＭＡＧＩＣ" : "かみなりぞくせいまほうりょく";
    case EARTH: return eng ? "ＥＡＲＴＨ　ＭＡＧＩＣ" : "ちぞくせいまほうりょく";
    case MOVE: return eng ? "ＭＯＶＥ　ＳＰＥＥＤ" : "いどうそくど";
    case POISON: return eng ? "ＰＯＩＳＯＮ　ＡＴＴＡＣＫ" : "どくのついかダメージをあたえる";
    case SLOW: return eng ? "ＳＴＵＮ　ＡＴＴＡＣＫ" : "スタンさせてうごきをとめる";
    case SUCK: return eng ? "ＢＬＯＯＤＳＵＣＫＩＮＧ　ＡＴＴＡＣＫ" : "こうげきヒットじにＨＰをかいふくする";
    default: return "？？？";
  }
}

GameColor StatusOptionId::GetColor(int32_t id) {
  switch (id) {
    case FIRE: return GameConst::OPT_COLOR_FIRE;
    case WATER: return GameConst::OPT_COLOR_WATER;
    case ELEC: return GameConst::OPT_COLOR_ELEC;
    case EARTH: return GameConst::OPT_COLOR_EARTH;
    case MOVE: return GameConst::OPT_COLOR_MOVE;
    case POISON: return GameConst::OPT_COLOR_POISON;
    case SLOW: return GameConst::OPT_COLOR_SLOW;
    case SUCK: return GameConst::OPT_COLOR_SUCK;
    default: return GameColor{1.0f, 1.0f, 1.0f, 1.0f};
  }
}
