/*
 * Checks the CRC-32 routines and the password cipher of ZIP entries against known values, round
 * trips and a second, slower computation of the keys. The helpers lay out a local header byte by
 * byte and parse it into a ZipHeader, which then goes to both encryption and decryption, because
 * each takes the check byte from it. No archive or reader is involved, so a failure here points at
 * the cipher, the CRC or the header parsing.
 */
#include "tools/zipwriter/ArchiveBuilder.h"

#include "base/ByteArray.h"
#include "ziparchive/ZipCRC32.h"
#include "ziparchive/ZipError.h"
#include "ziparchive/ZipHeader.h"
#include "ziparchive/crypt/ZipCrypto.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using base::ByteArray;
using ziparchive::ZipCRC32;
using ziparchive::ZipError;
using ziparchive::ZipHeader;
using ziparchive::crypt::ZipCrypto;

namespace {

std::string randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// The local header of an entry with this CRC-32 and time, streamed (flag bit 3) or not.
ZipHeader localHeader(std::uint32_t crc, std::uint16_t time, bool streamed)
{
    // The order is the fixed layout of a local header: signature, version, flags, method, time,
    // date, CRC, two sizes, name length and extra length, 30 bytes in all. Moving one line shifts
    // every field after it.
    std::string h;
    zipwriter::put32(h, ZipHeader::HEADER_LOCAL_FILE);
    zipwriter::put16(h, 20);
    zipwriter::put16(h, streamed ? 0x0009 : 0x0001);
    zipwriter::put16(h, 0);
    zipwriter::put16(h, time);
    zipwriter::put16(h, 0x5A8F);
    // A streamed header drops the `crc` argument, so only the time is left to check a password
    // against.
    zipwriter::put32(h, streamed ? 0 : crc);
    zipwriter::put32(h, 0);
    zipwriter::put32(h, 0);
    zipwriter::put16(h, 0);
    zipwriter::put16(h, 0);
    ByteArray bytes(h);
    ZipHeader header;
    header.readAuto(bytes);
    return header;
}

// The header comes by value because initEncrypt adds the 12 bytes of the encryption header to its
// compressed size. The caller's header stays as it was and can serve for decryption.
std::string encrypt(const std::string& password, ZipHeader header, const std::string& plain)
{
    ZipCrypto c;
    const std::uint32_t before = header.getCompressSize();
    c.initEncrypt(ByteArray(password), header);
    EXPECT_EQ(header.getCompressSize(), before + 12);
    return std::string(c.encrypt(ByteArray(plain))->view());
}

std::string decrypt(const std::string& password, const ZipHeader& header, const std::string& enciphered)
{
    // The keys change with every byte processed, so each call starts a new cipher. A refused
    // password leaves here as a ZipError.
    ZipCrypto c;
    c.initDecrypt(ByteArray(password), header);
    ByteArray data(enciphered);
    return std::string(c.decrypt(data)->view());
}

} // namespace

TEST(ZipCRC32, KnownValuesAndStepwiseAgreesWithWhole)
{
    EXPECT_EQ(ZipCRC32::getStringValue(""), 0u);
    EXPECT_EQ(ZipCRC32::getStringValue("123456789"), 0xCBF43926u);
    EXPECT_EQ(ZipCRC32::getStringValue("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(ZipCRC32::getByteArrayValue(ByteArray()), 0u);

    const std::string data = randomBytes(4099, 7);
    ByteArray bytes(data);
    bytes.setPosition(100); // the position plays no part
    std::uint32_t r = 0xFFFFFFFF;
    // getCRC32 is the bare step: starting from all ones and inverting at the end are left to the
    // caller.
    for (unsigned char c : data) r = ZipCRC32::getCRC32(r, c);
    EXPECT_EQ(~r, ZipCRC32::getByteArrayValue(bytes));
}

TEST(ZipCrypto, EncryptedDataDecryptsToThePlainBytes)
{
    const std::string passwords[] = {"", "pw", "密码", std::string(300, 'k')};
    const std::string plains[] = {"", "hello", randomBytes(10000, 3)};
    for (bool streamed : {false, true}) {
        for (const std::string& password : passwords) {
            for (const std::string& plain : plains) {
                SCOPED_TRACE(std::to_string(streamed) + " " + password.substr(0, 8) + " " + std::to_string(plain.size()));
                const ZipHeader header = localHeader(ZipCRC32::getStringValue(plain), 0x6A4F, streamed);
                const std::string enciphered = encrypt(password, header, plain);
                // The 12 extra bytes are there even for empty data.
                ASSERT_EQ(enciphered.size(), plain.size() + 12);
                EXPECT_EQ(decrypt(password, header, enciphered), plain);
            }
        }
    }
}

TEST(ZipCrypto, CheckByteComesFromTheTimeWhenSizesFollowTheData)
{
    // CRC high byte 0xAB, time high byte 0x6A: a streamed entry is checked against the time, and
    // the same bytes checked against the CRC are refused.
    const std::string plain = "streamed";
    const ZipHeader streamed = localHeader(0xAB000000, 0x6A4F, true);
    const ZipHeader withCrc = localHeader(0xAB000000, 0x6A4F, false);
    EXPECT_EQ(ZipCrypto::checkByte(streamed), 0x6A);
    EXPECT_EQ(ZipCrypto::checkByte(withCrc), 0xAB);
    const std::string enciphered = encrypt("pw", streamed, plain);
    EXPECT_EQ(decrypt("pw", streamed, enciphered), plain);
    try {
        // With the right password the header's last byte deciphers to 0x6A, while this header asks
        // for 0xAB, so the refusal does not depend on chance.
        decrypt("pw", withCrc, enciphered);
        FAIL() << "a check byte taken from the CRC passed";
    } catch (const ZipError& e) {
        EXPECT_STREQ(e.what(), "password is not match");
    }
}

TEST(ZipCrypto, WrongPasswordsAreRefusedOrGiveOtherBytes)
{
    // The one-byte check lets about one in 256 through; those must not give the plain bytes.
    const std::string plain = randomBytes(64, 11);
    const ZipHeader header = localHeader(ZipCRC32::getStringValue(plain), 0x6A4F, false);
    const std::string enciphered = encrypt("right", header, plain);
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        try {
            EXPECT_NE(decrypt("wrong" + std::to_string(i), header, enciphered), plain);
        } catch (const ZipError& e) {
            EXPECT_STREQ(e.what(), "password is not match");
            ++refused;
        }
    }
    // At one in 256, fewer than one of the 200 guesses is expected through; the bound allows ten.
    EXPECT_GE(refused, 190);

    // Data shorter than the encryption header.
    ZipCrypto c;
    c.initDecrypt(ByteArray(std::string("right")), header);
    ByteArray shortData(enciphered.substr(0, 11));
    EXPECT_THROW(c.decrypt(shortData), base::EOFError);
}

TEST(ZipCrypto, KeysDependOnlyOnPasswordAndHeaderAndStayExact)
{
    // The key schedule after a password, checked against the same schedule done in 64-bit
    // arithmetic reduced by hand: key 1 multiplies well past 2^32.
    ZipCrypto c;
    const std::uint8_t head[12] = {0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88, 0x77, 0x66, 0x55, 0x44};
    // The explicit length is 3 high bytes plus 8 letters. Bytes from 0x80 up show whether a signed
    // char is widened wrongly.
    const ByteArray password(std::string("\xFF\xFE\x80password", 11));
    c.initDecryptKeys(password, head);
    const auto keys = c.keys();
    // A second run on the same object must start from the initial keys, not from where the first
    // one ended.
    c.initDecryptKeys(password, head);
    EXPECT_EQ(c.keys(), keys);

    std::uint64_t k0 = 0x12345678, k1 = 0x23456789, k2 = 0x34567890;
    auto crcStep = [](std::uint64_t r, std::uint64_t b) {
        r ^= b & 0xFF;
        for (int i = 0; i < 8; ++i) r = (r & 1) ? (r >> 1) ^ 0xEDB88320 : r >> 1;
        return r;
    };
    auto update = [&](std::uint8_t ch) {
        k0 = crcStep(k0, ch);
        // The sum is below 2^33 and the factor below 2^28, so the product fits in 64 bits before
        // it is reduced.
        k1 = ((k1 + (k0 & 0xFF)) * 134775813 + 1) % (std::uint64_t(1) << 32);
        k2 = crcStep(k2, k1 >> 24);
    };
    auto decryptByte = [&] {
        const std::uint64_t t = (k2 & 0xFFFF) | 2;
        return std::uint8_t(((t * (t ^ 1)) >> 8) & 0xFF);
    };
    for (std::size_t i = 0; i < password.size(); ++i) update(password.data()[i]);
    // The deciphered byte feeds the keys, not the enciphered one, so decryptByte has to run before
    // update changes k2.
    for (std::uint8_t b : head) update(std::uint8_t(b ^ decryptByte()));
    EXPECT_EQ(keys[0], k0);
    EXPECT_EQ(keys[1], k1);
    EXPECT_EQ(keys[2], k2);
}
