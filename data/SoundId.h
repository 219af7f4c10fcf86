#pragma once
#include <cstdint>
#include <string>

// Every sound of the game. SE_ effects, BGM_ music, JINGLE_ short tunes.
struct SoundId {
  enum ID : int32_t {
    SE_ZERO = 0,
    SE_OK = 1,
    SE_CANCEL = 2,
    SE_SLASH = 3,
    SE_DAMAGE = 4,
    SE_MONSTER_DEATH = 5,
    SE_STAIRS = 6,
    SE_GET_COIN = 7,
    JINGLE_VICTORY = 8,
    BGM_BRAVE = 9,
    BGM_BOSS = 10,
    SE_BLOW1 = 11,
    SE_BLOW2 = 12,
    SE_MISS = 13,
    SE_POISON = 14,
    SE_STUN = 15,
    SE_SHOCK = 16,
    BGM_SHOP = 17,
    JINGLE_LEVELUP = 18,
    SE_STATUS_UP = 19,
    SE_MENU_OPEN = 20,
    SE_MENU_CLOSE = 21,
    SE_USE_COIN = 22,
    SE_NG = 23,
    BGM_TRIAL = 24,
    BGM_MYSTERY = 25,
    BGM_CHALLENGE = 26,
    BGM_ANXIETY = 27,
    SE_RECOVERY = 28,
    JINGLE_REVIVAL = 29,
    BGM_CAMP = 30,
    JINGLE_WARNING = 31,
    SE_MONSTER_VOICE = 32,
    SE_BLOOD = 33,
    SE_KATI = 34,
    SE_DOOR_OPEN = 35,
    SE_DOOR_CLOSE = 36,
    SE_TEST = 37,
    SE_GUN = 38,
    SE_PICO = 39,
    NUM = 40
  };

  // "Sounds/" + the clip's asset name for 1..39; empty otherwise. Each id has its own clip.
  static std::string GetResourcePath(int32_t id);
  // The asset name alone (the file name under Sounds/ without extension); empty outside 1..39.
  static std::string GetAssetName(int32_t id);
  // The piece a music id plays when it is played once rather than looped, where it has one of its
  // own: BGM_BRAVE once is the ending's credits piece ("Sounds/bgm_ending"). Empty otherwise: the
  // looping clip is played once.
  static std::string GetOnceResourcePath(int32_t id);
};
