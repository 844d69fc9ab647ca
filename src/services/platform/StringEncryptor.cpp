/*
 * Encrypts strings with a key derived from a seed, and converts the result to and from one line of
 * text. The key and its salt are computed from the seed alone, so the same seed can decrypt in a
 * later run, while the IV is new for each text and must be kept with it. A debug variant has the
 * same interface but stores the text as it is, under a marker in place of the IV.
 */
#include "services/platform/StringEncryptor.h"

#include <random>

#include "engine/formats/Crypto.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "foundation/Prelude.h"

namespace Wenmoor::Core::Encryption {
namespace {

// A different count gives a different key, and values already stored would no longer decrypt.
constexpr int KeyIterations = 1000;
constexpr std::size_t SaltBytes = 8;

// Stored values depend on every detail of this.
std::string SaltFor(const std::string& keySeed) {
  std::uint32_t seed = 0;
  // Packs up to four bytes, lowest first: "AB" gives 0x4241, and an empty seed gives 0. The cast
  // to unsigned keeps bytes from 0x80 up from turning negative.
  for (std::size_t i = 0; i < std::min(keySeed.size(), sizeof seed); ++i)
    seed |= std::uint32_t{static_cast<unsigned char>(keySeed[i])} << (8 * i);
  // The standard fixes this generator's output for a given seed, so the salt is the same on every
  // platform.
  std::mt19937 generator(seed);
  std::string salt(SaltBytes, '\0');
  for (char& byte : salt) byte = static_cast<char>(generator());
  return salt;
}

}  // namespace

std::optional<AesEncryptedData> AesEncryptedData::TryGetFromString(const std::string& input) {
  // Base64 has no colon, so the separator cannot occur inside either part.
  const std::vector<std::string> parts = Texts::Split(input, Separator);
  if (parts.size() != 2) return std::nullopt;
  return AesEncryptedData{Crypto::FromBase64(parts.front()), Crypto::FromBase64(parts.back())};
}

std::string AesEncryptedData::ToString() const { return Crypto::ToBase64(Iv) + Separator + Crypto::ToBase64(Data); }

AesStringEncryptor::AesStringEncryptor(const std::string& keySeed)
    : key(Crypto::DeriveKey(keySeed, SaltFor(keySeed), KeyIterations, KeySizeBytes)) {}

AesEncryptedData AesStringEncryptor::Encrypt(const std::string& input) const {
  const std::string iv = Crypto::RandomBytes(Crypto::AesBlockBytes);
  return {iv, Crypto::Encrypt(input, key, iv)};
}

std::optional<std::string> AesStringEncryptor::Decrypt(const AesEncryptedData& encryptedInput) const {
  return Crypto::Decrypt(encryptedInput.Data, key, encryptedInput.Iv);
}

DebugStringEncryptor::DebugStringEncryptor() {
  Log::Warning("Debug encryption is in use! Do not use this in production!");
  if (!Device::IsEditor()) throw Error("Debug encryption is not enabled in build!");
}

std::optional<std::string> DebugStringEncryptor::Decrypt(const AesEncryptedData& encryptedInput) const {
  // The marker tells whether this class made the value; one made by the AES encryptor is refused.
  if (encryptedInput.Iv == DebugIv) return encryptedInput.Data;
  Log::Error("Expected IV:{} got {}, with data {}", DebugIv, encryptedInput.Iv, encryptedInput.Data);
  return std::nullopt;
}

}  // namespace Wenmoor::Core::Encryption
