/*
 * Builds the run-time descriptions of types, keeps them in one registry guarded by a mutex, and
 * answers questions from them. `Make` lets a callback fill a new description and only then
 * registers it, so `Find` never returns a half-filled one. Field, property and interface lists are
 * flattened from the parents while a type is described, whereas casts, hooks and messages walk the
 * parents recursively at each call, converting the object's address at every step.
 */
#include "engine/core/type.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct KnownTypes {
  std::mutex mutex;
  std::unordered_map<std::type_index, const Type*> byInfo;
};

KnownTypes& Known() {
  // Never destroyed, so that descriptions stay valid while static objects are.
  static auto* known = new KnownTypes;
  return *known;
}

std::string Demangle(const std::type_info& info) {
  // The demangler allocates its result with malloc, so `std::free` must release it. It returns
  // null on failure, and the raw name is used then.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : info.name();
}

// Cuts the scope before each "::" back to the start of the current word, so "a::B<c::D, e::F>"
// becomes "B<D, F>". A space starts a new word only after a comma, which lets "(anonymous
// namespace)::" be dropped whole.
std::string WithoutScopes(std::string_view fullName) {
  std::string name;
  size_t wordStart = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    if (fullName.substr(i).starts_with("::")) {
      name.resize(wordStart);
      ++i;
      continue;
    }
    name += fullName[i];
    if (fullName[i] == '<' || (fullName[i] == ' ' && fullName[i - 1] == ',')) wordStart = name.size();
  }
  return name;
}

template <class T>
void AppendMissing(std::vector<const T*>& to, std::span<const T* const> values) {
  for (const T* value : values) {
    if (std::ranges::find(to, value) == to.end()) to.push_back(value);
  }
}

}  // namespace

Type::Type(const std::type_info& info) : _info(&info), _fullName(Demangle(info)), _name(WithoutScopes(_fullName)) {}

const Type& Type::Make(const std::type_info& info, void (*describe)(Type&)) {
  std::unique_ptr<Type> type(new Type(info));
  // Must run before the lock is taken: describing a type asks for its parents' descriptions, which
  // may enter `Make` again, and the mutex is not recursive.
  describe(*type);
  const std::scoped_lock lock(Known().mutex);
  return *(Known().byInfo[info] = type.release());
}

const Type* Type::Find(const std::type_info& info) {
  const std::scoped_lock lock(Known().mutex);
  const auto found = Known().byInfo.find(info);
  return found == Known().byInfo.end() ? nullptr : found->second;
}

bool Type::IsAssignableFrom(const Type& other) const {
  return other == *this ||
         std::ranges::any_of(other._parents, [this](const Parent& parent) { return IsAssignableFrom(*parent.type); });
}

void* Type::Cast(void* object, const Type& target) const {
  if (target == *this) return object;
  for (const Parent& parent : _parents) {
    // Each parent's cast adjusts the address, as a second base lies at another offset. The first
    // path that reaches `target`, in order of declaration, wins.
    if (void* result = parent.type->Cast(parent.cast(object), target)) return result;
  }
  return nullptr;
}

const Field* Type::FindField(std::string_view name) const {
  // Takes the first match, so an inherited field added before an own one of the same name is the
  // one found.
  const auto found = std::ranges::find(_fields, name, &Field::name);
  return found == _fields.end() ? nullptr : *found;
}

std::vector<const Type*> Type::GenericArguments() const {
  std::vector<const Type*> arguments;
  arguments.reserve(_genericArguments.size());
  for (const TypeGetter argument : _genericArguments) arguments.push_back(&argument());
  return arguments;
}

const Type* Type::FindClosedForm(std::span<const Type* const> arguments) const {
  std::vector<const Type*> forms;
  {
    const std::scoped_lock lock(Known().mutex);
    for (const auto& [info, type] : Known().byInfo) {
      // A definition has itself as its generic definition, so it must be left out of its own
      // closed forms.
      if (type != this && type->_genericDefinition == this) forms.push_back(type);
    }
  }
  // Compared only after the lock is released, because `GenericArguments` may describe an argument
  // for the first time, and `Make` would then wait for the mutex this thread holds.
  for (const Type* form : forms) {
    if (std::ranges::equal(form->GenericArguments(), arguments)) return form;
  }
  return nullptr;
}

std::shared_ptr<void> Type::Construct() const {
  if (!_construct) throw InvalidOperationError(fmt::format("{} cannot be constructed without arguments.", _fullName));
  return _construct();
}

void Type::BeforeSave(void* object) const {
  for (const Parent& parent : _parents) parent.type->BeforeSave(parent.cast(object));
  if (_beforeSave) _beforeSave(object);
}

void Type::AfterLoad(void* object) const {
  for (const Parent& parent : _parents) parent.type->AfterLoad(parent.cast(object));
  if (_afterLoad) _afterLoad(object);
}

bool Type::Receive(void* object, std::string_view message, const std::any& value) const {
  // An own receiver hides the parents' receivers of that name. Otherwise the parents are tried in
  // order until one takes the message, so at most one is called.
  if (const auto found = std::ranges::find(_receivers, message, &Receiver::message); found != _receivers.end()) {
    found->call(object, value);
    return true;
  }
  return std::ranges::any_of(
      _parents, [&](const Parent& parent) { return parent.type->Receive(parent.cast(object), message, value); });
}

void Type::AddParent(Parent parent, bool isBase) {
  _parents.push_back(parent);
  if (isBase) {
    _base = parent.type;
  } else {
    AppendMissing<Type>(_interfaces, {&parent.type, 1});
  }
  // These lists are copied, so the parent must be fully described by now; later additions to it
  // would not arrive here. Skipping known entries lists an interface once even if it is reached
  // through several parents.
  AppendMissing(_interfaces, parent.type->Interfaces());
  AppendMissing(_fields, parent.type->Fields());
  AppendMissing(_properties, parent.type->Properties());
}

void Type::AddField(Member field, std::function<void*(void* object)> address, const ValueFunctions& values) {
  // Allocated on its own so that its address survives growth of `_ownFields`: the functions below
  // capture it, and derived types keep pointers to it.
  Field& added = *_ownFields.emplace_back(std::make_unique<Field>(Field{std::move(field)}));
  added.address = std::move(address);
  added.get = [&added, box = values.box](const void* object) { return box(added.address(const_cast<void*>(object))); };
  added.set = [&added, unbox = values.unbox](void* object, const std::any& value) {
    unbox(added.address(object), value);
  };
  added.read = values.read;
  added.write = values.write;
  added.copy = values.copy;
  _fields.push_back(&added);
}

void Type::AddProperty(Member property) {
  _properties.push_back(_ownProperties.emplace_back(std::make_unique<Member>(std::move(property))).get());
}

}  // namespace Engine
