/*
 * Keeps services of unrelated types in one list by wrapping each in a `Service<TService>` behind
 * the untyped `IService`. `Get` and `Has` search the list by runtime type id, and
 * `ConfigureServices` registers the entries as singletons. Entries are not removed, and one added
 * after that registration does not reach the collection.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/kesto.h"
#include "foundation/core/runtime_type.h"
#include "foundation/di/service_collection.h"

namespace Kesto::Core {

/// Ready-made services that start-up code hands to the application service. An entry is found only under the type it
/// was added as. Of two with one type `Get` gives the first, while a locator resolves the last.
class KsBootConfig {
 public:
  using ServiceOptions = Wexlor::DependencyInjection::ServiceOptions;
  using IServiceCollection = Wexlor::DependencyInjection::IServiceCollection;

  template <class TService>
  void Add(std::shared_ptr<TService> value, ServiceOptions options = ServiceOptions::None) {
    // A null value is stored as well: `Has` is then true while `Get` gives null.
    _services.push_back(std::make_unique<Service<TService>>(std::move(value), options));
  }

  template <class TService>
  std::shared_ptr<TService> Get() const {
    const IService* service = Find(Wexlor::RuntimeTypeOf<TService>::Id());
    // The cast back from `void` is correct only because equal ids prove that the pointer came from
    // a `std::shared_ptr<TService>`. A match by base class would break it.
    return service ? std::static_pointer_cast<TService>(service->Value()) : nullptr;
  }

  template <class TService>
  bool Has() const {
    return Find(Wexlor::RuntimeTypeOf<TService>::Id()) != nullptr;
  }

  void ConfigureServices(IServiceCollection& services) const {
    // Keeps the order of adding, which decides which of two entries with one type is the last.
    for (const auto& service : _services) service->Configure(services);
  }

 private:
  struct IService {
    virtual ~IService() = default;
    virtual Wexlor::RuntimeTypeId TypeId() const = 0;
    virtual std::shared_ptr<void> Value() const = 0;
    virtual void Configure(IServiceCollection& services) const = 0;
  };

  template <class TService>
  struct Service final : IService {
    std::shared_ptr<TService> GenericValue;
    ServiceOptions Options;

    Service(std::shared_ptr<TService> value, ServiceOptions options)
        : GenericValue(std::move(value)), Options(options) {}
    Wexlor::RuntimeTypeId TypeId() const override { return Wexlor::RuntimeTypeOf<TService>::Id(); }
    std::shared_ptr<void> Value() const override { return GenericValue; }
    void Configure(IServiceCollection& services) const override {
      services.AddSingleton<TService>(GenericValue, Options);
    }
  };

  const IService* Find(Wexlor::RuntimeTypeId typeId) const {
    for (const auto& service : _services) {
      if (service->TypeId() == typeId) return service.get();
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<IService>> _services;
};

}  // namespace Kesto::Core
