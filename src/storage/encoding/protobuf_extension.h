#pragma once

// Objects in the protocol-buffers wire format. Each type registers how its fields are written and read;
// only the code that does so includes protozero.

#include <any>
#include <functional>
#include <typeindex>

#include "storage/encoding/bytes.h"

namespace protozero {
template <typename TBuffer>
class basic_pbf_writer;
class pbf_reader;
}  // namespace protozero

namespace quorvex::ProtobufExtension {

using Writer = protozero::basic_pbf_writer<std::string>;
using Reader = protozero::pbf_reader;

void Register(std::type_index type, std::function<void(const std::any&, Writer&)> write,
              std::function<std::any(Reader&)> read);

template <class T>
void Register(std::function<void(const T&, Writer&)> write, std::function<T(Reader&)> read) {
  Register(
      typeid(T),
      [write](const std::any& object, Writer& out) { write(std::any_cast<const T&>(object), out); },
      [read](Reader& in) { return std::any(read(in)); });
}

// A type that is not registered raises std::invalid_argument; protozero's errors pass unchanged.
Bytes SerializeProtobuf(const std::any& data);
std::any DeserializeProtobuf(ByteSpan data, std::type_index type);

template <class T>
T DeserializeProtobuf(ByteSpan data) {
  return std::any_cast<T>(DeserializeProtobuf(data, typeid(T)));
}

// Puts the two functions into the byte-array slots of CustomSerializator.
void Install();

}  // namespace quorvex::ProtobufExtension
