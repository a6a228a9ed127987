#pragma once

#include <span>

#include "engine/navigation/nav_mesh.h"

namespace engine {

// The mesh in the path finder's own format; whoever loads it there must have it freed.
std::span<unsigned char> BakeNavMesh(const NavMeshSource& source);

}  // namespace engine
