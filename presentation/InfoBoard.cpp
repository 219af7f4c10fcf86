#include "presentation/InfoBoard.h"

#include <charconv>
#include <string>

#include "battle/RandomManager.h"

InfoBoard::InfoBoard(bf::Node* parent) : TXT_DEBUG(parent->CreateChild("TXT_DEBUG")) {
  TXT_DEBUG->position = {-88, 128};
  TXT_DEBUG->AddText("").align = bf::TextAlign::Left;
}

void InfoBoard::InitInfoBoard() {
  // The shortest decimal text that reads back as the same number.
  const float r = RandomManager::Instance().GetRand();
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, r);
  TXT_DEBUG->text->text = "Info : " + std::string(buf, res.ptr);
}
