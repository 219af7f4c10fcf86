#include "battle/field/ObjCoin.h"

void ObjCoin::Build(bf::Node* parent) { IMG_BODY = parent->CreateChild("Coin"); IMG_BODY->SetActive(false); }
void ObjCoin::InitCoin(float, float, float) {}
void ObjCoin::UpdateCoin(float) {}
void ObjCoin::GetCoin(bool) {}
