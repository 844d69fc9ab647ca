#pragma once

#include <string>
#include <string_view>

#include "engine/formats/FormatError.h"

// Digests, ciphers and the texts that carry them. Any thread.
namespace Engine::Crypto {

inline constexpr std::size_t AesKeyBytes = 32;
inline constexpr std::size_t AesBlockBytes = 16;

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// The standard alphabet, padded. Decoding skips blanks and throws FormatError on anything else.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations, std::size_t length);

// AES-256 in CBC mode with PKCS#7 padding; not authenticated. Wrong lengths and bad padding throw FormatError.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// From the system, not from the seed: keep these out of the simulation.
std::string RandomBytes(std::size_t count);
// Version 4, lower case, 8-4-4-4-12.
std::string NewUuid();
// Hexadecimal digits of either case, 8-4-4-4-12.
bool IsUuid(std::string_view text);

}  // namespace Engine::Crypto
