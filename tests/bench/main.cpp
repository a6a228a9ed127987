#include "bench/bench.h"

int main() { tarsk::bench::MeasureEntities(); }
