/*
 * Runs the application's text serializer and replaces whatever it throws with one engine exception
 * built from the original.
 */
#include "storage/encoding/custom_serializer.h"

namespace quorvex {

std::string CustomSerializator::SerializeCustom(const std::any& objectForSerialization) {
  try {
    return Serializator(objectForSerialization);
  } catch (...) {
    throw QuorvexException::Throw(eQuorvexExceptions::CUSTOM_SERIALIZATION_ERROR, std::current_exception());
  }
}

}  // namespace quorvex
