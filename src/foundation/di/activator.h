#pragma once

#include <array>

#include "foundation/di/injection.h"
#include "foundation/scene/persistent_singleton.h"

namespace Wexlor::DependencyInjection {

/// Fixes the class to create, and the types of the caller's arguments.
template <class TObject, class... Parameters>
struct IConstructorOptions {};

/// Creates objects of a type that is named at run time. What it does with the arguments is up to the activator.
class IActivator {
 public:
  static void Describe(Engine::TypeBuilder<IActivator>& type) { type.Interface(); }

  virtual ~IActivator() = default;

  virtual AnyObject CreateInstance(const RuntimeType& type, std::span<const AnyObject> parameters) = 0;

  template <class T>
  std::shared_ptr<T> CreateInstance() {
    return CreateInstance(IConstructorOptions<T>());
  }

  template <class TObject, class... Parameters>
  std::shared_ptr<TObject> CreateInstance(const IConstructorOptions<TObject, Parameters...>&,
                                          std::type_identity_t<Parameters>... parameters) {
    const std::array<AnyObject, sizeof...(Parameters)> boxed{AnyObject::Box(std::move(parameters))...};
    return CreateInstance(RuntimeTypeOf<TObject>::Value(), boxed).template Cast<TObject>();
  }
};

/// Gives an existing object its services through the `IServiceInjectable` forms that it implements.
class IInjector {
 public:
  static void Describe(Engine::TypeBuilder<IInjector>& type) { type.Interface(); }

  virtual ~IInjector() = default;

  virtual void InjectByInterface(const AnyObject& injectable) = 0;
};

/// Creates and injects with the services of one locator, which must outlive it.
class Injector final : public IActivator, public IInjector {
 public:
  static void Describe(Engine::TypeBuilder<Injector>& type) { type.Implements<IActivator, IInjector>(); }

  explicit Injector(IServiceLocator& locator) : _locator(locator) {}

  using IActivator::CreateInstance;

  void InjectByInterface(const AnyObject& injectable) override {
    InjectionUtilities::InjectByInterface(_locator, injectable);
  }
  AnyObject CreateInstance(const RuntimeType& type, std::span<const AnyObject> parameters) override {
    return ActivatorUtilities::CreateInstance(_locator, type, parameters);
  }

 private:
  IServiceLocator& _locator;
};

/// Constructs without arguments, and injects nothing.
class StandardActivator final : public IActivator, public PersistentSingleton<StandardActivator> {
 public:
  using IActivator::CreateInstance;

  AnyObject CreateInstance(const RuntimeType& type, std::span<const AnyObject>) override {
    return {type.SystemType().Construct(), type.SystemType()};
  }
};

}  // namespace Wexlor::DependencyInjection
