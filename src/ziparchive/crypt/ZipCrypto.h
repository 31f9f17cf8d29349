#pragma once
// The traditional zip encryption: three 32-bit keys driven by the password and by every plain
// byte, and a 12-byte encryption header whose last byte checks the password.
//
// The check byte is the high byte of the entry's CRC-32, or, when the entry's sizes and CRC
// follow its data (flag bit 3, as a streaming archiver writes them), the high byte of its
// modification time: the CRC is not known when the header is written. The check lets about one
// wrong password in 256 through; the reader's CRC check catches those.
//
// One object serves one entry: `initDecrypt` then `decrypt`, or `initEncrypt` then `encrypt`.
#include "ziparchive/ZipHeader.h"
#include "ziparchive/crypt/ICrypto.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ziparchive::crypt {

class ZipCrypto : public ICrypto {
public:
    static constexpr std::uint32_t CRYPTHEADLEN = 12;
    static constexpr std::uint32_t S_KEY1 = 0x12345678;
    static constexpr std::uint32_t S_KEY2 = 0x23456789;
    static constexpr std::uint32_t S_KEY3 = 0x34567890;

    // Takes every entry.
    bool checkDecrypt(const ZipEntry& entry) override;
    void initDecrypt(const base::ByteArray& password, const ZipHeader& header) override;
    // Throws ZipError "password is not match" when the check byte differs, and EOFError when the
    // data is shorter than the encryption header.
    std::shared_ptr<base::ByteArray> decrypt(base::ByteArray& data) override;
    void initEncrypt(const base::ByteArray& password, ZipHeader& header) override;
    // Appends to the output begun by `initEncrypt` and returns it, read position 0.
    std::shared_ptr<base::ByteArray> encrypt(const base::ByteArray& data) override;

    // The byte that the twelfth byte of an entry's encryption header must decode to.
    static std::uint8_t checkByte(const ZipHeader& header);

    // The key schedule, exposed for tests.
    std::uint8_t decryptByte() const;
    void updateKeys(std::uint8_t c);
    std::uint8_t zdecode(std::uint8_t c);
    std::uint8_t zencode(std::uint8_t c);
    const std::array<std::uint32_t, 3>& keys() const { return key_; }
    // Sets the keys from the password and decodes the 12-byte encryption header; returns its last
    // decoded byte.
    std::uint8_t initDecryptKeys(const base::ByteArray& password, const std::uint8_t* cryptHeader);

private:
    void resetKeys(const base::ByteArray& password);
    std::shared_ptr<base::ByteArray> decryptRest(base::ByteArray& data);

    std::shared_ptr<base::ByteArray> outBytes_;
    std::array<std::uint32_t, 3> key_{S_KEY1, S_KEY2, S_KEY3};
    std::optional<ZipHeader> header_;
    std::string password_;
};

} // namespace ziparchive::crypt
