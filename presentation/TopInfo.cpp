#include "presentation/TopInfo.h"

#include "presentation/TopAnalyzeBoard.h"

TopInfo::TopInfo(bf::Node* parent, const bf::Node* glyph) : ROOT(parent->CreateChild("TOP_INFO")) {
  TOP_ANALYZE_BOARD = std::make_unique<TopAnalyzeBoard>(parent, glyph);
}
TopInfo::~TopInfo() = default;
void TopInfo::SetFloorNum(int32_t) {}
void TopInfo::SetTime(int32_t) {}
void TopInfo::SetLevel(int32_t) {}
void TopInfo::ClearInfo() {}
