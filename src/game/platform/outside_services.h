#pragma once

#include <memory>
#include <string>

#include "game/platform/ad_services.h"
#include "game/platform/login_services.h"

namespace tarsk {

class IAnalyticsService {
 public:
  using Attributes = OrderedMap<std::string, std::string>;

  virtual ~IAnalyticsService() = default;

  virtual void Start(const std::string& appKey, const std::string& channel) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  // May be called before Start, which comes only with the player's consent.
  virtual void Send(const std::string& eventId, const Attributes& attributes) = 0;
};

// What the host hands to the game of the world outside. A phone's host puts each vendor's kit here.
struct OutsideServices {
  std::shared_ptr<IStoreLogin> storeLogin;
  std::shared_ptr<IAntiAddiction> antiAddiction;
  // The only one that may be absent.
  std::shared_ptr<IAppleAuth> appleAuth;
  std::shared_ptr<IAdNetwork> ads;
  std::shared_ptr<IAnalyticsService> analytics;
};

// Offers them as Service<OutsideServices>(), and connects the profile to the analytics.
void ConnectOutsideServices(OutsideServices services);

}  // namespace tarsk
