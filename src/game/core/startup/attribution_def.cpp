#include "game/core/startup/attribution_def.h"

#include <algorithm>
#include <array>

#include "app/storage/ks_crypto.h"
#include "app/util/ks_string_util.h"

namespace Kesto::Brackle::AttributionDef {
namespace {

constexpr std::string_view CryptoKey = BRACKLE_ATTRIBUTION_KEY;

template <size_t Size>
consteval std::array<uint8_t, Size - 1> Scramble(const char (&text)[Size]) {
  std::array<uint8_t, Size - 1> bytes{};
  std::ranges::copy(text, text + bytes.size(), bytes.begin());
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= CryptoKey[i % CryptoKey.size()];
  return bytes;
}

constexpr auto CryptoAppToken = Scramble(BRACKLE_ATTRIBUTION_APP_TOKEN);
constexpr auto CryptoAppSecret = Scramble(BRACKLE_ATTRIBUTION_APP_SECRET);

std::string Unscramble(std::span<const uint8_t> bytes) {
  return Core::KsStringUtil::ToUTF8String(Core::KsCrypto::EncryptXor(bytes, CryptoKey));
}

}  // namespace

std::string GetAppToken() { return Unscramble(CryptoAppToken); }

Attribution::KsAttributionSecret GetAppSecret() {
  return Core::KsStringUtil::FromJson<Attribution::KsAttributionSecret>(Unscramble(CryptoAppSecret));
}

}  // namespace Kesto::Brackle::AttributionDef
