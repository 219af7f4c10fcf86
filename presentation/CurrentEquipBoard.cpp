#include "presentation/CurrentEquipBoard.h"

#include "presentation/StatusOptionBoard.h"

CurrentEquipBoard::CurrentEquipBoard(bf::Node* parent, const bf::Node*) : ROOT(parent->CreateChild("CURRENT_EQUIP_BOARD")) {
  ROOT->SetActive(false);
}
CurrentEquipBoard::~CurrentEquipBoard() = default;
void CurrentEquipBoard::OpenCurrentWeaponBoard(const HeroStatusData&) {}
void CurrentEquipBoard::OpenCurrentShieldBoard(const HeroStatusData&) {}
void CurrentEquipBoard::CloseCurrentEquipBoard() {}
void CurrentEquipBoard::SetName(const std::string&) {}
