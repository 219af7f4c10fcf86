#include "presentation/StatusBoard.h"

#include "presentation/ExpMeter.h"
#include "presentation/LifeBar.h"
#include "presentation/StatusOptionBoard.h"

StatusBoard::StatusBoard(bf::Node* parent, const bf::Node*) : bf::Behaviour(parent->CreateChild("STATUS_BOARD")) {}
StatusBoard::~StatusBoard() = default;
void StatusBoard::InitStatusBoard(const HeroStatusData&) {}
void StatusBoard::UpdateHp(const HeroStatusData&, bool) {}
void StatusBoard::UpdateCoin() {}
void StatusBoard::UpdateAttackRatioAndValue(const HeroStatusData&) {}
void StatusBoard::UpdateGuardRatioAndValue(const HeroStatusData&) {}
void StatusBoard::UpdateMagicRatioAndValue(const HeroStatusData&) {}
void StatusBoard::UpdateStatusPetCount(const HeroStatusData&) {}
void StatusBoard::UpdateStatusOptionLevels(const HeroStatusData&) {}
void StatusBoard::UpdateExpMeter(const HeroStatusData&, int32_t) {}
void StatusBoard::UpdateStatusPoint(StatusTypeId::ID, const HeroStatusData&, bool) {}
void StatusBoard::Update(float) {}
