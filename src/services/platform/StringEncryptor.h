#pragma once

#include <optional>
#include <string>

namespace Wenmoor::Core::Encryption {

struct AesEncryptedData {
  static constexpr char Separator = ':';

  // None unless the text has exactly two parts. Throws FormatError when one is not Base64.
  static std::optional<AesEncryptedData> TryGetFromString(const std::string& input);
  // "IV:DATA", both in Base64.
  std::string ToString() const;

  std::string Iv;
  std::string Data;
};

class IAesStringEncryptor {
 public:
  virtual ~IAesStringEncryptor() = default;
  virtual AesEncryptedData Encrypt(const std::string& input) const = 0;
  virtual std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) const = 0;
};

// AES-256 under a key derived from the seed alone. It hides a text but does not show whether it was tampered with;
// decrypting throws FormatError when the padding comes out wrong.
class AesStringEncryptor : public IAesStringEncryptor {
 public:
  static constexpr std::size_t KeySizeBytes = 32;

  explicit AesStringEncryptor(const std::string& keySeed);

  AesEncryptedData Encrypt(const std::string& input) const override;
  std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) const override;

 private:
  std::string key;
};

// Does not encrypt. Making one throws outside a developer's run.
class DebugStringEncryptor : public IAesStringEncryptor {
 public:
  static constexpr const char* DebugIv = "[Debug Encrypted]";

  DebugStringEncryptor();

  AesEncryptedData Encrypt(const std::string& input) const override { return {DebugIv, input}; }
  std::optional<std::string> Decrypt(const AesEncryptedData& encryptedInput) const override;
};

}  // namespace Wenmoor::Core::Encryption
