#include "presentation/InfoBoard.h"

InfoBoard::InfoBoard(bf::Node* parent) : TXT_DEBUG(parent->CreateChild("TXT_DEBUG")) {}
void InfoBoard::InitInfoBoard() {}
