#pragma once

#include "storage/encoding/data_types_convertor.h"

namespace quorvex {

// One index of a stored object. Its row's key is the index number followed by the parts.
class QuorvexIndex {
 public:
  // With no parts, or with a null one, the index has no key: an update drops it from the object.
  template <class... Parts>
  explicit QuorvexIndex(std::uint8_t indexNumber, const Parts&... props) : IndexNumber(indexNumber) {
    if (indexNumber == 0) throw std::invalid_argument("QuorvexIndex: zero as index number is not allowed!");
    if constexpr (sizeof...(Parts) > 0) {
      parts_.emplace();
      AddPrimaryToTheEnd = (AddPart(DataTypesConvertor::ValueForm(props).view()) && ...);
    }
  }

  // The same, with PrimaryIndex set.
  template <class... Parts>
  static QuorvexIndex Primary(std::uint8_t indexNumber, const Parts&... props) {
    QuorvexIndex index(indexNumber, props...);
    index.PrimaryIndex = true;
    return index;
  }

  // Sets IndexFull and IndexNoPrefix, given the primary index's parts.
  void FormIndex(NullableByteSpan primaryIdx);

  std::uint8_t IndexNumber;
  // Makes a secondary key unique by ending it with the primary index's parts.
  bool AddPrimaryToTheEnd = false;
  bool PrimaryIndex = false;
  NullableBytes IndexFull;
  NullableBytes IndexNoPrefix;

 private:
  bool AddPart(NullableByteSpan part);

  NullableBytes parts_;
};

template <class T>
struct QuorvexObject {
  // An insert needs at least one. Reads leave the list empty.
  std::vector<QuorvexIndex> Indexes;
  // The caller knows that the object is new, so no stored version is looked for.
  bool NewEntity = false;
  T Entity{};
  // Set by reads: the stored record and its fixed address, which lets an update find it without an index.
  NullableBytes ExisingEntity;
  NullableBytes ptrToExisingEntity;
  bool IncludeOldEntityIntoResult = false;
};

template <class T>
struct QuorvexObjectInsertResult {
  bool OldEntityWasFound = false;
  T OldEntity{};
  // False when nothing had changed; nothing is written then, and PtrToObject is null.
  bool EntityWasInserted = true;
  NullableBytes PtrToObject;
};

// An object whose entity is still bytes.
using RawObject = QuorvexObject<NullableBytes>;

template <class T>
std::optional<QuorvexObject<T>> ConvertObject(std::optional<RawObject> raw) {
  if (!raw) return std::nullopt;
  return QuorvexObject<T>{.Entity = DataTypesConvertor::ConvertBack<T>(ViewOf(raw->Entity)),
                          .ExisingEntity = std::move(raw->ExisingEntity),
                          .ptrToExisingEntity = std::move(raw->ptrToExisingEntity)};
}

}  // namespace quorvex
