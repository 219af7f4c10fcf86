#include "data/ItemId.h"

#include "battle/RandomManager.h"

ItemId::ID ItemId::GetRandomId() {
  return static_cast<ID>(RandomManager::Instance().GetIntRand(POTION_HP, NUM));
}

ItemId::ID ItemId::LotteryShopItem() {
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
