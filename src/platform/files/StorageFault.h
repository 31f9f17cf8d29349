#pragma once
// What a failed file operation says of the storage itself, from the system's error number behind it
// (base::Error::systemError, ErrorEvent::systemError): there is no room left (the disk or the quota
// is full, or the file is larger than the system lets it be), storage cannot be written (a
// read-only file system, no permission), or neither: what lies in storage is in the way or damaged,
// or the error came from elsewhere.
#include "base/Error.h"

#include <cerrno>
#include <exception>

namespace platform {

enum class StorageFault { Other, Full, ReadOnly };

inline StorageFault storageFaultOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return StorageFault::Full;
    case EROFS:
    case EACCES:
    case EPERM: return StorageFault::ReadOnly;
    default: return StorageFault::Other;
    }
}

inline StorageFault storageFaultOf(const std::exception& e)
{
    const auto* error = dynamic_cast<const base::Error*>(&e);
    return error ? storageFaultOf(error->systemError()) : StorageFault::Other;
}

} // namespace platform
