/*
 * Registers the fields of two small popups, each with one button that hides it.
 */
#include "game/ui/lobby/popups.h"

#include "engine/scene/reference.h"

namespace tarsk {

void FormOffline::DeclareFields(Fields& f) {
  f("startButton", startButton)("paramText", paramText);
}

void FormCopyRight::DeclareFields(Fields& f) { f("closeBtn", closeBtn); }

}  // namespace tarsk
