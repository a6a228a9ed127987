#pragma once

#include <string>
#include <string_view>

namespace tarsk {

// A behaviour that knows which pool its object goes back to. The first address given stays.
class IPooledObject {
 public:
  virtual void SetPoolAddress(std::string_view address) {
    if (poolAddress.empty()) poolAddress = address;
  }
  virtual const std::string& GetPoolAddress() const { return poolAddress; }

 protected:
  ~IPooledObject() = default;

 private:
  std::string poolAddress;
};

// An ability timeline: the end of a match stops it and puts it back where it hangs.
class IPooledTimeline : public IPooledObject {
 public:
  virtual void StopForRecycling() = 0;

 protected:
  ~IPooledTimeline() = default;
};

// A view of an entity: the end of a match puts it back under its pool if it is still linked.
class IPooledView : public IPooledObject {
 public:
  virtual bool IsLinked() const = 0;

 protected:
  ~IPooledView() = default;
};

}  // namespace tarsk
