#pragma once

// Typed keys and values to bytes and back.
//
//   keys and values  integers, enumerations, float, double, Decimal, DateTime, char16_t, Guid, texts,
//                    byte arrays, DbUTF8, DbAscii, DbUnicode
//   values only      bool, optional scalars, IDBConvertable types, and whatever the application's
//                    byte-array serializer takes
//
// An empty std::optional, std::nullopt or a null pointer converts to no bytes at all. Any other type
// compiles, and raises UNSUPPORTED_DATATYPE when it is converted.

#include "storage/encoding/custom_serializer.h"
#include "storage/encoding/guid.h"
#include "storage/encoding/scalar_forms.h"
#include "storage/encoding/string_processing.h"

namespace quorvex {

// A text, possibly absent, that is stored in the encoding of the caller's choice.
template <TextEncoding Encoding>
class DbText {
 public:
  DbText() = default;
  DbText(std::string text) : text_(std::move(text)) {}
  DbText(const char* text) {
    if (text) text_ = text;
  }
  explicit DbText(NullableByteSpan bytes) {
    if (bytes) text_ = DecodeText(*bytes, Encoding);
  }

  NullableBytes GetBytes() const {
    return text_ ? NullableBytes(EncodeText(*text_, Encoding)) : std::nullopt;
  }
  std::optional<std::string>& Get() { return text_; }
  const std::optional<std::string>& Get() const { return text_; }
  const std::optional<std::string>& ToString() const { return text_; }

 private:
  std::optional<std::string> text_;
};

using DbUTF8 = DbText<TextEncoding::Utf8>;
using DbAscii = DbText<TextEncoding::Ascii>;
using DbUnicode = DbText<TextEncoding::Unicode>;

// The result of a conversion. Scalars are held inline, and texts and byte arrays are only viewed, so the
// common types cost no allocation; it must not outlive what was converted.
class StoredForm {
 public:
  StoredForm() = default;
  StoredForm(const StoredForm&) = delete;
  StoredForm& operator=(const StoredForm&) = delete;

  static StoredForm Viewing(ByteSpan bytes) { return StoredForm(bytes); }
  static StoredForm Owning(NullableBytes bytes) { return StoredForm(std::move(bytes)); }
  template <class T>
  static StoredForm OfScalar(const T& value) {
    return StoredForm(BytesProcessing::Form<T>{}, value);
  }

  NullableByteSpan view() const { return view_; }
  NullableBytes Copy() const { return view_ ? NullableBytes(CopyBytes(*view_)) : std::nullopt; }

 private:
  explicit StoredForm(ByteSpan bytes) : view_(bytes) {}
  explicit StoredForm(NullableBytes&& bytes) : owned_(std::move(bytes)), view_(ViewOf(owned_)) {}
  template <class Form, class T>
  StoredForm(Form, const T& value) {
    Form::Write(value, inline_.data());
    view_ = ByteSpan(inline_).first(Form::kWidth);
  }

  std::array<std::uint8_t, 16> inline_{};
  NullableBytes owned_;
  NullableByteSpan view_;
};

namespace DataTypesConvertor {
namespace detail {

template <class T>
concept WrappedText = OneOf<T, DbUTF8, DbAscii, DbUnicode>;

template <class T>
concept HasForm = BytesProcessing::Scalar<T> || BytesProcessing::OptionalScalar<T>;

template <class T>
concept FixedWidth = BytesProcessing::Scalar<T> || std::is_enum_v<T> || std::same_as<T, Guid>;

// An optional text, array or object only says that it may be null; an optional scalar is a type of its own.
template <class T>
concept Nullable = Optional<T> && !FixedWidth<typename T::value_type>;

template <class T>
concept KeyType = (FixedWidth<T> && !std::same_as<T, bool>) || TextLike<T> || BytesLike<T> || WrappedText<T>;

// std::any is refused, because the type to read it back as would be unknown.
template <class T>
concept ApplicationType = std::copy_constructible<T> && !std::same_as<T, std::any>;

[[noreturn]] inline void ThrowUnsupported(const std::type_info& type) {
  throw QuorvexException::Throw(eQuorvexExceptions::UNSUPPORTED_DATATYPE, TypeName(type));
}

template <class T>
bool IsAbsent(const T& data) {
  if constexpr (Optional<T> || std::is_pointer_v<T>) return !data;
  return OneOf<T, std::nullopt_t, std::nullptr_t>;
}

}  // namespace detail

template <class T>
StoredForm ValueForm(const T& data) {
  if (detail::IsAbsent(data)) return {};
  if constexpr (detail::HasForm<T>) {
    return StoredForm::OfScalar(data);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (FixedInteger<std::underlying_type_t<T>>) {
      return StoredForm::OfScalar(static_cast<std::underlying_type_t<T>>(data));
    }
  } else if constexpr (detail::Nullable<T>) {
    return ValueForm(*data);
  } else if constexpr (TextLike<T>) {
    return StoredForm::Viewing(AsBytes(data));
  } else if constexpr (BytesLike<T>) {
    return StoredForm::Viewing(data);
  } else if constexpr (std::same_as<T, Guid>) {
    return StoredForm::Viewing(data.bytes);
  } else if constexpr (detail::WrappedText<T> || std::derived_from<T, IDBConvertable>) {
    return StoredForm::Owning(data.GetBytes());
  } else if constexpr (detail::ApplicationType<T>) {
    const auto& serialize = CustomSerializator::ByteArraySerializator;
    if (serialize) return StoredForm::Owning(serialize(data));
  }
  detail::ThrowUnsupported(typeid(T));
}

template <class T>
StoredForm KeyForm(const T& data) {
  if (detail::IsAbsent(data)) return {};
  if constexpr (detail::Nullable<T>) return KeyForm(*data);
  if constexpr (detail::KeyType<T>) return ValueForm(data);
  detail::ThrowUnsupported(typeid(T));
}

template <class T>
NullableBytes ConvertValue(const T& data) {
  return ValueForm(data).Copy();
}

template <class T>
NullableBytes ConvertKey(const T& data) {
  return KeyForm(data).Copy();
}

// No bytes give T's default; ask for a std::optional to tell null from empty. ByteSpan and
// std::string_view give a view of `dt` instead of a copy.
template <class T>
T ConvertBack(NullableByteSpan dt) {
  if (!dt) return T{};
  if constexpr (detail::HasForm<T>) {
    return BytesProcessing::Form<T>::Read(*dt);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (FixedInteger<std::underlying_type_t<T>>) {
      return static_cast<T>(DecodeOrdered<std::underlying_type_t<T>>(*dt));
    }
  } else if constexpr (detail::Nullable<T>) {
    return ConvertBack<typename T::value_type>(dt);
  } else if constexpr (OneOf<T, std::string, std::string_view>) {
    return T(AsText(*dt));
  } else if constexpr (OneOf<T, Bytes, ByteSpan>) {
    return T(dt->begin(), dt->end());
  } else if constexpr (std::same_as<T, Guid>) {
    return Guid::FromBytes(*dt);
  } else if constexpr (detail::WrappedText<T>) {
    return T(dt);
  } else if constexpr (std::derived_from<T, IDBConvertable>) {
    T wrapper;
    wrapper.SetBytes(*dt);
    return wrapper;
  } else if constexpr (detail::ApplicationType<T>) {
    if (const auto& deserialize = CustomSerializator::ByteArrayDeSerializator) {
      std::any object = deserialize(*dt, typeid(T));
      return object.has_value() ? std::any_cast<T>(std::move(object)) : T{};
    }
  }
  detail::ThrowUnsupported(typeid(T));
}

}  // namespace DataTypesConvertor
}  // namespace quorvex
