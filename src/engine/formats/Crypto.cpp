#include "engine/formats/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/formats/Texts.h"

namespace Engine::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Hex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

enum Direction { Decrypting, Encrypting };

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  if (key.size() != AesKeyBytes || iv.size() != AesBlockBytes) throw FormatError("Wrong length of AES key or vector");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::string output(input.size() + AesBlockBytes, 0);
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), direction) ||
      !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), input.size()) ||
      !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail)) {
    throw FormatError("The key is wrong or the data is damaged");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, 0);
  SHA256(In(bytes), bytes.size(), Out(digest));
  return Hex(digest);
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::string FromBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string compact = Texts::Join(Texts::Words(text), "");
  const std::size_t digits = std::min(compact.find_first_not_of(Alphabet), compact.size());
  const std::string padding = compact.substr(digits);
  if (compact.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) throw FormatError("Not Base64");
  std::string bytes(compact.size() / 4 * 3, 0);
  EVP_DecodeBlock(Out(bytes), In(compact), compact.size());
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations, std::size_t length) {
  std::string key(length, 0);
  if (!PKCS5_PBKDF2_HMAC_SHA1(secret.data(), secret.size(), In(salt), salt.size(), iterations, length, Out(key))) {
    throw Error("Cannot derive a key");
  }
  return key;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(Encrypting, plain, key, iv);
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(Decrypting, cipher, key, iv);
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, 0);
  if (RAND_bytes(Out(bytes), count) != 1) throw Error("The system gives no random numbers");
  return bytes;
}

std::string NewUuid() {
  std::string bytes = RandomBytes(16);
  Out(bytes)[6] = (bytes[6] & 0x0f) | 0x40;  // version
  Out(bytes)[8] = (bytes[8] & 0x3f) | 0x80;  // variant
  std::string text = Hex(bytes);
  for (int dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

bool IsUuid(std::string_view text) {
  constexpr std::string_view Shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  if (text.size() != Shape.size()) return false;
  for (std::size_t at = 0; at < Shape.size(); ++at) {
    if (Shape[at] == '-' ? text[at] != '-' : !std::isxdigit(static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

}  // namespace Engine::Crypto
