/*
 * Enciphers and deciphers entry data byte by byte with a keystream drawn from three chained keys.
 * Both directions feed the plain byte back into the keys, so bytes must pass in order from the
 * first header byte on. Decryption rebuilds the keys from the stored password, runs them through
 * the header and carries the resulting state into the data. Encryption begins the output in
 * initEncrypt, and encrypt continues it with the same keys.
 */
#include "ziparchive/crypt/ZipCrypto.h"

#include "base/ByteArray.h"
#include "ziparchive/ZipCRC32.h"
#include "ziparchive/ZipError.h"

namespace ziparchive::crypt {

bool ZipCrypto::checkDecrypt(const ZipEntry&) { return true; }

std::uint8_t ZipCrypto::checkByte(const ZipHeader& header)
{
    // A time of 0x7A3C gives 0x7A; without the flag, a CRC of 0xA1B2C3D4 gives 0xA1.
    if (header.hasDataDescriptor()) return static_cast<std::uint8_t>((header.lastModTime() >> 8) & 0xFF);
    return static_cast<std::uint8_t>(header.crc32() >> 24);
}

void ZipCrypto::updateKeys(std::uint8_t c)
{
    // Each key uses the value just computed for the one before, so this order is part of the
    // cipher; the arithmetic wraps modulo 2^32.
    key_[0] = ZipCRC32::getCRC32(key_[0], c);
    key_[1] = (key_[1] + (key_[0] & 0xFF)) * 134775813u + 1u;
    key_[2] = ZipCRC32::getCRC32(key_[2], key_[1] >> 24);
}

std::uint8_t ZipCrypto::decryptByte() const
{
    // With the starting keys t is 0x7892, and 0x7892 * 0x7893 shifted right by 8 ends in 0xAB.
    const std::uint32_t t = (key_[2] & 0xFFFF) | 2;
    return static_cast<std::uint8_t>((t * (t ^ 1)) >> 8);
}

std::uint8_t ZipCrypto::zdecode(std::uint8_t c)
{
    const auto p = static_cast<std::uint8_t>(c ^ decryptByte());
    updateKeys(p);
    return p;
}

std::uint8_t ZipCrypto::zencode(std::uint8_t c)
{
    // Taken before updateKeys, which changes the key it derives from.
    const std::uint8_t k = decryptByte();
    updateKeys(c);
    return static_cast<std::uint8_t>(c ^ k);
}

void ZipCrypto::resetKeys(const base::ByteArray& password)
{
    key_ = {S_KEY1, S_KEY2, S_KEY3};
    for (std::size_t i = 0; i < password.size(); ++i) updateKeys(password.data()[i]);
}

std::uint8_t ZipCrypto::initDecryptKeys(const base::ByteArray& password, const std::uint8_t* cryptHeader)
{
    resetKeys(password);
    std::uint8_t last = 0;
    for (std::uint32_t i = 0; i < CRYPTHEADLEN; ++i) last = zdecode(cryptHeader[i]);
    return last;
}

void ZipCrypto::initDecrypt(const base::ByteArray& password, const ZipHeader& header)
{
    password_.assign(password.view());
    header_ = header;
}

std::shared_ptr<base::ByteArray> ZipCrypto::decrypt(base::ByteArray& data)
{
    std::uint8_t head[CRYPTHEADLEN];
    data.readBytes(head, CRYPTHEADLEN); // EOFError when the data is shorter
    const base::ByteArray password(password_);
    const std::uint8_t last = initDecryptKeys(password, head);
    // Without a prior initDecrypt there is no header, and the same error results.
    if (!header_ || last != checkByte(*header_)) throw ZipError("password is not match");
    return decryptRest(data);
}

std::shared_ptr<base::ByteArray> ZipCrypto::decryptRest(base::ByteArray& data)
{
    const std::uint32_t n = data.bytesAvailable();
    auto out = std::make_shared<base::ByteArray>();
    out->setLength(n);
    const std::uint8_t* in = data.data() + data.position();
    std::uint8_t* o = out->data();
    for (std::uint32_t i = 0; i < n; ++i) o[i] = zdecode(in[i]);
    data.setPosition(data.position() + n);
    out->setPosition(0);
    return out;
}

void ZipCrypto::initEncrypt(const base::ByteArray& password, ZipHeader& header)
{
    outBytes_ = std::make_shared<base::ByteArray>();
    resetKeys(password);
    const std::uint8_t check = checkByte(header);
    for (std::uint32_t i = 0; i + 1 < CRYPTHEADLEN; ++i) outBytes_->writeByte(zencode(0));
    outBytes_->writeByte(zencode(check));
    header.setCompressSize(header.getCompressSize() + CRYPTHEADLEN);
}

std::shared_ptr<base::ByteArray> ZipCrypto::encrypt(const base::ByteArray& data)
{
    if (!outBytes_) outBytes_ = std::make_shared<base::ByteArray>();
    // An earlier call left the position at 0; writing there would overwrite the encryption header.
    outBytes_->setPosition(outBytes_->length());
    for (std::size_t i = 0; i < data.size(); ++i) outBytes_->writeByte(zencode(data.data()[i]));
    outBytes_->setPosition(0);
    return outBytes_;
}

} // namespace ziparchive::crypt
