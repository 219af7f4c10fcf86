/*
 * Swaps the label's text in Start; in Japanese, or on a node without a text component, nothing
 * changes.
 */
#include "presentation/InitEngText.h"

#include "save/Global.h"

InitEngText::InitEngText(bf::Node* node, std::string strEng) : bf::Behaviour(node), STR_ENG(std::move(strEng)) {}

void InitEngText::Start() {
  if (!Global::Instance().IsEnglish()) return;
  if (bf::TextComponent* label = GetNode()->text.get()) label->text = STR_ENG;
}
