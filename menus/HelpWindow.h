#pragma once
// The help window (status, record, goods and monster pages). While it is shown the world
// stands still. The pages come with the title and the help; until then it never opens, and
// the pages asked for are logged.
class HeroStatusData;
class MonsterStatusData;

class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  virtual bool IsOpenHelpWindow() { return false; }
  virtual void BtnClose() {}
  virtual void OpenRecordDataHelp();
  virtual void OpenStatusDataHelp();
  // The status-point page with the batch and the automatic boards, for the hero's status.
  virtual void OpenStatusPointHelp(HeroStatusData& heroSt);
  // The page of a monster (opened from the monster-info menu).
  virtual void OpenMonsterHelp(const MonsterStatusData& mnsSt);
};
