#include "presentation/TelopBoard.h"

TelopBoard::TelopBoard(bf::Node* parent) : bf::Behaviour(parent->CreateChild("TELOP_BOARD")) {}
void TelopBoard::TapAction() {}
void TelopBoard::SetTelopText(int32_t) {}
void TelopBoard::Update(float) {}
