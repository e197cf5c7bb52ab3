#pragma once

#include "effects/slots/modifier.h"

namespace Pavik::EffectMaterialGenerator {

/// A modifier whose shader properties are named after a texture that its descriptor chooses. It works their ids out at
/// first use, and again after a load or a rebuild has changed its names.
class NamedModifier : public Modifier {
 public:
  static void Describe(Engine::TypeBuilder<NamedModifier>& type) {
    type.Base<Modifier>().AfterLoad([](NamedModifier& modifier) { modifier._isInitialized = false; });
  }

  /// Keeps its values, and takes the names of a new modifier of its own class.
  std::shared_ptr<IModifier> Rebuild(const IModifier& newModifier) final {
    if (typeid(newModifier) == typeid(*this)) {
      TakeNamesFrom(newModifier);
      _isInitialized = false;
    }
    return shared_from_this();
  }

 protected:
  void EnsureInitialized() {
    if (!std::exchange(_isInitialized, true)) Initialize();
  }

 private:
  virtual void Initialize() = 0;
  /// `other` is of the same class.
  virtual void TakeNamesFrom(const IModifier& other) = 0;

  bool _isInitialized = false;
};

}  // namespace Pavik::EffectMaterialGenerator
