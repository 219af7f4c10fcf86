/*
 * Turns an element id into display text in one of two languages.
 */
#include "data/ElementalId.h"

std::string ElementalId::GetName(int32_t id, bool eng) {
  switch (id) {
    case NORMAL: return eng ? "Normal" : "無";
    case FIRE: return eng ? "Fire" : "火";
    case WATER: return eng ? "Water" : "水";
    case EARTH: return eng ? "Earth" : "地";
    // NUM (4) and negative ids land here too.
    default: return "???";
  }
}
