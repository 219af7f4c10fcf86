// The pages of the help window that show data: the hero's status, the records, the goods on a
// shop shelf and a monster.
#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/MonsterStatusData.h"
#include "data/ItemId.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "data/MonsterParamData.h"
#include "data/ShieldParamData.h"
#include "data/WeaponParamData.h"
#include "menus/HelpWindow.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/MonsterSpriteMaster.h"
#include "presentation/MyStringUtil.h"
#include "presentation/StringConvertUtil.h"
#include "save/Global.h"

namespace {
// Turns a number into text with full-width digits. The pages use these for the PutText columns, so
// that values line up with the full-width labels, while the PutBf lines take the plain digits of
// S.
std::string Full(int64_t v) { return StringConvertUtil::ConvHalf2Full(std::to_string(v)); }
std::string Full(const std::string& s) { return StringConvertUtil::ConvHalf2Full(s); }
std::string S(int64_t v) { return std::to_string(v); }

// The integer product times 0.01 in single precision, rounded.
int32_t PercentOf(int32_t ratio, int32_t points) {
  // Both factors are multiplied as int32 before the cast, so the product has to stay within the
  // int32 range. A ratio of 35 on 12 points gives 420, about 4.2, and so 4.
  return GameCalcUtil::Round2Int(static_cast<float>(ratio * points) * 0.01f);
}

// Works on job, weapon and shield rows alike because each has GetStatusOptionLevel. The pet's
// levels come from GetPetStatusOptionLevel instead, so the pet block uses a lambda of its own.
template <class Row>
int32_t Option(const Row& row, int32_t id) { return row.GetStatusOptionLevel(id); }

// Lets a page read player fields with no null test when no player data is loaded: a default-built
// record then stands in. That record is static, so the returned reference stays valid after the
// call.
const PlayerSaveData& PlayerOrEmpty() {
  static const PlayerSaveData empty;
  const PlayerSaveData* p = Global::Instance().GetPlayerSD();
  return p ? *p : empty;
}
}  // namespace

// ---- Status data -----------------------------------------------------------------------------

void HelpWindow::OpenStatusDataHelp() {
  // OpenPage is called before ROOT is tested, so the request reaches it even when there is no node
  // tree. The rows are put only when ROOT is set afterwards. The other pages start the same way.
  OpenPage("STATUS_DATA", "OpenStatusDataHelp");
  if (!ROOT) return;
  Global& g = Global::Instance();
  const bool eng = g.IsEnglish();
  // The job, weapon, shield and pet pointers of this status are dereferenced further down without
  // a test, so all four must be set. Having no pet is told by the row's monster id, not by a null
  // pointer.
  const HeroStatusData& h = MenuHeroStatus();
  const int32_t str = h.GetStatusPoint(StatusTypeId::STR), vit = h.GetStatusPoint(StatusTypeId::VIT);
  const int32_t intel = h.GetStatusPoint(StatusTypeId::INT);

  // Rows go between InitCommonStart and InitCommonEnd. The end call derives its argument from
  // mLinePosY, the cursor left by the last row, so new rows must be put before it or they are not
  // counted.
  InitCommonStart(true);
  UsePictureGutter(true);
  SetTitleText(eng ? " STATUS DATA " : " ｽﾃｰﾀｽ ﾃﾞｰﾀ ");
  MoveRows(-1);
  PutText(true, "ＬＶ" + Full(h.mLevel), 1);
  struct Row {
    const char* eng;
    const char* jpn;
    int32_t value;
  };
  const Row rows[] = {{"　ＮＯＷ　ＨＰ", "　げんざいＨＰ", h.mHpNow},
                      {"　ＭＡＸ　ＨＰ", "　さいだいＨＰ", h.mHpMax},
                      {"　ＳＴＲ", "　ＳＴＲ　：　ちから", str},
                      {"　ＶＩＴ", "　ＶＩＴ　：　たいりょく", vit},
                      {"　ＩＮＴ", "　ＩＮＴ　：　かしこさ", intel},
                      {"　ＳＰＤ", "　ＳＰＤ　：　すばやさ", h.GetStatusPoint(StatusTypeId::SPD)},
                      {"　ＬＵＫ", "　ＬＵＫ　：　うんのよさ", h.GetStatusPoint(StatusTypeId::LUK)}};
  for (const Row& r : rows) {
    // The last argument of PutText is the number of rows to advance. The label passes 0 so that
    // its value lands on the same row, and the value then moves the cursor on.
    PutText(true, r.eng, r.jpn, 0);
    PutText(false, Full(r.value), 1);
  }
  PutText(true, "　ＦＯＲ　ＮＥＸＴ　ＬＥＶＥＬ", "　つぎのレベルまであと", 0);
  // Shows the experience still missing, not the threshold: with 100 needed and 30 gained it prints
  // 70.
  PutText(false, Full(h.mNextLevelExp - h.mCurrentExp) + "ＥＸＰ", 2);

  struct Block {
    const char* mark;
    const char* label1Eng;
    const char* label1Jpn;
    int32_t ratio;
    const char* label2Eng;
    const char* label2Jpn;
    int32_t value;
    // Rows to advance after the value. The third block uses 2, which leaves an empty row before
    // the option list.
    int32_t last;
  };
  // The letters c, e and g tie each ratio to the formulas further down, where the same letter
  // stands before the percentage. Change a letter in both places.
  const Block blocks[] = {
      {" c", "　　ＷＥＡＰＯＮ　ＤＵＲＡＢＩＬＩＴＹ", "　　ぶきたいきゅうりょく", h.mAttackRatio,
       "　　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　　ぶつりこうげきりょく", h.mAttackValue, 1},
      {" e", "　　ＳＨＩＥＬＤ　ＤＵＲＡＢＩＬＩＴＹ", "　　たてたいきゅうりょく", h.mGuardRatio,
       "　　ＧＵＡＲＤ　ＰＯＷＥＲ", "　　ぼうぎょりょく", h.mGuardValue, 1},
      {" g", "　　ＭＡＧＩＣ　ＥＮＥＲＧＹ", "　　まほうエネルギー", h.mMagicRatio, "　　ＭＡＧＩＣ　ＰＯＷＥＲ",
       "　　まほうこうげきりょく", h.mMagicValue, 2}};
  for (const Block& b : blocks) {
    // PutBf does not move the cursor, so the mark is drawn first and shares the row with the
    // label. The wide spaces that open the label keep its text clear of the mark.
    PutBf(b.mark, -3, mLinePosY);
    PutText(true, b.label1Eng, b.label1Jpn, 0);
    PutText(false, Full(b.ratio), 1);
    PutText(true, b.label2Eng, b.label2Jpn, 0);
    PutText(false, Full(b.value), b.last);
  }

  static const char* kMarks[8] = {" あ", " い", " う", " え", " お", " か", " き", " く"};
  for (int i = 0; i < 8; ++i) {
    // Relies on eight consecutive option ids starting at FIRE, in the order of kMarks: i = 0 is
    // FIRE and i = 7 is FIRE + 7. Reordering the ids would pair marks with the wrong names.
    const auto id = static_cast<StatusOptionId::ID>(StatusOptionId::FIRE + i);
    PutBf(kMarks[i], -3, mLinePosY);
    PutText(true, "　　" + StatusOptionId::GetInfo(id, eng), 0);
    PutText(false, "ＬＶ" + Full(h.GetStatusOptionLevel(id)), i == 7 ? 2 : 1);
  }

  bool anyMastered = false;
  for (int32_t id = JobId::KNIGHT; id < JobId::NUM; ++id) {
    // A job counts as mastered once its best clear time is at least 1. The heading is put by the
    // first such job, so neither it nor the gap after the list appears when there is none.
    if (g.GetRecordSD().GetBestClearTime(static_cast<JobId::ID>(id)) < 1) continue;
    if (!anyMastered) PutText(true, "ＭＡＳＴＥＲ　ＪＯＢ　ＳＫＩＬＬ", "マスタージョブスキル", 1);
    anyMastered = true;
    PutText(true, "　" + JobParamMaster::GetParam(id).GetSkillInfo(eng), 1);
  }
  if (anyMastered) MoveRows(1);

  const JobParamData& job = *h.mJobParam;
  PutText(true, Full(job.GetName(eng)) + (PlayerOrEmpty().IsMixJob() ? (eng ? "(ＭＩＸ)" : "(ミックス)") : ""), 2);
  // The name has already moved the cursor two rows, so the picture is placed next to the option
  // line that follows. PutImg leaves the cursor where it is.
  PutImg(HeroSpriteMaster::GetHeroBodySprite(job.GetPicNo()), -2, mLinePosY + 1, 21, 21);
  PutOptionLine(Option(job, 1), Option(job, 2), Option(job, 3), Option(job, 4), Option(job, 5), Option(job, 6),
                Option(job, 7), Option(job, 8));
  PutText(true, "　" + job.GetSkillInfo(eng), 2);

  const WeaponParamData& w = *h.mWeaponParam;
  PutText(true, Full(w.GetName(eng)), 2);
  PutImg(HeroSpriteMaster::GetHeroWeaponSprite(w.GetPicNo()), -2, mLinePosY + 1, 21, 21);
  PutOptionLine(Option(w, 1), Option(w, 2), Option(w, 3), Option(w, 4), Option(w, 5), Option(w, 6), Option(w, 7),
                Option(w, 8));
  PutText(true, "　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　ぶつりこうげきりょく", 1);
  // With STR 40 and a ratio of 25 the bonus is 10, and the next line reads 40 + 10 = 50. That
  // total is mAttackValue from the status, not a sum made here, so PercentOf must round just as
  // the battle calculation does for the line to add up.
  const int32_t atkBonus = PercentOf(h.mAttackRatio, str);
  PutBf("  STR" + S(str) + " * c" + S(h.mAttackRatio) + "% = " + S(atkBonus), 0, mLinePosY);
  MoveRows(1);
  PutBf("  STR" + S(str) + " + " + S(atkBonus) + " = " + S(h.mAttackValue), 0, mLinePosY);
  MoveRows(1);
  PutText(true, "　ＭＡＧＩＣ　ＰＯＷＥＲ", "　まほうこうげきりょく", 1);
  // Magic has no base term: the percentage of INT is the whole power, so one formula line is
  // enough. The result is read from the status.
  PutBf("  INT" + S(intel) + " * g" + S(h.mMagicRatio) + "% = " + S(h.mMagicValue), 0, mLinePosY);
  MoveRows(2);

  const ShieldParamData& sh = *h.mShieldParam;
  PutText(true, Full(sh.GetName(eng)), 2);
  PutImg(HeroSpriteMaster::GetHeroShieldSprite(sh.GetPicNo()), -2, mLinePosY + 5, 21, 21);
  PutOptionLine(Option(sh, 1), Option(sh, 2), Option(sh, 3), Option(sh, 4), Option(sh, 5), Option(sh, 6),
                Option(sh, 7), Option(sh, 8));
  PutText(true, "　ＧＵＡＲＤ　ＰＯＷＥＲ", "　ぼうぎょりょく", 1);
  // Same scheme as the attack power, on VIT: 30 points at 50% give a bonus of 15 and a guard power
  // of 45, the latter again read from the status.
  const int32_t grdBonus = PercentOf(h.mGuardRatio, vit);
  PutBf("  VIT" + S(vit) + " * e" + S(h.mGuardRatio) + "% = " + S(grdBonus), 0, mLinePosY);
  MoveRows(1);
  PutBf("  VIT" + S(vit) + " + " + S(grdBonus) + " = " + S(h.mGuardValue), 0, mLinePosY);
  MoveRows(2);

  const MonsterParamData& pet = *h.mPetParam;
  // MonsterId::ZERO marks the absence of a pet, and the whole block is then left out.
  if (pet.mMonsterId != MonsterId::ZERO) {
    PutText(true, Full(pet.GetName(eng)) + " ＬＶ" + Full(h.mPetLevel), 2);
    // Monster pictures differ in size by size id, unlike the fixed 21 by 21 pictures of the job
    // and the gear.
    const auto size = static_cast<float>(MonsterSizeId::GetImageSize(pet.GetSizeId()));
    PutImg(MonsterSpriteMaster::GetSprite(pet, 0), -2, mLinePosY + 1, size, size);
    auto po = [&pet](int32_t id) { return pet.GetPetStatusOptionLevel(id); };
    PutOptionLine(po(1), po(2), po(3), po(4), po(5), po(6), po(7), po(8));
    PutBf("ちつ" + S(h.mPetCount), 0, mLinePosY);
    PutText(true, "　　　　→　" + Full(h.mPetCount) + "　ＦＬＯＯＲＳ　ＬＥＦＴ",
            "　　　　→　あと" + Full(h.mPetCount) + "かいフロアをいどうするとにげる", 1);
    PutText(true, "　　　　　　ＲＥＣＯＶＥＲ　ＢＹ　ＳＴＯＰＰＩＮＧ", "　　　　　　たちどまってきゅうけいさせるとかいふく", 2);
  }
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// ---- Record data -----------------------------------------------------------------------------

void HelpWindow::OpenRecordDataHelp() {
  OpenPage("RECORD_DATA", "OpenRecordDataHelp");
  if (!ROOT) return;
  Global& g = Global::Instance();
  const bool eng = g.IsEnglish();
  const SystemSaveData& sys = g.GetSystemSD();
  const RecordSaveData& rec = g.GetRecordSD();
  const PlayerSaveData& p = PlayerOrEmpty();

  InitCommonStart(true);
  SetTitleText(eng ? " RECORD DATA " : " ﾚｺｰﾄﾞ ﾃﾞｰﾀ ");
  MoveRows(-1);
  PutText(true, "ＡＣＣＵＭＵＬＡＴＩＯＮ", "ちくせき", 1);
  // Takes the value as finished text, because the entries mix counts, durations, floors and coins,
  // each with its own formatting.
  auto row = [this](const char* e, const char* j, const std::string& value) {
    PutText(true, e, j, 0);
    PutText(false, value, 1);
  };
  row("　ＴＯＴＡＬ　ＰＬＡＹ　ＴＩＭＥ", "　トータルプレーじかん", Full(MyStringUtil::CreateTimeStr(sys.mTotalPlayTime, true)));
  row("　ＣＬＥＡＲ　ＮＵＭ", "　クリアかいすう", Full(sys.mTotalClearNum));
  row("　ＫＩＬＬ　ＮＵＭ", "　たおしたかず", Full(sys.CountTotalKillNum()));
  row("　ＤＥＡＴＨ　ＮＵＭ", "　やられたかず", Full(sys.mTotalDeathNum));
  row("　ＫＩＮＧＳ　ＣＯＩＮ", "　おうさまのコイン", Full(sys.GetKingsCoin()) + "Ｇ");
  MoveRows(1);

  PutText(true, "ＣＵＲＲＥＮＴ　ＲＥＣＯＲＤ", "こんかいのきろく", 1);
  // A mixed job has no single name to look up, so a fixed word replaces the name of the job id.
  const std::string job = p.IsMixJob() ? (eng ? "ＭＩＸ" : "ミックス") : Full(JobParamMaster::GetParam(p.GetJobId()).GetName(eng));
  row("　ＪＯＢ", "　ジョブ", job);
  row("　ＣＬＥＡＲ　ＴＩＭＥ", "　クリアタイム", CreateClearTimeStr(p.mClearTime));
  row("　ＰＬＡＹ　ＴＩＭＥ", "　プレーじかん", CreateClearTimeStr(p.mPlayTime));
  row("　ＲＥＡＣＨ　ＦＬＯＯＲ", "　とうたつフロア", CreateFloorStr(p.mMaxFloor));
  row("　ＫＩＬＬ　ＮＵＭ", "　たおしたかず", Full(p.mKillNum));
  row("　ＤＥＡＴＨ　ＮＵＭ", "　やられたかず", Full(p.mDeathNum));
  MoveRows(1);

  PutText(true, "ＢＥＳＴ　ＲＥＣＯＲＤ", "さいこうきろく", 0);
  PutText(false, "ＴＩＭＥ　　ＦＬＯＯＲ", "クリアタイム　　　とうたつ", 1);
  const int64_t coins = sys.GetKingsCoin();
  for (int32_t id = JobId::ZERO; id < JobId::NUM; ++id) {
    const auto jid = static_cast<JobId::ID>(id);
    // A job is named once it has been taken beyond floor 1 or the coins reach its unlock number.
    // With 300 coins, a job that needs 500 and has a best floor of 1 stays hidden behind question
    // marks; with a best floor of 2 it is listed whatever the coins are.
    if (rec.GetMaxFloor(jid) > 1 || coins >= JobId::GetUnlockCoinNum(id)) {
      PutText(true, "　" + Full(JobParamMaster::GetParam(id).GetName(eng)), 0);
      // Time and floor are both put as values on one row. The trailing wide spaces push the time
      // to the left, so that the floor does not cover it.
      PutText(false, CreateClearTimeStr(rec.GetBestClearTime(jid)) + "　　　　　　　", 0);
      PutText(false, CreateFloorStr(rec.GetMaxFloor(jid)), 1);
    } else {
      PutText(true, "　？？？　" + MyStringUtil::CreateKingsCoinUnlockStr(id, eng), 1);
    }
  }
  MoveRows(1);
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// ---- Goods -----------------------------------------------------------------------------------

void HelpWindow::OpenShopWeaponHelp(const WeaponParamData& param, const HeroStatusData& heroSt) {
  OpenPage("SHOP_WEAPON", "OpenShopWeaponHelp");
  if (!ROOT) return;
  const bool eng = Global::Instance().IsEnglish();
  const int32_t r = param.GetAttackRatio();
  InitCommonStart(true);
  SetIcon(HeroSpriteMaster::GetHeroWeaponSprite(param.GetPicNo()), 21, 21);
  SetTitleText(param.GetName(eng));
  PutText(true, "　ＰＵＲＣＨＡＳＥＤ　ＮＵＭ", "　こうにゅうかいすう", 0);
  PutText(false, Full(Global::Instance().GetSystemSD().GetWeaponBuyNum(param.mWeaponId)), 2);
  PutText(true, "　ＤＵＲＡＢＩＬＩＴＹ", "　たいきゅうりょく", 0);
  PutText(false, Full(r), 1);
  PutText(true, "　(ＲＥＤＵＣＥＤ　ＢＹ　ＫＩＬＬ)", "　(モンスターをたおすたびにしょうもうする)", 2);
  const int32_t str = heroSt.GetStatusPoint(StatusTypeId::STR);
  const int32_t b = PercentOf(r, str);
  // This weapon is not necessarily the one in hand, so the power is worked out here from its own
  // ratio and the hero's STR instead of being read from mAttackValue. Ratio 60 with STR 25 gives a
  // bonus of 15 and a power of 40.
  const int32_t v = str + b;
  PutText(true, "　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　そうびしたときのぶつりこうげきりょく", 0);
  PutText(false, Full(v), 1);
  PutBf(" STR" + S(str) + " * c" + S(r) + "% = " + S(b), 0, mLinePosY);
  MoveRows(1);
  PutBf(" STR" + S(str) + " + " + S(b) + " = " + S(v), 0, mLinePosY);
  MoveRows(2);
  const int32_t gr = param.GetMagicRatio();
  // A weapon without a magic ratio gets no magic section at all.
  if (gr > 0) {
    PutText(true, "　ＭＡＧＩＣ　ＥＮＥＲＧＹ", "　まほうエネルギー", 0);
    PutText(false, Full(gr), 1);
    PutText(true, "　(ＲＥＤＵＣＥＤ　ＢＹ　ＫＩＬＬ)", "　(まほうでモンスターをたおすたびにしょうひする)", 2);
    const int32_t intel = heroSt.GetStatusPoint(StatusTypeId::INT);
    int32_t m = PercentOf(gr, intel);
    // Magic power is shown as at least 1. Ratio 5 with INT 8 comes to 0.4, which rounds to 0 and
    // is raised to 1; the formula line below prints the raised figure too.
    if (m < 2) m = 1;
    PutText(true, "　ＭＡＧＩＣ　ＰＯＷＥＲ", "　そうびしたときのまほうこうげきりょく", 0);
    PutText(false, Full(m), 1);
    PutBf(" INT" + S(intel) + " * g" + S(gr) + "% = " + S(m), 0, mLinePosY);
    MoveRows(2);
  }
  auto o = [&param](int32_t id) { return param.GetStatusOptionLevel(id); };
  // The eight levels are passed by position in id order, 1 to 8, so the order of the arguments
  // decides which option each level is shown for.
  PutOptionInfo(o(1), o(2), o(3), o(4), o(5), o(6), o(7), o(8));
  MoveRows(1);
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// Mirrors the weapon page with VIT and the guard ratio, without a magic section. A change to the
// shared layout or to the formula lines has to be made in both.
void HelpWindow::OpenShopShieldHelp(const ShieldParamData& param, const HeroStatusData& heroSt) {
  OpenPage("SHOP_SHIELD", "OpenShopShieldHelp");
  if (!ROOT) return;
  const bool eng = Global::Instance().IsEnglish();
  const int32_t r = param.GetGuardRatio();
  InitCommonStart(true);
  SetIcon(HeroSpriteMaster::GetHeroShieldSprite(param.GetPicNo()), 21, 21);
  SetTitleText(param.GetName(eng));
  PutText(true, "　ＰＵＲＣＨＡＳＥＤ　ＮＵＭ", "　こうにゅうかいすう", 0);
  PutText(false, Full(Global::Instance().GetSystemSD().GetShieldBuyNum(param.mShieldId)), 2);
  PutText(true, "　ＤＵＲＡＢＩＬＩＴＹ", "　たいきゅうりょく", 0);
  PutText(false, Full(r), 1);
  PutText(true, "　(ＲＥＤＵＣＥＤ　ＢＹ　ＤＡＭＡＧＥ)", "　(ダメージをうけるたびにしょうもうする)", 2);
  const int32_t vit = heroSt.GetStatusPoint(StatusTypeId::VIT);
  const int32_t b = PercentOf(r, vit);
  const int32_t v = vit + b;
  PutText(true, "　ＧＵＡＲＤ　ＰＯＷＥＲ", "　そうびしたときのぼうぎょりょく", 0);
  PutText(false, Full(v), 1);
  PutBf(" VIT" + S(vit) + " * e" + S(r) + "% = " + S(b), 0, mLinePosY);
  MoveRows(1);
  PutBf(" VIT" + S(vit) + " + " + S(b) + " = " + S(v), 0, mLinePosY);
  MoveRows(2);
  auto o = [&param](int32_t id) { return param.GetStatusOptionLevel(id); };
  PutOptionInfo(o(1), o(2), o(3), o(4), o(5), o(6), o(7), o(8));
  MoveRows(1);
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

void HelpWindow::OpenShopItemHelp(int32_t itemId, const HeroStatusData& heroSt) {
  (void)heroSt;
  OpenPage("SHOP_ITEM", "OpenShopItemHelp");
  if (!ROOT) return;
  const bool eng = Global::Instance().IsEnglish();
  InitCommonStart(true);
  UsePictureGutter(true);
  SetIcon(HeroSpriteMaster::GetHeroItemSprite(itemId), 21, 21);
  SetTitleText(ItemId::GetName(itemId, eng));
  PutText(true, "　　" + ItemId::GetHelp(itemId, eng), 3);
  PutText(true, "ＯＴＨＥＲ　ＩＴＥＭＳ　∨", "そのほかのアイテム　∨", 2);
  for (int32_t id = ItemId::POTION_HP; id < ItemId::NUM; ++id) {
    // The chosen item is already described at the top, so it is skipped here and does not appear
    // twice.
    if (id == itemId) continue;
    // Drawn before the name moves the cursor, so picture and name share a row. Each entry takes
    // three rows: one for the name and two for the help text.
    PutImg(HeroSpriteMaster::GetHeroItemSprite(id), -3, mLinePosY, 21, 21);
    PutText(true, "　　　" + Full(ItemId::GetName(id, eng)), 1);
    PutText(true, "　　" + ItemId::GetHelp(id, eng), 2);
  }
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// ---- Monster ---------------------------------------------------------------------------------

void HelpWindow::OpenMonsterHelp(const MonsterStatusData& mnsSt) {
  OpenPage("MONSTER", "OpenMonsterHelp");
  if (!ROOT) return;
  const bool eng = Global::Instance().IsEnglish();
  const MonsterParamData& m = mnsSt.mMonsterParam;
  InitCommonStart(true);
  const auto size = static_cast<float>(MonsterSizeId::GetImageSize(m.GetSizeId()));
  SetIcon(MonsterSpriteMaster::GetSprite(m, 0), size, size);
  SetTitleText(m.GetName(eng));
  PutText(true, "ＫＩＬＬ　ＮＵＭ", "　たおしたかず", 0);
  PutText(false, Full(Global::Instance().GetSystemSD().GetKillNum(m.mMonsterId)), 3);
  // The heading is raised by 8 from the cursor, into the space left by the three-row advance
  // before it, and the EXP label then starts on the cursor's own row.
  PutBf("Lv" + S(mnsSt.mLevel), 0, mLinePosY + 8);
  PutText(true, "　ＥＸＰ", "　けいけんち", 0);
  PutText(false, Full(mnsSt.mExp) + "ＥＸＰ", 3);
  PutBf("HP " + S(mnsSt.mHpMax), 0, mLinePosY + 8);
  PutText(true, "　ＮＯＷ　ＨＰ", "　げんざいＨＰ", 0);
  PutText(false, Full(mnsSt.mHpNow), 1);
  PutText(true, "　ＭＡＸ　ＨＰ", "　さいだいＨＰ", 0);
  PutText(false, Full(mnsSt.mHpMax), 3);
  PutBf("c " + S(mnsSt.mAttackPower), 0, mLinePosY + 8);
  PutText(true, "　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　こうげきりょく", 0);
  PutText(false, Full(mnsSt.mAttackPower), 2);
  const int32_t g = m.GetGuardRatio();
  if (g > 0) {
    // The attack row advanced by only 2. This adds the third row that the raised heading below
    // needs, and only when there is a guard ratio to show.
    MoveRows(1);
    PutBf(std::string(eng ? "DAMAGE" : "ﾀﾞﾒｰｼﾞ") + " -" + S(g) + "%", 0, mLinePosY + 8);
    // Pads to two digits so the sentence keeps its width: 5 becomes 05, while 12 stays as it is.
    const std::string digits = Full((g < 10 ? "0" : "") + S(g));
    PutText(true, "　ＣＵＴ　" + digits + "　ＰＥＲＣＥＮＴ　ＯＦ　ＤＡＭＡＧＥ",
            "　ぶつりダメージの" + digits + "パーセントをガードする", 2);
  }
  struct Element {
    const char* mark;
    const char* eng;
    const char* jpn;
    int32_t resistance;
  };
  // Resistances are taken from the monster's status rather than from its parameter row, so the
  // page shows the values this very monster has.
  const Element elements[] = {{"あ", "　　　ＦＩＲＥ", "　　　ひぞくせい", mnsSt.mResistanceFire},
                              {"い", "　　　ＷＡＴＥＲ", "　　　みずぞくせい", mnsSt.mResistanceWater},
                              {"う", "　　　ＥＬＥＣ", "　　　かみなりぞくせい", mnsSt.mResistanceElec},
                              {"え", "　　　ＥＡＲＴＨ", "　　　ちぞくせい", mnsSt.mResistanceEarth}};
  for (const Element& e : elements) {
    PutBf(std::string(e.mark) + MyStringUtil::CreateElementalWeaknessesStr(e.resistance, eng), 0, mLinePosY);
    PutText(true, e.eng, e.jpn, 0);
    PutText(false, GetMagicGuardStr(e.resistance, eng), 1);
  }
  PutText(true, "", 1);
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}
