#pragma once
// The store-review question, opened over the record page after the first boss of the second
// area. It comes with the ending; until then opening it is logged.
class ReviewBoard {
 public:
  virtual ~ReviewBoard() = default;
  virtual void OpenReviewBoard();
};
