/*
 * Builds an object and then hands it services through the `IServiceInjectable` forms its type
 * lists. Construction must come first, since injection calls methods on the finished object.
 */
#include "foundation/di/injection.h"

#include <map>

namespace Wexlor::DependencyInjection {

AnyObject InjectionUtilities::InjectByInterface(IServiceLocator& locator, const AnyObject& instance) {
  return InjectByInterface(locator, instance, RuntimeTypeManager::Get(Engine::Require(instance.Type())));
}

AnyObject InjectionUtilities::InjectByInterface(IServiceLocator& locator, const AnyObject& instance,
                                                const RuntimeType& type) {
  // Sorted by the number of services, so forms taking 2, 0 and 1 are called as 0, 1, 2. Forms with
  // equal counts are all kept, which a plain map would not do.
  std::multimap<size_t, const Engine::Type*> byParameterCount;
  for (const Engine::Type* form :
       type.GetGenericInterfaceFromDefinitions(Engine::TypeOf<Engine::Open<IServiceInjectable>>())) {
    byParameterCount.emplace(form->GetAnnotations().Find<MethodInjection>()->parameterCount, form);
  }
  for (const auto& [count, form] : byParameterCount) {
    // `invoke` casts the pointer straight back to the form, so it must be the address of exactly
    // that interface within the object.
    void* injectable = instance.AddressAs(*form);
    if (!injectable) Engine::Detail::ThrowInvalidCast(*form);
    form->GetAnnotations().Find<MethodInjection>()->invoke(locator, injectable);
  }
  return instance;
}

AnyObject ActivatorUtilities::CreateInstance(IServiceLocator& locator, const RuntimeType& type,
                                             std::span<const AnyObject> parameters) {
  const Engine::Type& description = type.SystemType();
  // Only a marked constructor receives the caller's parameters.
  const auto* marked = description.GetAnnotations().Find<InjectAttribute>();
  const AnyObject object =
      marked ? marked->Invoke(locator, parameters) : AnyObject(description.Construct(), description);
  return InjectionUtilities::InjectByInterface(locator, object, type);
}

}  // namespace Wexlor::DependencyInjection
