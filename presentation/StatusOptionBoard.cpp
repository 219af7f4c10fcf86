/*
 * Lays out eight pairs of mark and digit in the constructor, then rewrites digits and mark
 * brightness in place on each InitStatusOptionBoard call. One index i ties together mark, label,
 * colour and level, so all the lists have to keep the order FIRE to SUCK.
 */
#include "presentation/StatusOptionBoard.h"

#include <string>

#include "data/StatusOptionId.h"

namespace {

// The option marks of the bitmap font, FIRE .. SUCK.
const char* const kMarkGlyphs[8] = {"あ", "い", "う", "え", "お", "か", "き", "く"};
constexpr float kDimMarkOpacity = 0.35f;

}  // namespace

StatusOptionBoard::StatusOptionBoard(bf::Node* node, const bf::Node* glyph) : ROOT(node) {
  for (int i = 0; i < 8; ++i) {
    // Subtracting 3.5 centres the eight pairs: i = 0 gives -49, i = 7 gives 49.
    const float x = (static_cast<float>(i) - 3.5f) * PAIR_PITCH;
    bf::Node* mark = ROOT->CreateChild(std::string("IMG_OPT_MARK_") + std::to_string(i + 1));
    mark->position = {x - 3.0f, 0};
    mMarks[i] = std::make_unique<BitmapFont>(mark, glyph, BitmapFont::FONT_6X8, kMarkGlyphs[i], BitmapFont::LEFT);

    bf::Node* label = ROOT->CreateChild(std::string("BF_OPT_") + std::to_string(i + 1));
    label->position = {x + 3.0f, 0};
    BF_OPT[i] = std::make_unique<BitmapFont>(label, glyph, BitmapFont::FONT_6X8, "0", BitmapFont::LEFT);
    // Needs the option ids to be consecutive from FIRE in that order.
    const GameColor c = StatusOptionId::GetColor(StatusOptionId::FIRE + i);
    BF_OPT[i]->SetColor(bf::Color{c.r, c.g, c.b, c.a});
  }
}

void StatusOptionBoard::InitStatusOptionBoard(int32_t fire, int32_t water, int32_t elec, int32_t earth,
                                              int32_t move, int32_t poison, int32_t slow, int32_t suck) {
  const int32_t levels[8] = {fire, water, elec, earth, move, poison, slow, suck};
  for (int i = 0; i < 8; ++i) {
    BF_OPT[i]->UpdateString(std::to_string(levels[i]));
    // A level of 0 or less dims the mark; its digit keeps full colour.
    mMarks[i]->SetOpacity(levels[i] > 0 ? 1.0f : kDimMarkOpacity);
  }
}
