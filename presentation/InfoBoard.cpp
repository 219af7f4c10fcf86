#include "presentation/InfoBoard.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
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
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto res = std::to_chars(buf, buf + sizeof buf, r);
  TXT_DEBUG->text->text = "Info : " + std::string(buf, res.ptr);
#else
  // Standard libraries without float to_chars (the browser build's): the fewest digits that
  // read back as the same float, which is the same text for the numbers the source draws.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(r));
    if (std::strtof(buf, nullptr) == r) break;
  }
  TXT_DEBUG->text->text = "Info : " + std::string(buf);
#endif
}
