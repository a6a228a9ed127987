/*
 * Routes a login request to a registered platform and turns its answer into the current account.
 * Platforms register when they start; StartLogin or AutoLogin then picks one by type, and the
 * outcome comes back as a LOGIN_RESULT event, not as a return value. LoginUtil listens for that
 * event and also serves as the IAccount that names the save file.
 */
#include "game/platform/login_util.h"

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/storage/save_file.h"
#include "game/core/events/event_util.h"

namespace tarsk {
namespace {

constexpr char kLoginTypeKey[] = "loginType";
// Matches no platform, as EmLoginType starts at 0, so AutoLogin does nothing when no choice was
// stored.
constexpr int kNoLoginType = -1;

}  // namespace

void IPlatLogin::OnStart() {
  if (const auto registry = LoginUtil::Ins()) registry->RegLogin(*this);
}

void IPlatLogin::OnLoginResult(int result, const std::string& msg) const {
  EventUtil::DispatchEvent(EmEvent::LOGIN_RESULT, GetType(), result, msg);
}

Handle<LoginUtil> LoginUtil::Ins() { return Current<LoginUtil>(); }

void LoginUtil::OnCreate() {
  Current<LoginUtil>() = this;
  Current<IAccount>() = this;
  EventUtil::AddListener(EmEvent::LOGIN_RESULT, this, &LoginUtil::OnLoginResult);
}

void LoginUtil::RegLogin(IPlatLogin& login) {
  LogMessage("注册{}", EnumName(login.GetType()));
  _loginsMap.TryAdd(login.GetType(), &login);
}

void LoginUtil::StartLogin(EmLoginType type) {
  LogMessage("手动登陆1{}", EnumName(type));
  const Handle<IPlatLogin> platform = _loginsMap.ValueOr(type);
  if (!platform) return;
  LogMessage("手动登陆2{}", EnumName(type));
  platform->StartLogin();
}

void LoginUtil::AutoLogin() {
  const auto type =
      static_cast<EmLoginType>(Service<Preferences>().GetInt(kLoginTypeKey, kNoLoginType));
  LogMessage("自动登录1:{}", EnumName(type));
  // Set before the outcome is known. An unregistered type leaves it null, which makes GetFileName
  // empty.
  _login = _loginsMap.ValueOr(type);
  if (!_login) return;
  LogMessage("自动登录:{}", EnumName(type));
  _login->AutoLogin();
}

void LoginUtil::OnLoginResult(const EventArgs& args) {
  const auto type = args.Get<EmLoginType>(0);
  const int result = args.Get<int>(1);
  LogMessage("===============登录结果=>平台:{} 结果:{} 提示:{}", EnumName(type), result,
             args.Get<std::string>(2));
  const Handle<IPlatLogin> platform = _loginsMap.ValueOr(type);
  if (result != IPlatLogin::kSuccess || !platform) return;

  // Before the next step, which may open the account's save file.
  _login = platform;
  EventUtil::DispatchEvent(EmEvent::LOGIN_STEP, 0);
  // Stored as a number, so reordering EmLoginType would change which platform a saved value means.
  Service<Preferences>().SetInt(kLoginTypeKey, static_cast<int>(type));
}

}  // namespace tarsk
