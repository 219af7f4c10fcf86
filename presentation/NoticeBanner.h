#pragma once
// A notice laid over every scene at the top of the screen, in the look of the browser page's
// notices (dark brown box, bronze rim, cream text): it stays across scene loads, goes away when
// tapped or after SHOW_SECONDS, and shows the text wrapped to its width.
#include <string>

#include "engine/Engine.h"

class NoticeBanner {
 public:
  static constexpr const char* NODE_NAME = "NOTICE_BANNER";
  static constexpr float SHOW_SECONDS = 10.0f;
  static constexpr int WIDTH = 172;     // canvas units, the box with its rim
  static constexpr int PADDING = 4;     // from the rim to the text
  static constexpr int LINE_HEIGHT = 9;
  static constexpr int LINE_HEIGHT_BODY = 14;  // a Japanese notice, in the 12-dot body font

  // Shows `text` (replacing a notice shown before) in the font of `face`.
  static void Show(bf::Engine& engine, const std::string& text, bf::TextFace face = bf::TextFace::Label);
  // The notice's node while it is shown, else null.
  static bf::Node* Find(bf::Engine& engine);
  // `text` broken into lines of at most `width` pixels of the font of `face`: at spaces when it
  // has them, else between any two characters (Japanese), never before a closing mark.
  static std::string Wrap(const std::string& text, int width, bf::TextFace face = bf::TextFace::Label);
};
