#pragma once
// The help window (status, record, goods and monster pages). While it is shown the world
// stands still. The pages come with the title and the help; until then it never opens, and
// the pages asked for are logged.
#include <cstdint>

class HeroStatusData;
class WeaponParamData;
class ShieldParamData;

class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  virtual bool IsOpenHelpWindow() { return false; }
  virtual void BtnClose() {}
  virtual void OpenRecordDataHelp();
  virtual void OpenStatusDataHelp();
  // The status-point page with the batch and the automatic boards, for the hero's status.
  virtual void OpenStatusPointHelp(HeroStatusData& heroSt);
  // The goods pages of the shop: a weapon, a shield or an item offered on a shelf.
  virtual void OpenShopWeaponHelp(const WeaponParamData& weapon, HeroStatusData& heroSt);
  virtual void OpenShopShieldHelp(const ShieldParamData& shield, HeroStatusData& heroSt);
  virtual void OpenShopItemHelp(int32_t itemId, HeroStatusData& heroSt);
};
