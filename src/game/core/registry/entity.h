#pragma once

#include "app/kesto.h"

namespace Kesto::Brackle {

/// What a `GameContainer` holds. The id must not change while the entity is registered.
template <class TId>
class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual TId Id() const = 0;
};

}  // namespace Kesto::Brackle
