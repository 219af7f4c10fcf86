#include "presentation/StatusOptionBoard.h"

StatusOptionBoard::StatusOptionBoard(bf::Node* node, const bf::Node*) : ROOT(node) {}
void StatusOptionBoard::InitStatusOptionBoard(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
