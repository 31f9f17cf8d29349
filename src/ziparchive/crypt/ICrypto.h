#pragma once
// A decryptor (and encryptor) of zip entry data. The reader asks the decryptors it was given, in
// order, whether they take an encrypted entry, and uses the first that does.
#include <memory>

namespace base {
class ByteArray;
}

namespace ziparchive {
class ZipEntry;
class ZipHeader;
} // namespace ziparchive

namespace ziparchive::crypt {

class ICrypto {
public:
    virtual ~ICrypto() = default;

    // Whether this decryptor takes the entry.
    virtual bool checkDecrypt(const ZipEntry& entry) = 0;
    // Prepares the decryption of one entry; `header` is the entry's local header.
    virtual void initDecrypt(const base::ByteArray& password, const ZipHeader& header) = 0;
    // The plain bytes of the entry's stored data, read from the data's position on. Throws
    // ZipError when the password does not match.
    virtual std::shared_ptr<base::ByteArray> decrypt(base::ByteArray& data) = 0;
    // Prepares the encryption of one entry; the header's stored size grows by what encryption adds.
    virtual void initEncrypt(const base::ByteArray& password, ZipHeader& header) = 0;
    // The enciphered data, the encryption header first.
    virtual std::shared_ptr<base::ByteArray> encrypt(const base::ByteArray& data) = 0;
};

} // namespace ziparchive::crypt
