/*
 * Turns a data kind or index that a descriptor cannot use into an exception with readable text. A
 * descriptor calls one of the two throwing functions after its own check has failed, and the
 * wrong-type one asks classNameOf for the received half of its message. Nothing is kept between
 * calls.
 */
#include "kit/data/DescriptorSupport.h"

#include "kit/data/Vector.h"
#include "kit/data/XML.h"
#include "kit/data/XMLList.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kit::data::descriptor_support {

namespace {

std::string demangled(const std::type_info& type)
{
    int status = 0;
    // With null buffer arguments __cxa_demangle allocates the result with malloc, so the pointer
    // must be released with std::free, not delete. If demangling fails, the raw type name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

std::string classNameOf(const base::Value& value)
{
    using K = base::Value::Kind;
    switch (value.kind()) {
    case K::Undefined: return "void";
    case K::Null: return "null";
    case K::Bool: return "Boolean";
    case K::Int: return "int";
    case K::Number: return "Number";
    case K::String: return "String";
    case K::Object: return "Object";
    case K::Array: return "Array";
    case K::ByteArray: return "ByteArray";
    case K::Date: return "Date";
    case K::Function: return "Function";
    case K::Native: break;
    }
    // The handle's concrete type decides here. The vector classes are unrelated template
    // instances, so at most one of these four tests succeeds.
    if (value.asObject<NumberVector>()) return NumberVector::className();
    if (value.asObject<IntVector>()) return IntVector::className();
    if (value.asObject<UintVector>()) return UintVector::className();
    if (value.asObject<ObjectVector>()) return ObjectVector::className();
    if (value.asObject<XMLList>()) return "XMLList";
    if (value.asObject<XML>()) return "XML";
    const auto object = value.asObject<base::Object>();
    if (!object) return "Object";
    const base::Object& held = *object;
    // For a polymorphic class, typeid on a reference yields the class of the object itself, not
    // the declared base.
    return demangled(typeid(held));
}

void throwWrongType(const char* expected, const base::Value& received)
{
    // An Array handed to the int vector descriptor reads "Expected Vector.<int>. Received Array
    // instead."
    throw base::IllegalOperationError(std::string("Expected ") + expected + ". Received " + classNameOf(received) +
                                      " instead.");
}

void throwIndexOutOfRange(std::int32_t index, std::size_t length)
{
    throw base::RangeError("The index " + std::to_string(index) + " is out of range " + std::to_string(length) + ".",
                           1125);
}

} // namespace kit::data::descriptor_support
