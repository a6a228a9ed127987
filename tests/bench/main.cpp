#include <string_view>

#include "bench/bench.h"

int main(int count, char** arguments) {
  using namespace tarsk::bench;
  if (count == 2 && arguments[1] == std::string_view("--boot")) {
    BootToLobby();
    return 0;
  }
  MeasureEntities();
  // Memory is measured before anything is drawn or crowded.
  MeasureFrames();
  MeasureScaling();
  MeasureDrawing();
  MeasureBoot("exec /proc/$PPID/exe --boot");
}
