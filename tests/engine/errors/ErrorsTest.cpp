/*
 * Throws three engine error types and checks that a catch of base::Error sees the name, message,
 * id and text form given at the throw.
 */
#include "engine/errors/AbstractClassError.h"
#include "engine/errors/AbstractMethodError.h"
#include "engine/errors/MissingContextError.h"

#include <gtest/gtest.h>

template <class E>
void expectKind(const char* name)
{
    try {
        throw E("it failed", 7);
    } catch (const base::Error& e) { // each is caught as the runtime's general error
        EXPECT_STREQ(e.name(), name);
        EXPECT_EQ(e.message(), "it failed");
        EXPECT_EQ(e.errorID(), 7);
        EXPECT_EQ(e.toString(), std::string(name) + ": it failed");
    }
    // A default-constructed error must carry an empty message and id 0, so E needs both
    // constructors.
    const E plain;
    EXPECT_EQ(plain.message(), "");
    EXPECT_EQ(plain.errorID(), 0);
}

TEST(EngineErrors, NamesMessagesAndIds)
{
    expectKind<engine::errors::AbstractClassError>("AbstractClassError");
    expectKind<engine::errors::AbstractMethodError>("AbstractMethodError");
    expectKind<engine::errors::MissingContextError>("MissingContextError");
}
