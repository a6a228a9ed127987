#pragma once

#include "game/ui/form.h"

namespace tarsk {

// A form that shows one of `allCnt` pages, with a button to each neighbour that there is.
class PagedForm : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> btnLeft;
  Handle<Button> btnRight;
  int allCnt = 0;
  // -1 while the form is hidden, so that the next opening draws afresh.
  int curIndex = -1;

 protected:
  void OnDisable() override;

  virtual void DrawPage() = 0;
  void ShowIndex(int index);
  void OnLeft();
  void OnRight();
};

}  // namespace tarsk
