/*
 * Draws shop goods, describes them in text and prices them, each as a stateless lookup by item id.
 * LotteryShopItem turns a draw from the shared RandomManager into an id, and that id is the key
 * for the name, help, effect and price functions. GetInfo and CalcPrice also read the hero, so
 * their results follow the hero's state. For parts and magic stones both go through the same
 * GameCalcUtil functions, which keeps the effect shown and the price charged in step.
 */
#include "data/ItemId.h"

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "data/GameConst.h"
#include "data/JobId.h"

ItemId::ID ItemId::GetRandomId() {
  // The upper bound is exclusive, so NUM never comes up. An item added just before NUM joins this
  // draw by itself, but not the shop's, whose shares are fixed in MapShopLottery.
  return static_cast<ID>(RandomManager::Instance().GetIntRand(POTION_HP, NUM));
}

ItemId::ID ItemId::LotteryShopItem() {
  // A draw of 12 gives 12 / 5 + 1 = 3, POTION_VIT; 34 is the last draw for a potion and 35 the
  // first for WEAPON_PARTS.
  return MapShopLottery(RandomManager::Instance().GetIntRand(0, 100));
}

std::string ItemId::GetName(int32_t id, bool eng) {
  switch (id) {
    case POTION_HP: return eng ? "HP POTION" : "HPﾎﾟｰｼｮﾝ";
    case POTION_STR: return eng ? "STR POTION" : "STRﾎﾟｰｼｮﾝ";
    case POTION_VIT: return eng ? "VIT POTION" : "VITﾎﾟｰｼｮﾝ";
    case POTION_INT: return eng ? "INT POTION" : "INTﾎﾟｰｼｮﾝ";
    case POTION_SPD: return eng ? "SPD POTION" : "SPDﾎﾟｰｼｮﾝ";
    case POTION_LUK: return eng ? "LUK POTION" : "LUKﾎﾟｰｼｮﾝ";
    case POTION_RANDOM: return eng ? "RANDOM POTION" : "ﾗﾝﾀﾞﾑﾎﾟｰｼｮﾝ";
    case HERB: return eng ? "HERB" : "ﾊｰﾌﾞ";
    case WEAPON_PARTS: return eng ? "WEAPON PARTS" : "ｳｪﾎﾟﾝﾊﾟｰﾂ";
    case SHIELD_PARTS: return eng ? "SHIELD PARTS" : "ｼｰﾙﾄﾞﾊﾟｰﾂ";
    case MAGIC_STONE: return eng ? "MAGIC STONE" : "ﾏｼﾞｯｸｽﾄｰﾝ";
    default: return std::string();
  }
}

std::string ItemId::GetHelp(int32_t id, bool eng) {
  switch (id) {
    // The Japanese text spells out the amount, while GetInfo builds its line from
    // POTION_HP_INCREMENT_VALUE, so a change of the constant has to be repeated here.
    case POTION_HP: return eng ? "ＩＮＣＲＥＡＳＥ　ＭＡＸ　ＨＰ" : "さいだいＨＰを２０アップする";
    case POTION_STR: return eng ? "ＩＮＣＲＥＡＳＥ　ＳＴＲ　ＰＯＩＮＴ" : "ＳＴＲを１ポイントアップする";
    case POTION_VIT: return eng ? "ＩＮＣＲＥＡＳＥ　ＶＩＴ　ＰＯＩＮＴ" : "ＶＩＴを１ポイントアップする";
    case POTION_INT: return eng ? "ＩＮＣＲＥＡＳＥ　ＩＮＴ　ＰＯＩＮＴ" : "ＩＮＴを１ポイントアップする";
    case POTION_SPD: return eng ? "ＩＮＣＲＥＡＳＥ　ＳＰＤ　ＰＯＩＮＴ" : "ＳＰＤを１ポイントアップする";
    case POTION_LUK: return eng ? "ＩＮＣＲＥＡＳＥ　ＬＵＫ　ＰＯＩＮＴ" : "ＬＵＫを１ポイントアップする";
    case POTION_RANDOM:
      return eng ? "ＩＮＣＲＥＡＳＥ　ＲＡＮＤＯＭ　ＳＴ　ＰＯＩＮＴ" : "ランダムな１つのステータスを１ポイントアップする";
    case HERB: return eng ? "ＲＥＣＯＶＥＲ ＨＰ" : "ＨＰを２０パーセントかいふくする";
    case WEAPON_PARTS: return eng ? "ＡＤＤ　ＷＥＡＰＯＮ　ＤＵＲＡＢＩＬＩＴＹ" : "ぶきのたいきゅうりょくをかいふくする";
    case SHIELD_PARTS: return eng ? "ＡＤＤ　ＳＨＩＥＬＤ　ＤＵＲＡＢＩＬＩＴＹ" : "たてのたいきゅうりょくをかいふくする";
    case MAGIC_STONE: return eng ? "ＡＤＤ　ＭＡＧＩＣ　ＥＮＥＲＧＹ" : "ぶきにまほうエネルギーをチャージする";
    default: return "？？？";
  }
}

std::string ItemId::GetInfo(int32_t id, const HeroStatusData& hero) {
  switch (id) {
    case POTION_HP: return "MAX HP+" + std::to_string(GameConst::POTION_HP_INCREMENT_VALUE);
    case POTION_STR: return "STR+1";
    case POTION_VIT: return "VIT+1";
    case POTION_INT: return "INT+1";
    case POTION_SPD: return "SPD+1";
    case POTION_LUK: return "LUK+1";
    case POTION_RANDOM: return "???+1";
    // Worked out from the maximum HP, so the figure doesn't depend on how wounded the hero is.
    case HERB: return "HP+" + std::to_string(GameCalcUtil::CalcHerbRecoveryValue(hero.mHpMax));
    case WEAPON_PARTS: return "c+" + std::to_string(GameCalcUtil::CalcWeaponPartsValue(hero)) + "%";
    case SHIELD_PARTS: return "e+" + std::to_string(GameCalcUtil::CalcShieldPartsValue(hero)) + "%";
    case MAGIC_STONE: return "g+" + std::to_string(GameCalcUtil::CalcMagicStoneValue(hero)) + "%";
    default: return std::string();
  }
}

int32_t ItemId::CalcPrice(int32_t id, const HeroStatusData& hero) {
  switch (id) {
    case POTION_HP:
    case POTION_STR:
    case POTION_VIT:
    case POTION_INT:
    case POTION_SPD:
    case POTION_LUK:
    case POTION_RANDOM:
      return CalcPotionPrice(hero);
    case HERB: return 20;
    // Half the percentage that GetInfo shows, cut down to a whole coin: 25 % costs 12.
    case WEAPON_PARTS: return GameCalcUtil::CalcWeaponPartsValue(hero) / 2;
    case SHIELD_PARTS: return GameCalcUtil::CalcShieldPartsValue(hero) / 2;
    case MAGIC_STONE: return GameCalcUtil::CalcMagicStoneValue(hero) / 2;
    // The huge price puts an unknown id out of reach in a plain coin comparison, where 0 would
    // make it free.
    default: return GameConst::MAX_INT_VALUE;
  }
}

int32_t ItemId::CalcPotionPrice(const HeroStatusData& hero) {
  const float used = static_cast<float>(hero.CalcUsePotionNum());
  const float priest = static_cast<float>(hero.GetSkillLevel(JobId::PRIEST));
  // The base of 20 rises by one coin per potion used, and each skill level takes a tenth off the
  // sum. With 5 potions used, level 0 pays 25 and level 2 pays 0.8 * 25 = 20. The formula counts
  // on levels below ten, where the factor is still positive.
  return GameCalcUtil::Round2Int((1.0f - 0.1f * priest) * (used + 20.0f));
}
