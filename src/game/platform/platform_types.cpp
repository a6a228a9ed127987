/*
 * Enters the platform's behaviours and its settings asset in the type registry, each under a
 * string.
 */
#include "game/platform/platform_types.h"

#include "engine/base/type_registry.h"
#include "game/platform/advertisement.h"
#include "game/platform/analytics.h"
#include "game/platform/dormant/adtest_script.h"
#include "game/platform/login_platforms.h"
#include "game/platform/platform_settings.h"

namespace tarsk {

// The strings are plain text to the compiler, so renaming a class does not change them. IPlatLogin
// is absent, as an abstract class cannot be instantiated.
void RegisterPlatformTypes(TypeRegistry& types) {
  types.Add<AdtestScript>("AdtestScript");
  types.Add<Advertisement>("Advertisement");
  types.Add<ApplePlatLogin>("ApplePlatLogin");
  types.Add<ApplicationNode>("ApplicationNode");
  types.Add<LoginUtil>("LoginUtil");
  types.Add<PCPlatLogin>("PCPlatLogin");
  types.Add<PlatformSettings>("PlatformSettings");
  types.Add<TaptapLogin>("TaptapLogin");
}

}  // namespace tarsk
