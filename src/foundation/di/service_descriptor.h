#pragma once

#include <functional>
#include <memory>

#include "engine/core/disposable.h"
#include "foundation/di/service_locator_interface.h"

namespace Wexlor::DependencyInjection {

enum class ServiceLifetime {
  /// One for each locator, made at the first request.
  Singleton,
  /// A new one for every request.
  Transient
};

/// Bits.
enum class ServiceOptions {
  None = 0,
  /// It is also found under its own class, and under those of its bases that are of the service's type.
  CanGetByImplementationType = 1,
  /// Changes nothing.
  Obsolete = 2
};

constexpr ServiceOptions operator|(ServiceOptions left, ServiceOptions right) {
  return static_cast<ServiceOptions>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr ServiceOptions operator&(ServiceOptions left, ServiceOptions right) {
  return static_cast<ServiceOptions>(static_cast<int>(left) & static_cast<int>(right));
}

using ServiceFactory = std::function<AnyObject(IServiceLocator&)>;

/// How one service is come by: from a class to construct, from an instance, or from a factory. A class's description
/// must list the service's type, and `Engine::IDisposable` if the locator is to dispose it.
///
/// The makers, and the verbs of `ServiceCollection`, take these forms, each with `ServiceOptions` at the end if wanted:
///
///   Singleton<Shop>()               Singleton(serviceType)
///   Singleton<IShop, Shop>()        Singleton(serviceType, implementationType)
///   Singleton<IShop, Shop>(factory) Singleton(serviceType, factory)
///   Singleton<IShop>(instance)      Singleton(serviceType, instance)
class ServiceDescriptor {
 public:
  ServiceDescriptor(TypeRef serviceType, TypeRef implementationType, ServiceLifetime lifetime,
                    ServiceOptions options = {});
  ServiceDescriptor(TypeRef serviceType, AnyObject instance, ServiceOptions options = {});
  ServiceDescriptor(TypeRef serviceType, ServiceFactory factory, ServiceLifetime lifetime, ServiceOptions options = {});
  /// Without an implementation, which a locator refuses.
  ServiceDescriptor(TypeRef serviceType, ServiceLifetime lifetime, ServiceOptions options = {})
      : _lifetime(lifetime), _serviceType(&*serviceType), _options(options) {}

  template <class... Types, class... Arguments>
  static ServiceDescriptor Describe(ServiceLifetime lifetime, Arguments&&... arguments) {
    if constexpr (sizeof...(Types) == 0) {
      return Untyped(lifetime, std::forward<Arguments>(arguments)...);
    } else {
      return Typed<Types...>(lifetime, std::forward<Arguments>(arguments)...);
    }
  }

  template <class... Types, class... Arguments>
  static ServiceDescriptor Singleton(Arguments&&... arguments) {
    return Describe<Types...>(ServiceLifetime::Singleton, std::forward<Arguments>(arguments)...);
  }

  /// With the service's type alone, an empty factory is an `ArgumentNullError`.
  template <class... Types, class... Arguments>
  static ServiceDescriptor Transient(Arguments&&... arguments) {
    auto descriptor = Describe<Types...>(ServiceLifetime::Transient, std::forward<Arguments>(arguments)...);
    if (sizeof...(Types) == 1 && !descriptor.GetImplementationType()) {
      throw Engine::ArgumentNullError("implementationFactory");
    }
    return descriptor;
  }

  ServiceLifetime Lifetime() const { return _lifetime; }
  const RuntimeType& ServiceType() const { return *_serviceType; }
  ServiceOptions Options() const { return _options; }

  /// At most one of the three is set.
  const RuntimeType* ImplementationType() const { return _implementationType; }
  const AnyObject& ImplementationInstance() const { return _instance; }
  const ServiceFactory* ImplementationFactory() const { return _factory.get(); }

  /// The class to construct, the instance's own, or what the factory is declared to give; otherwise null.
  const RuntimeType* GetImplementationType() const;

  /// A descriptor with a factory equals only its copies.
  bool operator==(const ServiceDescriptor&) const = default;

 private:
  template <class T>
  using TypedFactory = std::function<std::shared_ptr<T>(IServiceLocator&)>;

  static void CheckDescribed(const Engine::Type& type, const Engine::Type& base);

  static ServiceDescriptor Untyped(ServiceLifetime lifetime, TypeRef service, ServiceOptions options = {}) {
    return {service, service, lifetime, options};
  }
  static ServiceDescriptor Untyped(ServiceLifetime lifetime, TypeRef service, TypeRef implementation,
                                   ServiceOptions options = {}) {
    return {service, implementation, lifetime, options};
  }
  static ServiceDescriptor Untyped(ServiceLifetime lifetime, TypeRef service, ServiceFactory factory,
                                   ServiceOptions options = {}) {
    return {service, std::move(factory), lifetime, options};
  }
  static ServiceDescriptor Untyped(ServiceLifetime lifetime, TypeRef service, AnyObject instance,
                                   ServiceOptions options = {});
  template <class TService>
  static ServiceDescriptor Untyped(ServiceLifetime lifetime, std::shared_ptr<TService> instance,
                                   ServiceOptions options = {}) {
    return Typed<TService>(lifetime, std::move(instance), options);
  }

  /// A gap in the description would otherwise show only later, or as a service that is never disposed.
  template <class TService, std::derived_from<TService> TImplementation>
  static const RuntimeType& Checked() {
    CheckDescribed(Engine::TypeOf<TImplementation>(), Engine::TypeOf<TService>());
    if constexpr (std::derived_from<TImplementation, Engine::IDisposable>) {
      CheckDescribed(Engine::TypeOf<TImplementation>(), Engine::TypeOf<Engine::IDisposable>());
    }
    return RuntimeTypeOf<TImplementation>::Value();
  }

  template <class TService, class TImplementation = TService>
  static ServiceDescriptor Typed(ServiceLifetime lifetime, ServiceOptions options = {}) {
    const RuntimeType& service = RuntimeTypeOf<TService>::Value();
    return {service, Checked<TService, TImplementation>(), lifetime, options};
  }

  template <class TService, class TImplementation = TService>
  static ServiceDescriptor Typed(ServiceLifetime lifetime, std::type_identity_t<TypedFactory<TImplementation>> factory,
                                 ServiceOptions options = {}) {
    ServiceDescriptor descriptor(RuntimeTypeOf<TService>::Value(),
                                 factory ? ServiceFactory(std::move(factory)) : ServiceFactory(), lifetime, options);
    if (descriptor._factory) descriptor._factoryResultType = &Checked<TService, TImplementation>();
    return descriptor;
  }

  template <class TService, class TInstance>
  static ServiceDescriptor Typed(ServiceLifetime lifetime, std::shared_ptr<TInstance> instance,
                                 ServiceOptions options = {}) {
    Engine::TypeOf<TInstance>();
    return Untyped(lifetime, RuntimeTypeOf<TService>::Value(), AnyObject(std::shared_ptr<TService>(instance)), options);
  }

  ServiceLifetime _lifetime;
  const RuntimeType* _serviceType;
  ServiceOptions _options;
  const RuntimeType* _implementationType = nullptr;
  AnyObject _instance;
  std::shared_ptr<const ServiceFactory> _factory;
  const RuntimeType* _factoryResultType = nullptr;
};

}  // namespace Wexlor::DependencyInjection
