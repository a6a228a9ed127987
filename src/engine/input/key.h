#pragma once

#include "engine/base/enum_names.h"

namespace engine {

// Keys that stand for a character have its code.
// clang-format off
ENGINE_ENUM(Key,
            None = 0, Backspace = 8, Return = 13, Escape = 27, Space = 32,
            Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
            A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);
// clang-format on

}  // namespace engine
