#include "data/SoundId.h"

namespace {

// Asset names under Sounds/, indexed by id.
constexpr const char* kAssetNames[SoundId::NUM] = {
    "",                  // SE_ZERO
    "se_ok",             // SE_OK
    "se_cancel",         // SE_CANCEL
    "se_slash",          // SE_SLASH
    "se_damage",         // SE_DAMAGE
    "se_monster_death",  // SE_MONSTER_DEATH
    "se_stairs",         // SE_STAIRS
    "se_get_coin",       // SE_GET_COIN
    "jingle_victory",    // JINGLE_VICTORY
    "bgm_brave",         // BGM_BRAVE
    "bgm_boss",          // BGM_BOSS
    "se_blow1",          // SE_BLOW1
    "se_blow2",          // SE_BLOW2
    "se_miss",           // SE_MISS
    "se_poison",         // SE_POISON
    "se_stun",           // SE_STUN
    "se_shock",          // SE_SHOCK
    "bgm_shop",          // BGM_SHOP
    "jingle_levelup",    // JINGLE_LEVELUP
    "se_status_up",      // SE_STATUS_UP
    "se_menu_open",      // SE_MENU_OPEN
    "se_menu_close",     // SE_MENU_CLOSE
    "se_use_coin",       // SE_USE_COIN
    "se_ng",             // SE_NG
    "bgm_trial",         // BGM_TRIAL
    "bgm_mystery",       // BGM_MYSTERY
    "bgm_challenge",     // BGM_CHALLENGE
    "bgm_anxiety",       // BGM_ANXIETY
    "se_recovery",       // SE_RECOVERY
    "jingle_revival",    // JINGLE_REVIVAL
    "bgm_camp",          // BGM_CAMP
    "jingle_warning",    // JINGLE_WARNING
    "se_monster_voice",  // SE_MONSTER_VOICE
    "se_blood",          // SE_BLOOD
    "se_kati",           // SE_KATI
    "se_door_open",      // SE_DOOR_OPEN
    "se_door_close",     // SE_DOOR_CLOSE
    "test",              // SE_TEST
    "se_gun",            // SE_GUN
    "se_pico",           // SE_PICO
};

}  // namespace

std::string SoundId::GetAssetName(int32_t id) {
  if (id <= SE_ZERO || id >= NUM) {
    return std::string();
  }
  return kAssetNames[id];
}

std::string SoundId::GetResourcePath(int32_t id) {
  if (id <= SE_ZERO || id >= NUM) {
    return std::string();
  }
  return std::string("Sounds/") + kAssetNames[id];
}

std::string SoundId::GetOnceResourcePath(int32_t id) {
  return id == BGM_BRAVE ? std::string("Sounds/bgm_ending") : std::string();
}
