#pragma once
// The store-review question: shown over the record page when the hero comes down to B11F from
// the boss of B10F, until the player answers it yes or no. "Later" leaves it for next time.
#include "engine/Node.h"
#include "menus/MenuParts.h"

class ReviewBoard {
 public:
  ReviewBoard() = default;
  virtual ~ReviewBoard() = default;
  ReviewBoard(const ReviewBoard&) = delete;
  ReviewBoard& operator=(const ReviewBoard&) = delete;

  // Makes the board's nodes under `parent`, hidden; glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);

  virtual void OpenReviewBoard();
  bool IsOpenReviewBoard() const { return ROOT && ROOT->active; }

  // Yes: the store page opens and the question never comes again.
  void BtnReviewYes();
  // No: the question never comes again.
  void BtnReviewNo();
  // Later: the question comes again the next time.
  void BtnReviewCancel();

  // Set when the board is built.
  bf::Node* ROOT = nullptr;
  bf::Node* IMG_WINDOW = nullptr;
  bf::Node* BTN_YES = nullptr;
  bf::Node* BTN_NO = nullptr;
  bf::Node* BTN_LATER = nullptr;

 private:
  void Hide();
  MenuParts mParts;
};
