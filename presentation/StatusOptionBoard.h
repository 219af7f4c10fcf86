#pragma once
// The eight option levels (fire, water, electric, earth, move, poison, slow, suck) as coloured
// digits, each after its option mark.
#include <cstdint>
#include <memory>

#include "data/StatusOptionId.h"
#include "presentation/BitmapFont.h"

class StatusOptionBoard {
 public:
  // Distance between neighbouring mark-and-digit pairs; the row is centred on the node.
  static constexpr float PAIR_PITCH = 14.0f;

  // Makes the eight labels in a row under `node`; glyph: the bitmap-font glyph template.
  StatusOptionBoard(bf::Node* node, const bf::Node* glyph);

  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_OPT[8];  // FIRE .. SUCK

  void InitStatusOptionBoard(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move,
                             int32_t poison, int32_t slow, int32_t suck);
  // The eight levels of anything that answers GetStatusOptionLevel (a weapon, a shield).
  template <typename Param>
  void InitStatusOptionBoardOf(const Param& p) {
    InitStatusOptionBoard(p.GetStatusOptionLevel(StatusOptionId::FIRE), p.GetStatusOptionLevel(StatusOptionId::WATER),
                          p.GetStatusOptionLevel(StatusOptionId::ELEC), p.GetStatusOptionLevel(StatusOptionId::EARTH),
                          p.GetStatusOptionLevel(StatusOptionId::MOVE), p.GetStatusOptionLevel(StatusOptionId::POISON),
                          p.GetStatusOptionLevel(StatusOptionId::SLOW), p.GetStatusOptionLevel(StatusOptionId::SUCK));
  }

 private:
  // The option marks in front of the digits; dimmed while their level is 0.
  std::unique_ptr<BitmapFont> mMarks[8];
};
