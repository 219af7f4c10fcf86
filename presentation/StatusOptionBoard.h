#pragma once
// The eight option levels (fire, water, electric, earth, move, poison, slow, suck) as coloured
// digits.
#include <cstdint>
#include <memory>

#include "presentation/BitmapFont.h"

class StatusOptionBoard {
 public:
  // Makes the eight labels in a row under `node`; glyph: the bitmap-font glyph template.
  StatusOptionBoard(bf::Node* node, const bf::Node* glyph);

  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_OPT[8];  // FIRE .. SUCK

  void InitStatusOptionBoard(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move,
                             int32_t poison, int32_t slow, int32_t suck);
};
