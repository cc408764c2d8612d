#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvex {

enum class eQuorvexExceptions : std::int32_t {
  UNKNOWN = 0,
  GENERAL_EXCEPTION_DB_NOT_OPERABLE = 1,
  GENERAL_EXCEPTION_DB_OPERABLE = 2,
  DB_IS_NOT_OPERABLE = 3,
  CREATE_DB_FOLDER_FAILED = 4,
  SCHEME_GET_TABLE_WRITE_FAILED = 5,
  SCHEME_FILE_PROTOCOL_IS_UNKNOWN = 6,
  SCHEME_TABLE_DELETE_FAILED = 7,
  SCHEME_TABLE_RENAME_FAILED = 8,
  TABLE_NAMES_TABLENAMECANTBEEMPTY = 9,
  TABLE_NAMES_TABLENAMECANT_CONTAINRESERVEDSYMBOLS = 10,
  TABLE_PATTERN_CANTBEEMPTY = 11,
  TABLE_PATTERN_SYMBOLS_AFTER_SHARP = 12,
  TABLE_IS_NOT_OPEARABLE = 13,
  COMMIT_FAILED = 14,
  TRANSACTIONAL_COMMIT_FAILED = 15,
  ROLLBACK_FAILED = 16,
  TRANSACTIONAL_ROLLBACK_FAILED = 17,
  ROLLBACK_NOT_OPERABLE = 18,
  PREPARE_ROLLBACK_FILE_FAILED = 19,
  KEY_IS_TOO_LONG = 20,
  RECREATE_TABLE_FAILED = 21,
  RESTORE_ROLLBACK_DATA_FAILED = 22,
  CLEAN_ROLLBACK_FILES_FOR_FINISHED_TRANSACTIONS_FAILED = 23,
  TRANSACTION_DOESNT_EXIST = 24,
  TRANSACTION_CANBEUSED_FROM_ONE_THREAD = 25,
  TRANSACTION_IN_DEADLOCK = 26,
  TRANSACTION_TABLE_WRITE_REGISTRATION_FAILED = 27,
  TRANSACTION_GETTING_TRANSACTION_FAILED = 28,
  TRANSACTION_TABLES_RESERVATION_FAILED = 29,
  TRANSACTION_TABLES_RESERVATION_CANBEDONE_ONCE = 30,
  TRANSACTION_TABLES_RESERVATION_LIST_MUSTBEFILLED = 31,
  UNSUPPORTED_DATATYPE = 32,
  UNSUPPORTED_DATATYPE_VALUE = 33,
  KEY_CANT_BE_NULL = 34,
  PARTIAL_VALUE_CANT_BE_NULL = 35,
  KEYS_IN_TABLES_HAVE_DIFFERENT_SIZE = 36,
  XML_SERIALIZATION_ERROR = 37,
  XML_DESERIALIZATION_ERROR = 38,
  MJSON_SERIALIZATION_ERROR = 39,
  MJSON_DESERIALIZATION_ERROR = 40,
  CUSTOM_SERIALIZATION_ERROR = 41,
  CUSTOM_DESERIALIZATION_ERROR = 42,
  DBINTABLE_CHANGEDATA_FROMSELECTVIEW = 43,
  DYNAMIC_DATA_BLOCK_VALUE_IS_BIG = 44,
  BACKUP_FOLDER_CREATE_FAILED = 45,
  TABLE_WAS_CHANGED_LINKS_ARE_NOT_ACTUAL = 46,
  QUORVEX_RESOURCES_CONCERNING = 47,
};

// An error that may carry the lower-level error that caused it.
class ChainedError : public std::runtime_error {
 public:
  explicit ChainedError(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// Every failure that the engine reports on its own account. The factories only build the error:
//   throw QuorvexException::Throw(eQuorvexExceptions::COMMIT_FAILED, name, std::current_exception());
class QuorvexException : public ChainedError {
 public:
  using ChainedError::ChainedError;

  // The code's fixed message, with `detail` inserted where the message has a place for it.
  static QuorvexException GenerateException(eQuorvexExceptions code, std::string_view detail,
                                            std::exception_ptr inner);
  static QuorvexException Throw(eQuorvexExceptions code, std::string_view detail,
                                std::exception_ptr inner = nullptr);
  static QuorvexException Throw(eQuorvexExceptions code, std::exception_ptr inner = nullptr);
  static QuorvexException Throw(std::exception_ptr inner);

  eQuorvexExceptions code() const { return code_; }

 private:
  eQuorvexExceptions code_ = eQuorvexExceptions::UNKNOWN;
};

// A table that can no longer be used; the message is the table's name.
class TableNotOperableException : public ChainedError {
 public:
  using ChainedError::ChainedError;
};

// The error's type and message, followed by those of its causes.
std::string DescribeError(const std::exception_ptr& error);

// The name of a type as it is written in source code.
std::string TypeName(const std::type_info& type);

}  // namespace quorvex
