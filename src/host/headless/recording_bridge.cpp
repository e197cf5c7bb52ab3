/*
 * Answers lookups with named objects and writes each call on them down as text. All objects share
 * the bridge's one record, so calls on nested results land in the same list, in order, and a
 * refused method is refused on every object.
 */
#include "host/headless/recording_bridge.h"

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace Engine {

class RecordingBridge::RecordingObject final : public BridgeObject {
 public:
  RecordingObject(std::shared_ptr<Record> record, std::string_view name) : _record(std::move(record)), _name(name) {}

  BridgeValue Call(std::string_view method, std::vector<BridgeValue> arguments) override {
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const BridgeValue& argument : arguments) texts.push_back(ToText(argument));
    // Written down before the refusal is checked, so a refused call is in the list too.
    _record->calls.push_back(fmt::format("{}.{}({})", _name, method, fmt::join(texts, ", ")));
    if (method == _record->refusedMethod) throw InvalidOperationError(fmt::format("The system refused {}.", method));
    // Named after the method alone, not the whole chain: calling `vibrate` with a 64-bit 50 on the
    // result of `getSystemService` is recorded as `getSystemService.vibrate(50L)`.
    return std::make_shared<RecordingObject>(_record, method);
  }

  BridgeValue Get(std::string_view field) override {
    // The one field with a value of its own; any other gives an object named after the field.
    if (field == "SDK_INT") return _record->apiLevel;
    return std::make_shared<RecordingObject>(_record, field);
  }

 private:
  static std::string ToText(const BridgeValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return fmt::format("{}", *number);
    if (const auto* number = std::get_if<int64_t>(&value)) return fmt::format("{}L", *number);
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
    const auto* object = std::get_if<std::shared_ptr<BridgeObject>>(&value);
    // An object of another bridge makes the cast throw `std::bad_cast`. An empty pointer, or a
    // kind not handled above, reads as null.
    return object && *object ? dynamic_cast<const RecordingObject&>(**object)._name : "null";
  }

  // Each living object holds a share, which is what `UnreleasedObjectCount` counts.
  std::shared_ptr<Record> _record;
  std::string _name;
};

std::shared_ptr<BridgeObject> RecordingBridge::FindClass(std::string_view name) {
  return std::make_shared<RecordingObject>(_record, name);
}

}  // namespace Engine
