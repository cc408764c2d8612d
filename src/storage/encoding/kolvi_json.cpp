/*
 * Writes one JSON object as text, piece by piece, and reads such text back in a single forward
 * scan. The encoder appends to text_ and keeps the last structural mark, from which it decides
 * whether a comma is due; the finished and the indented text are each built once and kept. The
 * decoder moves position_ over its own copy of the text, so values must be read or skipped in the
 * order they stand. Both sides need the same date style.
 */
#include "storage/encoding/kolvi_json.h"

#include <cmath>

#include "storage/encoding/byte_text.h"

namespace quorvex::Kolvi {
namespace {

using Style = JsonSettings::DateTimeStyle;

constexpr std::string_view kWhiteSpace = " \t\n\r";
constexpr std::string_view kSeparators = " \t\n\r,";
constexpr std::string_view kValueEnds = ",}]";

bool IsOneOf(char c, std::string_view characters) { return characters.find(c) != std::string_view::npos; }

// What "%.*G" prints, whatever the locale.
std::string GeneralText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::array<char, 32> room{};
  char* end = std::to_chars(room.begin(), room.end(), value, std::chars_format::general, digits).ptr;
  std::replace(room.data(), end, 'e', 'E');
  return {room.data(), end};
}

// The index just past the string that opens at `start`.
std::size_t EndOfString(std::string_view text, std::size_t start) {
  // A backslash steps over two characters, so an escaped quote does not end the string.
  for (std::size_t i = start + 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
    if (text[i] == '"') return i + 1;
  }
  return text.size();
}

// Copies the text token by token, dropping white space outside strings and taking each string
// whole, so brackets inside it change nothing. For {"a":1} the name goes on a new line with one
// tab, the 1 stays behind its colon, and the closing brace gets its own line at depth 0.
std::string Indent(std::string_view text) {
  std::string pretty;
  std::size_t depth = 0;
  const auto new_line = [&] { pretty.append("\n").append(depth, '\t'); };
  char previous = ',';
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::string_view token = text.substr(i, c == '"' ? EndOfString(text, i) - i : 1);
    i += token.size();
    if (IsOneOf(c, kWhiteSpace)) continue;

    if (IsOneOf(c, "[{")) {
      if (depth > 0) new_line();
      ++depth;
    } else if (IsOneOf(c, "]}")) {
      // Subtracts 1 only above zero, since the unsigned depth would otherwise wrap to a huge count
      // of tabs.
      depth -= depth > 0;
      new_line();
    } else if (c != ',' && IsOneOf(previous, ",[]{}")) {
      new_line();
    }
    pretty += token;
    previous = c;
  }
  return pretty;
}

}  // namespace

JsonEncoder::JsonEncoder(const IJsonEncoder& record, JsonSettings settings) : settings_(settings) {
  record.KolviJsonEncode(*this);
}

std::string JsonEncoder::NumberText(float value) { return GeneralText(value, 7); }

// Tries 15 digits and keeps them if they read back as the same value, else writes 17, which are
// enough for any double. So 0.1 stays 0.1, but 0.1 + 0.2 reads back differently from 0.3 and
// becomes 0.30000000000000004.
std::string JsonEncoder::NumberText(double value) {
  const std::string brief = GeneralText(value, 15);
  double read_back = 0;
  std::from_chars(brief.data(), brief.data() + brief.size(), read_back);
  return read_back == value ? brief : GeneralText(value, 17);
}

bool JsonEncoder::BeginProperty(std::string_view name, bool omitted) {
  // Without a name the value is written even if it counts as omitted, so a null shows up as null.
  if (name.empty()) return true;
  if (!omitted) AddProp(name);
  return !omitted;
}

void JsonEncoder::AddProp(std::string_view str) {
  if (!IsOneOf(last_mark_, ",[{")) Mark(',');
  AddStr(str);
  Mark(':');
}

void JsonEncoder::AddStr(std::string_view str) {
  text_ += '"';
  for (const char c : str) {
    if (c == '"' || c == '\\') text_ += '\\';
    text_ += c;
  }
  text_ += '"';
}

void JsonEncoder::AppendDateTime(DateTime dt) {
  if (settings_.DateFormat == Style::ISO) return AddStr(dt.ToString());
  const DateTime utc = dt.ToUniversalTime();
  if (settings_.DateFormat == Style::Javascript) return AddStr(utc.ToString());

  // Dividing and multiplying again cuts the ticks to whole milliseconds: 15000 ticks after the
  // epoch become 1, then 10000.
  const std::int64_t milliseconds = (utc.ticks - DateTime::kUnixEpochTicks) / kTicksPerMillisecond;
  const std::string number = std::to_string(milliseconds * kTicksPerMillisecond);
  text_ += settings_.DateFormat == Style::EpochTime ? number : "\"\\/Date(" + number + ")\\/\"";
}

void JsonEncoder::Write(char16_t value) { AddStr(FromUtf16({&value, 1})); }

void JsonEncoder::Write(ByteSpan value) { AddStr(BytesProcessing::ToBase64String(value)); }

void JsonEncoder::Write(const IJsonEncoder& record) {
  Mark('{');
  record.KolviJsonEncode(*this);
  Mark('}');
}

const std::string& JsonEncoder::Finish() {
  if (!finished_) finished_ = text_ + '}';
  return *finished_;
}

const std::string& JsonEncoder::GetJSON() {
  return settings_.JsonStringFormat == JsonSettings::JsonStringStyle::Prettify ? Prettify() : Finish();
}

const std::string& JsonEncoder::GetJSON(JsonSettings::JsonStringStyle style) {
  settings_.JsonStringFormat = style;
  return GetJSON();
}

const std::string& JsonEncoder::Prettify() {
  if (!prettified_) prettified_ = Indent(Finish());
  return *prettified_;
}

void JsonDecoder::SkipAll(std::string_view characters) {
  // A failed search gives npos, which min turns into the text's size, so the position stays within
  // the text.
  position_ = std::min(encoded_.find_first_not_of(characters, position_), encoded_.size());
}

void JsonDecoder::SkipTo(std::string_view characters) {
  position_ = std::min(encoded_.find_first_of(characters, position_), encoded_.size());
}

char JsonDecoder::SkipPast(std::string_view characters) {
  SkipTo(characters);
  return AtEnd() ? '\0' : encoded_[position_++];
}

// Only the first letter is tested. Separators before the value are consumed even when the answer
// is false, which the readers that follow allow for.
bool JsonDecoder::CheckNull() {
  SkipAll(kSeparators);
  if (AtEnd() || encoded_[position_] != 'n') return false;
  SkipTo(kValueEnds);
  return true;
}

std::optional<std::string> JsonDecoder::GetNumber(bool checkNull) {
  if (checkNull && CheckNull()) return std::nullopt;
  SkipAll(kSeparators);
  const std::size_t start = position_;
  SkipTo(kValueEnds);
  std::string text = encoded_.substr(start, position_ - start);
  // Indented text has a line break and tabs between the last value and its closing bracket, and
  // these must not reach the number parser.
  std::erase_if(text, [](char c) { return IsOneOf(c, kWhiteSpace); });
  return text;
}

std::optional<std::string> JsonDecoder::GetStr(bool checkNull) {
  if (checkNull && CheckNull()) return std::nullopt;
  std::string text;
  if (SkipPast("\"}") != '"') return text;
  while (!AtEnd()) {
    const char c = encoded_[position_++];
    if (c == '"') break;
    // The backslash is dropped and the next character taken as it is, so \/Date( reads as /Date(.
    text += c == '\\' && !AtEnd() ? encoded_[position_++] : c;
  }
  return text;
}

// A plain value is skipped up to the comma or bracket behind it, which stays unread. A string ends
// the loop after one round with depth 0, and a container ends it when its brackets balance, so the
// "]" inside ["]"] does not count.
void JsonDecoder::SkipValue() {
  SkipAll(kWhiteSpace);
  if (AtEnd() || !IsOneOf(encoded_[position_], "\"[{")) return SkipTo(kValueEnds);
  int depth = 0;
  do {
    const char mark = SkipPast("\"[]{}");
    // SkipPast has already moved beyond the quote, so the string opens one position back.
    if (mark == '"') position_ = EndOfString(encoded_, position_ - 1);
    depth += IsOneOf(mark, "[{") - IsOneOf(mark, "]}");
  } while (depth > 0 && !AtEnd());
}

void JsonDecoder::SkipDelimiter() { SkipPast(":"); }

bool JsonDecoder::GetBool() {
  constexpr char kLowerCaseBit = 0x20;
  // Setting the bit makes capitals small, so True and TRUE also match; any other text gives false.
  // Passing false to GetBoolean rules out an empty optional, so it can be dereferenced.
  return std::ranges::equal(*GetBoolean(false), std::string_view("true"),
                            [](char given, char lower) { return (given | kLowerCaseBit) == lower; });
}

char16_t JsonDecoder::GetChar() {
  const std::u16string units = ToUtf16(*GetStr(false));
  if (units.empty()) ThrowBadFormat("character", "");
  return units.front();
}

NullableBytes JsonDecoder::GetByteArray() {
  if (const auto text = GetStr(true)) return BytesProcessing::FromBase64String(*text);
  return std::nullopt;
}

DateTime JsonDecoder::GetDateTime() {
  constexpr std::string_view kOpen = "/Date(";
  constexpr std::string_view kClose = ")/";
  if (settings_.DateFormat == Style::ISO || settings_.DateFormat == Style::Javascript) {
    return DateTime::Parse(*GetStr(false));
  }
  if (settings_.DateFormat == Style::EpochTime) {
    // The stored number counts ticks, so it is divided back to milliseconds.
    return DateTime::FromUnixMilliseconds(GetLong() / kTicksPerMillisecond);
  }
  const std::string text = *GetStr(false);
  if (!text.starts_with(kOpen) || !text.ends_with(kClose)) ThrowBadFormat("date", text);
  // The opening and closing parts cannot overlap, because one ends in "(" and the other starts
  // with ")", so the length never goes below zero.
  const std::string number = text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
  return DateTime::FromUnixMilliseconds(ParseNumber<std::int64_t>(number) / kTicksPerMillisecond);
}

TimeSpan JsonDecoder::GetTimeSpan() {
  const auto text = GetStr(true);
  return text ? TimeSpan::Parse(*text) : TimeSpan{};
}

// Runs only as the consumer steps, sharing position_ with the consumer's own reads. The closing
// bracket is passed only on the step after the last item, so a consumer that leaves early stays
// inside the container.
Generator<std::size_t> JsonDecoder::Walk(char open, char close, bool check_null) {
  if (check_null && CheckNull()) co_return;
  const std::array<char, 2> brackets = {open, close};
  if (SkipPast({brackets.data(), brackets.size()}) != open) co_return;

  for (std::size_t index = 0;; ++index) {
    SkipAll(kSeparators);
    if (AtEnd()) co_return;
    if (encoded_[position_] == close) break;
    const std::size_t before = position_;
    co_yield std::size_t{index};
    // An item that was not consumed would be met again for ever.
    if (position_ == before) ThrowBadFormat("item", encoded_.substr(position_, 1));
  }
  ++position_;
}

}  // namespace quorvex::Kolvi
