/*
 * Keeps a table from C++ types to pairs of field callbacks and uses it to turn std::any objects
 * into messages and back. Register fills the table, and the conversion functions look up the type
 * and run its callback on a protozero writer or reader. A type must therefore be registered before
 * its first conversion.
 */
#include "storage/encoding/protobuf_extension.h"

#include <map>
#include <mutex>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "storage/encoding/custom_serializer.h"

namespace quorvex::ProtobufExtension {
namespace {

struct Contract {
  std::function<void(const std::any&, Writer&)> write;
  std::function<std::any(Reader&)> read;
};

std::mutex contracts_mutex;

// Callers hold contracts_mutex. The map is made on the first call, so Register also works from
// another file's static initializer.
std::map<std::type_index, Contract>& Contracts() {
  static std::map<std::type_index, Contract> contracts;
  return contracts;
}

// Returns a copy, so the callback runs after the lock is released and may itself convert nested
// objects; the mutex is not recursive.
Contract ContractOf(std::type_index type) {
  const std::lock_guard guard(contracts_mutex);
  const auto found = Contracts().find(type);
  if (found == Contracts().end()) {
    throw std::invalid_argument(std::string("No protocol-buffers fields are registered for ") + type.name());
  }
  return found->second;
}

}  // namespace

void Register(std::type_index type, std::function<void(const std::any&, Writer&)> write,
              std::function<std::any(Reader&)> read) {
  const std::lock_guard guard(contracts_mutex);
  // A second registration for a type replaces the first.
  Contracts()[type] = {std::move(write), std::move(read)};
}

Bytes SerializeProtobuf(const std::any& data) {
  std::string message;
  Writer writer(message);
  ContractOf(data.type()).write(data, writer);
  return CopyBytes(AsBytes(message));
}

std::any DeserializeProtobuf(ByteSpan data, std::type_index type) {
  // The reader works on the caller's bytes without copying them, so views taken from it must not
  // outlive them.
  Reader reader(AsText(data).data(), data.size());
  return ContractOf(type).read(reader);
}

void Install() {
  CustomSerializator::ByteArraySerializator = SerializeProtobuf;
  CustomSerializator::ByteArrayDeSerializator = [](ByteSpan data, std::type_index type) {
    return DeserializeProtobuf(data, type);
  };
}

}  // namespace quorvex::ProtobufExtension
