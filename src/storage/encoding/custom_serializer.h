#pragma once

// How objects of the application's own types become values.

#include <any>
#include <functional>
#include <typeindex>

#include "storage/encoding/bytes.h"
#include "storage/encoding/exception.h"

namespace quorvex {

// The application fills the slots it needs before its first transaction; they are read without a lock.
namespace CustomSerializator {

// Used by DbCustomSerializer.
inline std::function<std::string(const std::any&)> Serializator;
inline std::function<std::any(const std::string&, std::type_index)> Deserializator;
// Used for every value of a type that the engine does not know.
inline std::function<Bytes(const std::any&)> ByteArraySerializator;
inline std::function<std::any(ByteSpan, std::type_index)> ByteArrayDeSerializator;

// Any failure, an empty slot included, becomes CUSTOM_SERIALIZATION_ERROR.
std::string SerializeCustom(const std::any& objectForSerialization);

// Any failure, a result of another type included, becomes CUSTOM_DESERIALIZATION_ERROR.
template <class T>
T DeserializeCustom(const std::string& str) {
  try {
    return std::any_cast<T>(Deserializator(str, typeid(T)));
  } catch (...) {
    throw QuorvexException::Throw(eQuorvexExceptions::CUSTOM_DESERIALIZATION_ERROR, std::current_exception());
  }
}

}  // namespace CustomSerializator

// A value that converts itself. It also needs a constructor without arguments.
class IDBConvertable {
 public:
  virtual ~IDBConvertable() = default;
  virtual Bytes GetBytes() const = 0;
  virtual void SetBytes(ByteSpan bt) = 0;
};

// Stores an object as the text made by the application's text serializer.
template <class T>
class DbCustomSerializer final : public IDBConvertable {
 public:
  DbCustomSerializer() = default;
  DbCustomSerializer(const T& obj) : serialized_(CustomSerializator::SerializeCustom(obj)) {}

  Bytes GetBytes() const override { return CopyBytes(AsBytes(serialized_)); }
  void SetBytes(ByteSpan bt) override { serialized_ = AsText(bt); }

  const std::string& SerializedObject() const { return serialized_; }
  // Deserializes anew at every call; an empty wrapper gives T's default.
  T Get() const { return serialized_.empty() ? T{} : CustomSerializator::DeserializeCustom<T>(serialized_); }

 private:
  std::string serialized_;
};

}  // namespace quorvex
