/*
 * Moves between numbered pages, redrawing only when the index changes and stopping at both ends.
 */
#include "game/ui/paged_form.h"

#include "engine/scene/reference.h"

namespace tarsk {

void PagedForm::DeclareFields(Fields& f) { f("btnLeft", btnLeft)("btnRight", btnRight); }

void PagedForm::OnDisable() {
  Form::OnDisable();
  curIndex = -1;
}

void PagedForm::ShowIndex(int index) {
  if (index == curIndex) return;
  curIndex = index;
  // With three pages, page 0 has just the right button and page 2 just the left.
  SetShown(btnLeft, index > 0);
  SetShown(btnRight, index < allCnt - 1);
  DrawPage();
}

void PagedForm::OnLeft() {
  if (curIndex > 0) ShowIndex(curIndex - 1);
}

void PagedForm::OnRight() {
  if (curIndex < allCnt - 1) ShowIndex(curIndex + 1);
}

}  // namespace tarsk
