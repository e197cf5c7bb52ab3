#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/system_bridge.h"

namespace Engine {

/// A bridge to no phone. Every call gives a new object that is named after the method, and is written down as in
/// `activity.getSystemService("vibrator")`; a 64-bit argument ends in L.
class RecordingBridge final : public SystemBridge {
 public:
  explicit RecordingBridge(int apiLevel) : _record(std::make_shared<Record>(Record{apiLevel})) {}

  std::shared_ptr<BridgeObject> FindClass(std::string_view name) override;
  std::shared_ptr<BridgeObject> CurrentActivity() override { return FindClass("activity"); }

  const std::vector<std::string>& Calls() const { return _record->calls; }
  int UnreleasedObjectCount() const { return static_cast<int>(_record.use_count()) - 1; }

  /// From now on a call of this method throws.
  void Refuse(std::string method) { _record->refusedMethod = std::move(method); }

 private:
  class RecordingObject;
  struct Record {
    int apiLevel;
    std::vector<std::string> calls;
    std::string refusedMethod;
  };

  std::shared_ptr<Record> _record;
};

}  // namespace Engine
