#include "storage/encoding/exception.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace quorvex {
namespace {

constexpr std::string_view kUnknown = "Unknown mistake occured";
constexpr std::string_view kNotOperable =
    "Database is not operable, please find out the problem and restart the engine! {0}";
constexpr std::string_view kDetailMark = "{0}";
constexpr std::string_view kLongestKey = "65535";

// Indexed by code. Callers may match on these texts, so their spelling stays.
constexpr std::array<std::string_view, 48> kMessages = {
    kUnknown,
    kNotOperable,
    kUnknown,
    kNotOperable,
    "Creation of the database folder failed!",
    "Getting table \"{0}\" from the schema failed!",
    "Scheme file protocol is unknown from the schema failed!",
    "User table \"{0}\" delete failed!",
    "User table \"{0}\" rename failed!",
    "Table name can't be empty!",
    "Table name can not contain reserved symbols like * # @ \\ ^ $ ~ ´",
    "Table pattern can't be empty!",
    "After # must follow / and any other symbol!",
    kUnknown,
    "Table \"{0}\" commit failed!",
    "Transaction commit failed on table \"{0}\"!",
    "Rollback of the table \"{0}\" failed!",
    "Transaction rollback failed on the table \"{0}\"!",
    "Rollback of the file \"{0}\" is not operable!",
    "Rollback file \"{0}\" preparation failed!",
    "Key is too long, maximal key size is: {0}!",
    "Table \"{0}\" re-creation failed!",
    "Restore rollback file \"{0}\" failed!",
    "Transaction journal couldn't clean rollback files of the finished transactions!",
    "Transaction doesn't exist anymore!",
    "One transaction can be used from one thread only!",
    "Transaction is in a deadlock state and will be terminated. To avoid such case use "
    "Transaction.SynchronizeTables!",
    "Transaction registration table for Write failed! {0}",
    "getting transaction failed!",
    "Reservation tables for modification or synchronized read failed! Use SynchronizeTables before any "
    "modification!",
    "Reservation tables for modification or synchronized read failed! Only one synchronization call "
    "permitted per transaction!",
    "Reservation tables for modification or synchronized read failed! Synchronization list must be filled!",
    "Unsupported data type \"{0}\"!",
    "Unsupported data type value \"{0}\"!",
    "Key can't be NULL!",
    "Partial value can't be NULL!",
    kUnknown,
    "XML serialization error!",
    "XML deserialization error!",
    "Microsoft JSON serialization error!",
    "Microsoft JSON deserialization error!",
    "Custom serialization error!",
    "Custom deserialization error!",
    "Changing data after SelectTable is not permitted, use InsertTable instead!",
    "Value is too big, more then Int32.MaxValue!",
    "Backup folder creation has failed",
    "Table was changed (Table Recrete, Table RestoreTableFromTheOtherTable), links are not actual, repeat "
    "reading operation!",
    "Quorvex.QuorvexResources err: \"{0}\"!",
};

}  // namespace

QuorvexException QuorvexException::GenerateException(eQuorvexExceptions code, std::string_view detail,
                                                     std::exception_ptr inner) {
  const auto index = static_cast<std::size_t>(code);
  std::string message(index < kMessages.size() ? kMessages[index] : kUnknown);
  if (message == kUnknown) inner = nullptr;

  std::string filling(detail);
  if (code == eQuorvexExceptions::KEY_IS_TOO_LONG) filling = kLongestKey;
  if (code == eQuorvexExceptions::TRANSACTION_TABLE_WRITE_REGISTRATION_FAILED) filling = DescribeError(inner);
  if (const auto mark = message.find(kDetailMark); mark != std::string::npos) {
    message.replace(mark, kDetailMark.size(), filling);
  }

  QuorvexException error(message, std::move(inner));
  error.code_ = code;
  return error;
}

QuorvexException QuorvexException::Throw(eQuorvexExceptions code, std::string_view detail,
                                         std::exception_ptr inner) {
  return GenerateException(code, detail, std::move(inner));
}

QuorvexException QuorvexException::Throw(eQuorvexExceptions code, std::exception_ptr inner) {
  return GenerateException(code, {}, std::move(inner));
}

QuorvexException QuorvexException::Throw(std::exception_ptr inner) {
  return GenerateException(eQuorvexExceptions::GENERAL_EXCEPTION_DB_OPERABLE, {}, std::move(inner));
}

std::string DescribeError(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    std::string text = TypeName(typeid(caught)) + ": " + caught.what();
    const auto* chained = dynamic_cast<const ChainedError*>(&caught);
    if (chained && chained->InnerException()) text += " <- " + DescribeError(chained->InnerException());
    return text;
  } catch (...) {
    return "an error of unknown type";
  }
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace quorvex
