#include "presentation/TopAnalyzeBoard.h"

TopAnalyzeBoard::TopAnalyzeBoard(bf::Node* parent, const bf::Node*) : ROOT(parent->CreateChild("TOP_ANALYZE_BOARD")) {}
void TopAnalyzeBoard::UpdateTopAnalyzeBoardBySec() {}
