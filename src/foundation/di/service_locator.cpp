#include "foundation/di/service_locator.h"

#include <fmt/core.h>

namespace Wexlor::DependencyInjection {
namespace {

struct SingletonSlot {
  AnyObject instance;
  bool isBeingMade = false;
};

template <class Function>
auto Shared(Function resolve) {
  return std::make_shared<std::function<AnyObject(const RuntimeType&)>>(std::move(resolve));
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

ServiceLocator::ServiceLocator(const ServiceCollection& serviceDescriptors, std::shared_ptr<IServiceLocator> fallback)
    : _fallback(std::move(fallback)) {
  const Resolver injector = Shared([this](const RuntimeType&) { return ShareOf(_injector); });
  SetResolver(RuntimeTypeOf<IServiceLocator>::Value(), Shared([this](const RuntimeType&) { return ShareOf(*this); }));
  SetResolver(RuntimeTypeOf<IActivator>::Value(), injector);
  SetResolver(RuntimeTypeOf<IInjector>::Value(), injector);
  for (const ServiceDescriptor& descriptor : serviceDescriptors) Register(descriptor);
}

void ServiceLocator::Register(const ServiceDescriptor& descriptor) {
  const Resolver resolver = MakeResolver(descriptor);
  const RuntimeType& service = descriptor.ServiceType();
  if ((descriptor.Options() & ServiceOptions::CanGetByImplementationType) != ServiceOptions::None) {
    const RuntimeType* type = descriptor.GetImplementationType();
    for (; type && service.SystemType().IsAssignableFrom(type->SystemType()); type = type->BaseType()) {
      SetResolver(*type, resolver);
    }
  }
  SetResolver(service, resolver);
}

void ServiceLocator::SetResolver(const RuntimeType& key, Resolver resolver) {
  const bool isNew = _resolvers.insert_or_assign(key.Id(), std::move(resolver)).second;
  if (isNew && !key.IsGenericTypeDefinition()) _keys.push_back(&key);
}

ServiceLocator::Resolver ServiceLocator::MakeResolver(const ServiceDescriptor& descriptor) {
  const bool isSingleton = descriptor.Lifetime() == ServiceLifetime::Singleton;
  if (!isSingleton && descriptor.Lifetime() != ServiceLifetime::Transient) throw Engine::NotImplementedError();

  if (isSingleton && descriptor.ImplementationInstance()) {
    return Shared(
        [this, instance = descriptor.ImplementationInstance(), isInjected = false](const RuntimeType&) mutable {
          return std::exchange(isInjected, true) ? instance : InjectionUtilities::InjectByInterface(*this, instance);
        });
  }
  if (!descriptor.ImplementationType() && !descriptor.ImplementationFactory()) {
    throw Engine::InvalidOperationError("No resolvers were registered.");
  }
  if (!isSingleton) {
    return Shared([this, descriptor](const RuntimeType& requested) { return Create(descriptor, requested); });
  }

  using Slots = std::unordered_map<RuntimeTypeId, SingletonSlot>;
  return Shared([this, descriptor, slots = Slots()](const RuntimeType& requested) mutable {
    // An open registration has one instance for each closed type; any other has one under all its keys.
    SingletonSlot& slot = slots[descriptor.ServiceType().IsGenericTypeDefinition() ? requested.Id() : RuntimeTypeId()];
    if (slot.instance) return slot.instance;
    if (std::exchange(slot.isBeingMade, true)) {
      throw Engine::InvalidOperationError(fmt::format("The service {} depends on itself.", requested.ToString()));
    }
    const Engine::ScopeExit done([&slot] { slot.isBeingMade = false; });
    return slot.instance = Create(descriptor, requested);
  });
}

AnyObject ServiceLocator::Create(const ServiceDescriptor& descriptor, const RuntimeType& requested) {
  const RuntimeType* type = descriptor.ImplementationType();
  if (const auto* open = dynamic_cast<const RuntimeGenericTypeDefinition*>(type)) {
    type = &open->MakeGenericType(requested.GetGenericTypeArguments());
  }
  AnyObject service =
      type ? ActivatorUtilities::CreateInstance(*this, *type) : (*descriptor.ImplementationFactory())(*this);
  if (auto disposable = service.As<Engine::IDisposable>()) _disposables.push_back(std::move(disposable));
  return service;
}

ServiceLocator::Resolver ServiceLocator::FindResolver(const RuntimeType& type) const {
  if (type.IsGenericTypeDefinition()) return nullptr;
  auto found = _resolvers.find(type.Id());
  if (found == _resolvers.end() && type.IsGenericType()) found = _resolvers.find(type.GetGenericTypeDefinition().Id());
  return found == _resolvers.end() ? nullptr : found->second;
}

AnyObject ServiceLocator::GetService(TypeRef type) {
  const Resolver resolver = FindResolver(*type);
  AnyObject service = resolver ? (*resolver)(*type) : nullptr;
  return service || !_fallback ? service : _fallback->GetService(type);
}

std::vector<AnyObject> ServiceLocator::FindServices(TypeRef type) {
  if (const auto known = _findServicesCache.find(type->Id()); known != _findServicesCache.end()) return known->second;
  std::vector<AnyObject> services;
  for (const RuntimeType* key : std::vector(_keys)) {
    if (type->SystemType().IsAssignableFrom(key->SystemType())) services.push_back(GetService(*key));
  }
  if (_fallback) Append(services, _fallback->FindServices(type));
  return _findServicesCache[type->Id()] = std::move(services);
}

std::vector<AnyObject> ServiceLocator::GetAllService() {
  std::vector<AnyObject> services;
  for (const RuntimeType* key : std::vector(_keys)) services.push_back(GetService(*key));
  if (_fallback) Append(services, _fallback->GetAllService());
  return services;
}

std::vector<const Engine::Type*> ServiceLocator::GetServiceTypes() const {
  std::vector<const Engine::Type*> types;
  types.reserve(_keys.size());
  for (const RuntimeType* key : _keys) types.push_back(&key->SystemType());
  if (const auto* next = dynamic_cast<const ServiceLocator*>(_fallback.get())) Append(types, next->GetServiceTypes());
  return types;
}

void ServiceLocator::Dispose() {
  if (std::exchange(_disposed, true)) return;
  const auto self = weak_from_this().lock();
  // One service's failure must not leave the older ones undisposed.
  while (!_disposables.empty()) {
    const auto newest = std::move(_disposables.back());
    _disposables.pop_back();
    Engine::RunLogged("disposing a service", [&] { newest->Dispose(); });
  }
  _fallback = nullptr;
  _keys.clear();
  _findServicesCache.clear();
  _resolvers.clear();
}

}  // namespace Wexlor::DependencyInjection
