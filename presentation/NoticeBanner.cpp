/*
 * Breaks a notice text into lines, sizes a two-rectangle box to the line count and hangs it under
 * the engine's persistent root. Show wraps first, because the height depends on the result, then
 * starts a routine that watches the box. The tap handler and that routine share one flag: the
 * handler sets it, the routine removes the box.
 */
#include "presentation/NoticeBanner.h"

#include <memory>

#include "engine/Font.h"

namespace {
const bf::Color kRim = bf::Color::Rgb255(160, 120, 64);
const bf::Color kFill = bf::Color::Rgb255(42, 30, 20);
const bf::Color kText = bf::Color::Rgb255(240, 230, 200);

int Width(std::u32string_view s, bf::TextFace face) {
  const bf::Font* f = bf::Font::For(face);
  // Without a loaded font, every character counts as one full cell.
  return f ? f->LineWidth(s) : static_cast<int>(s.size()) * bf::Font::kCell;
}

bool ClosingMark(char32_t c) { return c == U'。' || c == U'、' || c == U'.' || c == U',' || c == U'）' || c == U'」'; }
}  // namespace

std::string NoticeBanner::Wrap(const std::string& text, int width, bf::TextFace face) {
  const std::u32string s = bf::DecodeUtf8(text);
  const bool bySpaces = s.find(U' ') != std::u32string::npos;
  std::u32string out, line;
  size_t at = 0;
  while (at < s.size()) {
    // The next piece: a word with the space before it, or one character.
    size_t end = at + 1;
    // Each later word carries its leading space: "go on now" gives "go", " on", " now".
    if (bySpaces)
      while (end < s.size() && s[end] != U' ') ++end;
    while (end < s.size() && ClosingMark(s[end])) ++end;
    std::u32string piece = s.substr(at, end - at);
    // A piece wider than the limit still gets a line, unbroken; the empty check avoids a blank
    // line before it.
    if (!line.empty() && Width(line + piece, face) > width) {
      out += line;
      out += U'\n';
      line.clear();
      // The break replaces the space, so the new line isn't indented.
      if (bySpaces && !piece.empty() && piece[0] == U' ') piece.erase(0, 1);
    }
    line += piece;
    at = end;
  }
  out += line;
  return bf::EncodeUtf8(out);
}

bf::Node* NoticeBanner::Find(bf::Engine& engine) { return engine.PersistentRoot().Find(NODE_NAME); }

void NoticeBanner::Show(bf::Engine& engine, const std::string& text, bf::TextFace face) {
  bf::Node& root = engine.PersistentRoot();
  // Find goes by name, so the old box must leave before the new one takes it.
  if (bf::Node* old = Find(engine)) root.RemoveChild(old);
  const std::string wrapped = Wrap(text, WIDTH - 2 * (PADDING + 1), face);
  int lines = 1;
  for (char c : wrapped) lines += c == '\n';
  const int lineHeight = face == bf::TextFace::Body ? LINE_HEIGHT_BODY : LINE_HEIGHT;
  // Two Label lines give 2 * 9 + 2 * 5 = 28.
  const float h = static_cast<float>(lines * lineHeight + 2 * (PADDING + 1));
  bf::Node* box = root.CreateChild(NODE_NAME);
  // Keeps the top edge 4 units below the canvas top, whatever the height.
  box->position = {0, engine.CanvasHeight() * 0.5f - 4 - h * 0.5f};
  bf::ImageComponent& rim = box->AddImage();
  rim.color = kRim;
  rim.size = {static_cast<float>(WIDTH), h};
  bf::Node* fill = box->CreateChild("IMG_FILL");
  bf::ImageComponent& f = fill->AddImage();
  f.color = kFill;
  f.size = {static_cast<float>(WIDTH - 2), h - 2};
  bf::Node* label = box->CreateChild("TXT_NOTICE");
  bf::TextComponent& t = label->AddText(wrapped);
  t.color = kText;
  t.align = bf::TextAlign::Left;
  t.face = face;
  t.lineHeight = lineHeight;
  label->position = {-(WIDTH * 0.5f) + PADDING + 1, 0};
  // A tap anywhere on the box closes it; it goes by itself after a while.
  bf::TouchTarget& touch = box->AddTouch();
  touch.size = rim.size;
  // Shared ownership, since both lambdas outlive this call.
  auto closed = std::make_shared<bool>(false);
  touch.onClick = [closed](const bf::TouchEventData&) { *closed = true; };
  const double until = engine.Time() + SHOW_SECONDS;
  bf::Engine* e = &engine;
  bf::Node* shown = box;
  engine.StartPersistentRoutine([e, shown, closed, until] {
    bf::Node* now = Find(*e);
    if (now != shown) return false;  // replaced or gone
    if (*closed || e->Time() >= until) {
      e->PersistentRoot().RemoveChild(shown);
      return false;
    }
    return true;
  });
}
