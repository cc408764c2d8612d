#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "storage/encoding/bytes.h"

namespace quorvex {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// UTF-8 text in any of its usual spellings.
template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

template <class T>
concept BytesLike = std::convertible_to<const T&, ByteSpan>;

}  // namespace quorvex
