#pragma once

#include "app/storage/ks_player_storage.h"

namespace Kesto::Core {

namespace KsCommonPlayerStorageKey {

inline const std::string Prefix = "Common/";
inline const KsPlayerStorageKey<int> PrivacyPolicyVersion(Prefix + "PrivacyPolicyVersion");
inline const KsPlayerStorageKey<bool> IsOptOut(Prefix + "IsOptOut");

}  // namespace KsCommonPlayerStorageKey

/// The application framework's own stored values.
namespace KsCommonPlayerStorage {

/// The version that the player has accepted; 0 for none.
inline int PrivacyPolicyVersion() { return KsPlayerStorage::Get(KsCommonPlayerStorageKey::PrivacyPolicyVersion, 0); }
inline void SetPrivacyPolicyVersion(int version) {
  KsPlayerStorage::Set(KsCommonPlayerStorageKey::PrivacyPolicyVersion, version);
}

inline bool IsOptOut() { return KsPlayerStorage::Get(KsCommonPlayerStorageKey::IsOptOut, false); }
inline void SetOptOut(bool isOptOut) { KsPlayerStorage::Set(KsCommonPlayerStorageKey::IsOptOut, isOptOut); }

inline void Save() { KsPlayerStorage::Save(); }

}  // namespace KsCommonPlayerStorage
}  // namespace Kesto::Core
