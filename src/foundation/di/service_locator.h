#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/di/activator.h"
#include "foundation/di/service_collection.h"

namespace Wexlor::DependencyInjection {

/// Resolves the services of a collection, and itself, an `IActivator` and an `IInjector`. What it does not know it asks
/// its fallback for. Its owner must dispose it: a service may hold a share in it.
class ServiceLocator final : public IServiceLocator,
                             public Engine::IDisposable,
                             public std::enable_shared_from_this<ServiceLocator> {
 public:
  static void Describe(Engine::TypeBuilder<ServiceLocator>& type) { type.Implements<IServiceLocator, IDisposable>(); }

  /// Later changes to the collection do not reach it. A descriptor without a usable implementation is an
  /// `InvalidOperationError`.
  explicit ServiceLocator(const ServiceCollection& serviceDescriptors,
                          std::shared_ptr<IServiceLocator> fallback = nullptr);
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  using IServiceLocator::FindServices;
  using IServiceLocator::GetService;

  /// A singleton that needs itself in order to be made is an `InvalidOperationError`.
  AnyObject GetService(TypeRef type) override;
  /// Worked out once for each type, so transient services come back as the same objects.
  std::vector<AnyObject> FindServices(TypeRef type) override;
  std::vector<AnyObject> GetAllService() override;
  /// In the order of their first registration, and then the fallback's if that is a `ServiceLocator`.
  std::vector<const Engine::Type*> GetServiceTypes() const;

  /// Neither has any effect.
  void CheckObsoleteService(RuntimeTypeId, ServiceOptions) const {}
  void DetectObsoleteService(RuntimeTypeId) const {}

  /// Disposes the services that it has made, the newest first, and resolves nothing from then on.
  void Dispose() override;

 private:
  /// Takes the type that was asked for. One resolver may stand under several keys.
  using Resolver = std::shared_ptr<std::function<AnyObject(const RuntimeType& requested)>>;
  using Resolvers = std::unordered_map<RuntimeTypeId, Resolver>;

  template <class T>
  std::shared_ptr<T> ShareOf(T& part) {
    return {weak_from_this().lock(), &part};
  }

  Resolver MakeResolver(const ServiceDescriptor& descriptor);
  AnyObject Create(const ServiceDescriptor& descriptor, const RuntimeType& requested);
  void Register(const ServiceDescriptor& descriptor);
  void SetResolver(const RuntimeType& key, Resolver resolver);
  Resolver FindResolver(const RuntimeType& type) const;

  bool _disposed = false;
  std::shared_ptr<IServiceLocator> _fallback;
  Injector _injector{*this};
  Resolvers _resolvers;
  /// Those of closed types, in the order they were first set.
  std::vector<const RuntimeType*> _keys;
  std::vector<Engine::DisposablePtr> _disposables;
  std::unordered_map<RuntimeTypeId, std::vector<AnyObject>> _findServicesCache;
};

inline std::shared_ptr<ServiceLocator> BuildServiceLocator(const ServiceCollection& services,
                                                           std::shared_ptr<IServiceLocator> fallback = nullptr) {
  return std::make_shared<ServiceLocator>(services, std::move(fallback));
}

}  // namespace Wexlor::DependencyInjection
