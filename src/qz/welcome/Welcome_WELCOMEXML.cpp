/*
 * Builds the byte array straight from text embedded in the program.
 */
#include "qz/welcome/Welcome_WELCOMEXML.h"

#include "content/WelcomeAtlasData.h"

namespace qz::welcome {

Welcome_WELCOMEXML::Welcome_WELCOMEXML() : base::ByteArray(std::string_view(content::WelcomeAtlasData::kXml)) {}

} // namespace qz::welcome
