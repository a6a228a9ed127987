#pragma once

#include <string>

namespace tarsk {

// The digest of FIPS 180-4, as 40 lower-case hex digits.
std::string Sha1(std::string bytes);

}  // namespace tarsk
