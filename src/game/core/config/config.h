#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/core/guid.h"
#include "game/core/registry/entity.h"

namespace Kesto::Brackle {

/// Tells one loaded configuration asset from another.
struct ConfigId {
  Guid Value;

  bool operator==(const ConfigId&) const = default;
};

/// What the context's registry of configurations holds.
class IConfig : public IEntity<ConfigId> {
 public:
  static void Describe(TypeBuilder<IConfig>& type) { type.Interface().Implements<IEntity<ConfigId>>(); }
};

/// Marks a configuration whose fields a JSON document can carry.
class IJson {
 public:
  virtual ~IJson() = default;
};

/// An asset of tuning or templates, which the context loads and then finds by its class `TConfig`.
template <class TConfig = void>
class Config;

template <>
class Config<> : public Asset, public IConfig {
 public:
  static void Describe(TypeBuilder<Config>& type) { type.Base<Asset>().Implements<IConfig>(); }

  /// Not stored: each instance has its own.
  ConfigId Id() const final { return _id; }

  /// Throws, saying why, if the game could not be played with these values. The asset's file and a remote document
  /// must both pass this.
  virtual void CheckPlayable() const {}

 protected:
  void Load(std::string_view contents) override {
    Asset::Load(contents);
    CheckPlayable();
  }

 private:
  ConfigId _id{Guid::New()};
};

template <class TConfig>
class Config : public Config<> {};

}  // namespace Kesto::Brackle

template <>
struct std::hash<Kesto::Brackle::ConfigId> {
  size_t operator()(const Kesto::Brackle::ConfigId& id) const noexcept { return std::hash<Engine::Guid>()(id.Value); }
};
