/*
 * Turns one of two nodes on and the other off in Start; either pointer may be null and is then
 * skipped.
 */
#include "presentation/InitLangSwitch.h"

#include "save/Global.h"

InitLangSwitch::InitLangSwitch(bf::Node* node, bf::Node* objEng, bf::Node* objJpn)
    : bf::Behaviour(node), OBJ_ENG(objEng), OBJ_JPN(objJpn) {}

void InitLangSwitch::Start() {
  const bool eng = Global::Instance().IsEnglish();
  if (OBJ_ENG) OBJ_ENG->SetActive(eng);
  if (OBJ_JPN) OBJ_JPN->SetActive(!eng);
}
