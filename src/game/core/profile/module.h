#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/fields.h"
#include "engine/storage/save_file.h"
#include "game/world/fwd.h"

namespace tarsk {

// One part of the player's saved data, stored under its name.
class IModule {
 public:
  virtual ~IModule() = default;

  virtual std::string_view GetName() const = 0;
  virtual void LoadData(SaveFile& file) = 0;
  virtual bool IsDirty() const = 0;
  virtual void ResetDirty() = 0;
  // Whether the module has asked for the file to be written at the end of this frame. Asking
  // once is answered once, whether the write succeeds or not.
  virtual bool TakeSaveRequest() = 0;
  virtual void SaveData(SaveFile& file) const = 0;
  virtual void OnPreExit() {}
  virtual void OnUpdate() {}

 protected:
  // Reads what is stored under the module's name into `record`, passing over members that are null
  // or unknown and bringing each value into range alone. Says false when nothing is stored, or
  // when it cannot be read. A file that holds something other than the module, or a module that
  // does not parse or holds no member of the record, has then been reported and set aside.
  bool ReadStored(SaveFile& file, const Fields& record) const;
};

// A module whose data is one record of the type T, saved as JSON.
template <class T>
class ModuleBaseC : public IModule {
 public:
  const T& data() const { return _data; }

  void Init(std::optional<T> record) {
    _data = record ? std::move(*record) : T();
    OnDataInit();
  }

  void LoadData(SaveFile& file) override {
    T record;
    Init(ReadStored(file, Fields::Of(record)) ? std::optional(std::move(record)) : std::nullopt);
  }
  void SaveData(SaveFile& file) const override {
    file.Set(std::string(GetName()), ToJson({Fields::Of(_data).Write()}));
  }

  // Marks the record for the next save, which comes when the application pauses or quits, or
  // immediately: at the end of this frame, for a change that a crash must not take away.
  void TrySaveData(bool immediately = false) {
    _IsDirty = true;
    _IsSaveRequested |= immediately;
  }
  bool IsDirty() const override { return _IsDirty; }
  void ResetDirty() override { _IsDirty = false; }
  bool TakeSaveRequest() override { return std::exchange(_IsSaveRequested, false); }

 protected:
  // Fills in whatever the record lacks.
  virtual void OnDataInit() {}

  T _data;

 private:
  bool _IsDirty = false;
  bool _IsSaveRequested = false;
};

}  // namespace tarsk
