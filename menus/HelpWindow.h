#pragma once
// The help window (status, record, goods and monster pages). While it is shown the world
// stands still. The pages come with the title and the help; until then it never opens.
class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  virtual bool IsOpenHelpWindow() { return false; }
  virtual void BtnClose() {}
  virtual void OpenRecordDataHelp();
};
