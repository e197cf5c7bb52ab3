#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class BridgeObject;

using BridgeValue = std::variant<std::monostate, int32_t, int64_t, std::string, std::shared_ptr<BridgeObject>>;

/// An object or a class of the operating system, released with its last owner. A refused call throws.
class BridgeObject {
 public:
  virtual ~BridgeObject() = default;

  /// A method of an object, or a static method of a class.
  virtual BridgeValue Call(std::string_view method, std::vector<BridgeValue> arguments) = 0;
  /// A field of an object, or a static field of a class.
  virtual BridgeValue Get(std::string_view field) = 0;
};

/// The way to a phone's Java objects.
class SystemBridge {
 public:
  virtual ~SystemBridge() = default;

  virtual std::shared_ptr<BridgeObject> FindClass(std::string_view name) = 0;
  virtual std::shared_ptr<BridgeObject> CurrentActivity() = 0;
};

}  // namespace Engine
