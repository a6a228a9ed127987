/*
 * Logs a player in through the store, then has the anti-addiction kit decide whether play may
 * begin. StartLogin sets up both kits, the store's token leads to a profile request, the profile's
 * id starts the check, and an admitting verdict enters the game and reports success. Apart from
 * that chain, an authorisation event starts the analytics.
 */
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "game/core/events/event_util.h"
#include "game/platform/login_platforms.h"
#include "game/platform/outside_services.h"
#include "game/platform/platform_settings.h"

namespace tarsk {
namespace {

#ifdef TARSK_DEBUG
constexpr bool kIsDebugBuild = true;
#else
constexpr bool kIsDebugBuild = false;
#endif

// Kept as a service and not in TaptapLogin, so the static playerOpid can read it without an
// instance.
struct StorePlayer {
  std::string openid;
};

OutsideServices& Outside() { return Service<OutsideServices>(); }

void LogFailure(const IStoreLogin::Failure& failure) {
  LogMessage("encounter exception:{} message:{}", failure.code, failure.message);
  if (failure.code == IStoreLogin::Failure::kCancelled) LogMessage("登录取消");
}

}  // namespace

std::string TaptapLogin::playerOpid() { return LazyService<StorePlayer>().openid; }

void TaptapLogin::OnEnable() {
  EventUtil::AddListener(EmEvent::GETPHONEAUTHORIZE, this, &TaptapLogin::OnAuthorize);
}

void TaptapLogin::OnDisable() {
  EventUtil::RemoveListener(EmEvent::GETPHONEAUTHORIZE, this, &TaptapLogin::OnAuthorize);
}

void TaptapLogin::StartLogin() {
  const std::string clientId = PlatformSettings::Load()->clientId;
  // Comes before the store login, since the check's verdict arrives through this callback.
  Outside().antiAddiction->Init(
      {.gameId = clientId, .useStoreLogin = true, .showSwitchAccount = false},
      WhileAlive([this](int code, const std::string& text) { OnAntiAddictionResult(code, text); }));

  // Captures `this` unguarded; the WhileAlive around it in the Login call covers that.
  const auto fetchProfile = [this](const std::string& /*accessToken*/) {
    Outside().storeLogin->FetchProfile(
        WhileAlive([this](const std::string& openid) { OnProfile(openid); }), LogFailure);
  };
  Outside().storeLogin->Init(clientId);
  Outside().storeLogin->Login(WhileAlive(fetchProfile), LogFailure);
}

void TaptapLogin::OnProfile(const std::string& openid) {
  // One string names both the save file and the player for the check: openid "abc" gives "TAPabc".
  // It must be set before success is reported, when the file name may be asked for.
  fileName = "TAP" + openid;
  LazyService<StorePlayer>().openid = openid;
  Outside().antiAddiction->Startup(fileName);
}

void TaptapLogin::OnAntiAddictionResult(int code, const std::string& message) {
  if (code == IAntiAddiction::kAdmitted) {
    Outside().antiAddiction->EnterGame();
    OnLoginResult(kSuccess, "sucess");
  } else if (code == IAntiAddiction::kLoggedOut || code == IAntiAddiction::kSwitchAccount) {
    Outside().antiAddiction->Exit();
  }
  LogMessage("code: {} error Message: {}", code, message);
}

void TaptapLogin::OnAuthorize() {
  Outside().analytics->Start(PlatformSettings::Load()->analyticsAppKey, "TAPTAP");
  Outside().analytics->SetLogEnabled(kIsDebugBuild);
}

}  // namespace tarsk
