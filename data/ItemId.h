#pragma once
#include <cstdint>
#include <string>

class HeroStatusData;

// The goods of the shop besides weapons and shields.
struct ItemId {
  enum ID : int32_t {
    ZERO = 0,
    POTION_HP = 1,
    POTION_STR = 2,
    POTION_VIT = 3,
    POTION_INT = 4,
    POTION_SPD = 5,
    POTION_LUK = 6,
    POTION_RANDOM = 7,
    HERB = 8,
    WEAPON_PARTS = 9,
    SHIELD_PARTS = 10,
    MAGIC_STONE = 11,
    NUM = 12
  };

  // Any of the eleven items with equal chance.
  static ID GetRandomId();
  // The item put on a shop shelf: one draw 0..99 mapped by MapShopLottery.
  static ID LotteryShopItem();
  // The shelf item for a draw r in 0..99: seven potions 5 % each, weapon parts 20 %, shield
  // parts 15 %, magic stone 5 %, herb 25 %.
  static constexpr ID MapShopLottery(int32_t r) {
    if (r < 35) {
      return static_cast<ID>(r / 5 + 1);
    }
    if (r < 55) {
      return WEAPON_PARTS;
    }
    if (r < 70) {
      return SHIELD_PARTS;
    }
    if (r < 75) {
      return MAGIC_STONE;
    }
    return HERB;
  }

  // Name of the item; empty outside POTION_HP..MAGIC_STONE.
  static std::string GetName(int32_t id, bool eng);
  // Help line of the item; "？？？" outside POTION_HP..MAGIC_STONE.
  static std::string GetHelp(int32_t id, bool eng);
  // Effect line of the shop menu, the same in both languages, in bitmap-font text where "c",
  // "e" and "g" are the attack, guard and magic marks; empty outside the table.
  static std::string GetInfo(int32_t id, const HeroStatusData& hero);
  // Price in carried coins; MAX_INT_VALUE outside the table.
  static int32_t CalcPrice(int32_t id, const HeroStatusData& hero);

 private:
  // Potions grow dearer with every potion used; the priest's skill discounts them.
  static int32_t CalcPotionPrice(const HeroStatusData& hero);
};
