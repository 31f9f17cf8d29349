/*
 * Passes the embedded bytes with an explicit size, since binary data may contain zeros.
 */
#include "qz/welcome/Welcome_WELCOME_PNG_CTF.h"

#include "content/WelcomeAtlasData.h"

namespace qz::welcome {

Welcome_WELCOME_PNG_CTF::Welcome_WELCOME_PNG_CTF()
    : base::ByteArray(content::WelcomeAtlasData::kCtf, content::WelcomeAtlasData::kCtfSize)
{
}

} // namespace qz::welcome
