#include "qz/welcome/DataPackage.h"

#include "base/ByteArray.h"
#include "base/Error.h"

namespace qz::welcome {

std::vector<base::Value> DataPackage::decode(base::ByteArray& bytes)
{
    bytes.setPosition(0);
    bytes.uncompress("zlib"); // refuses what would inflate past the byte array's limit
    base::Value list = bytes.readObject();
    if (!list.isArray()) throw base::Error("the package does not hold a list of records");
    return list.elements();
}

} // namespace qz::welcome
