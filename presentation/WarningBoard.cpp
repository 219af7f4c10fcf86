#include "presentation/WarningBoard.h"

void WarningBoard::Build(bf::Node* parent) { ROOT = parent->CreateChild("WARNING_BOARD"); ROOT->SetActive(false); }
void WarningBoard::StartWarningAction() {}
void WarningBoard::StopWarningAction(bool) {}
void WarningBoard::UpdateWarningBoard(float) {}
