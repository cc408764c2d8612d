/*
 * Runs a byte string through the readers of table files, rollback files, backups, remote requests,
 * and binary and JSON data. Each target pairs a seed function, which supplies a sound input, with
 * a run function that puts an input where its reader looks and tells whether it was accepted. A
 * run builds its own disk, server or decoder, so a finding can be repeated from its input alone.
 * The sound table that rollback runs have in common is built once and kept const.
 */
#include "storage/fuzz/fuzz_targets.h"

#include <map>
#include <set>
#include <system_error>

#include "storage/encoding/exception.h"
#include "storage/encoding/kolvi_codecs.h"
#include "storage/encoding/kolvi_json.h"
#include "storage/support/simulated_files.h"
#include "storage/trie/backup_restorer.h"
#include "storage/trie/nested_table_internal.h"
#include "storage/trie/remote_tables_handler.h"

namespace quorvex::test {
namespace {

constexpr std::int64_t kLargestFile = 1 << 16;
constexpr int kRowCount = 12;
// A rollback input carries no length between its two files, so this must equal the size of the
// helper file that SeedRollback puts first.
constexpr std::size_t kHelperSize = 8;
// The decoders' inputs start with this many bytes that choose what is read.
constexpr std::size_t kScriptSize = 8;

std::shared_ptr<SimulatedFiles> SmallDisk() { return std::make_shared<SimulatedFiles>(kLargestFile); }

Bytes KeyOf(int number) { return CopyBytes(EncodeOrdered<std::uint16_t>(number * 77)); }

std::shared_ptr<LTrie> FilledTable(const StorageConfiguration& configuration) {
  const auto trie = LTrie::Open("db/1", {}, configuration);
  for (int i = 0; i < kRowCount; ++i) trie->Add(KeyOf(i), Bytes(i));
  trie->GetTable(AsBytes("nested"), 0, true, false)->Add(AsBytes("a"), AsBytes("1"));
  trie->Commit();
  // Row 9 shrinks from nine bytes to two after the Commit, and the change gets only an ITRCommit.
  // The seeds are read once the callers have dropped the trie.
  trie->Add(KeyOf(9), Bytes(2));
  trie->ITRCommit();
  return trie;
}

template <class Documented = std::exception, class Work>
bool Accepts(Work work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    // The default Documented, std::exception, covers bad_alloc too, so this handler must come
    // first. A damaged length that exhausts memory is then a finding, not a refusal.
    throw;
  } catch (const Documented&) {
    return false;
  }
}

bool UseTable(const std::shared_ptr<SimulatedFiles>& files) {
  return Accepts<ChainedError>([&] {
    const auto trie = LTrie::Open("db/1", {}, {.FileSystem = files});
    for (int i = 0; i < kRowCount; ++i) trie->GetKey(KeyOf(i), true, true).GetPartialValue(1, 5, true);
    for (int kind = 0; kind <= static_cast<int>(KeyRange::Kind::kClosestToPrefix); ++kind) {
      // The direction follows the parity of the kind, so each kind runs one way only. A kind added
      // behind kClosestToPrefix would be left out.
      const KeyRange range = {Direction(kind % 2), KeyRange::Kind(kind), KeyOf(5), KeyOf(9)};
      for (LTrieRow& row : trie->Iterate(range, true, true)) row.GetFullValue(true);
    }
    trie->GetTable(AsBytes("nested"), 0, true, false)->Add(AsBytes("ab"), AsBytes("2"));
    // Goes through 0, 3 and so on to 21; from 12 on, the sound table has no such row.
    for (int i = 0; i < 2 * kRowCount; i += 3) trie->AddPartially(KeyOf(i), AsBytes("x"), 2);
    trie->Add(KeyOf(10), Bytes(1));
    trie->ChangeKey(AsBytes("nested"), KeyOf(2));
    trie->Remove(KeyOf(4), true);
    trie->Commit();
  });
}

bool RunTable(ByteSpan input) {
  const auto files = SmallDisk();
  files->SetContent("db/1", CopyBytes(input));
  return UseTable(files);
}

Bytes SeedTable() {
  const auto files = SmallDisk();
  FilledTable({.FileSystem = files});
  return files->Content("db/1");
}

// The helper file, then the rollback file.
bool RunRollback(ByteSpan input) {
  static const Bytes data = SeedTable();
  // An input shorter than the helper goes to it whole and leaves the rollback file empty; without
  // the min, first() would reach past the end.
  const std::size_t split = std::min(input.size(), kHelperSize);
  const auto files = SmallDisk();
  files->SetContent("db/1", data);
  files->SetContent("db/1.rhp", CopyBytes(input.first(split)));
  files->SetContent("db/1.rol", CopyBytes(input.subspan(split)));
  return UseTable(files);
}

Bytes SeedRollback() {
  const auto files = SmallDisk();
  FilledTable({.FileSystem = files});
  Bytes seed = files->Content("db/1.rhp");
  Append(seed, files->Content("db/1.rol"));
  return seed;
}

bool RunBackup(ByteSpan input) {
  const auto files = SmallDisk();
  files->SetContent("backup/quorvex_ibp_20200101000000.ibp", CopyBytes(input));
  const bool restored = Accepts<std::runtime_error>([&] {
    BackupRestorer{"db", "backup", {}, files}.StartRestoration();
  });
  // Runs after a refused restoration too, and outside Accepts: a folder that holds a damaged
  // backup must still take new elements, and an error here reaches the caller.
  Backup("backup", files).WriteBackupElement(1, BackupElement::kFilesDeleted);
  return restored;
}

Bytes SeedBackup() {
  const auto files = SmallDisk();
  FilledTable({.Backup = std::make_shared<Backup>("backup", files), .FileSystem = files});
  return files->Content("backup/" + files->List("backup").front());
}

// Requests, each after one byte that holds its length.
bool RunServer(ByteSpan input) {
  RemoteTablesHandler server("served", SmallDisk());
  bool all_done = true;
  while (!input.empty()) {
    // The length is cut to what is left: 05 AA BB gives the request AA BB. At least the length
    // byte is used up each time, so the loop ends even on zeros.
    const ByteSpan request = input.subspan(1, std::min<std::size_t>(input[0], input.size() - 1));
    const NullableBytes reply = server.ParseProtocol(request);
    all_done &= reply && reply->at(0) == 1;
    input = input.subspan(1 + request.size());
  }
  return all_done;
}

Bytes SeedServer() {
  struct Recorder : IRemoteInstanceCommunicator {
    Bytes Send(ByteSpan request) override {
      requests.push_back(request.size());
      // The length has to fit one byte, so a recorded request must stay below 256 bytes.
      Append(requests, request);
      return server.ParseProtocol(request).value();
    }
    RemoteTablesHandler server{"served", SmallDisk()};
    Bytes requests;
  };
  const auto recorder = std::make_shared<Recorder>();
  const auto trie =
      LTrie::Open("db/1", {}, {.Storage = eStorage::RemoteInstance, .RICommunicator = recorder});
  trie->Add(KeyOf(1), KeyOf(2));
  trie->Commit();
  trie->RemoveAll(true);
  return recorder->requests;
}

// Calls the reader that `choice` picks.
template <class Decoder, class... Readers>
void ReadOneOf(Decoder& decoder, std::size_t choice, Readers... readers) {
  // The fold below counts down to zero and calls the reader it meets there. Of 14 readers, 15
  // becomes 1 and picks the second; after that the unsigned counter wraps and matches no other.
  choice %= sizeof...(readers);
  ((choice-- == 0 ? void(std::invoke(readers, decoder)) : void()), ...);
}

void ReadBinary(Kolvi::Decoder& decoder, ByteSpan script) {
  using D = Kolvi::Decoder;
  const auto collection = [&](D& outer) {
    // Each level of nesting uses up one script byte. Stopping at the last one bounds the recursion
    // and keeps script[0] valid.
    if (script.size() < 2) return;
    for (D& item : outer.GetCollection()) ReadBinary(item, script.subspan(1));
  };
  ReadOneOf(decoder, script[0], &D::GetLong, &D::GetString, collection, &D::GetByteArray, &D::GetByte,
            &D::GetDouble_NULL, &D::GetDecimal_NULL, &D::GetDateTime, &D::GetChar, &D::GetGuid_NULL,
            &D::JSGetDouble, &D::JSGetDate, &D::JSGetString, &D::JSGetByteArray);
}

bool RunBinary(ByteSpan input) {
  if (input.size() < kScriptSize) return false;
  const ByteSpan data = input.subspan(kScriptSize);
  // The top bit of the first script byte also selects the compression. The four calls below each
  // have their own Accepts, so a refusal by one neither stops the next nor affects the result.
  const auto compression = Kolvi::eCompressionMethod(input[0] >> 7);
  std::map<std::uint32_t, Bytes> arrays;
  std::map<std::string, std::set<std::uint32_t>> numbers;
  std::map<std::string, std::vector<Bytes>> lists;
  Accepts([&] { Kolvi::Decode_DICT_PROTO_UINT_BYTEARRAY(data, arrays, compression); });
  Accepts([&] { Kolvi::Decode_DICT_PROTO_STRING_UINTHASHSET(data, numbers); });
  Accepts([&] { Kolvi::Decode_DICT_PROTO_STRING_BYTEARRAYHASHSET(data, lists); });
  Accepts([&] { Kolvi::Decode_PROTO_ListByteArray(data); });
  return Accepts([&] {
    Kolvi::Decoder decoder(data);
    for (std::size_t i = 0; i < kScriptSize; ++i) ReadBinary(decoder, input.subspan(i, kScriptSize - i));
  });
}

Bytes SeedBinary() {
  Kolvi::Encoder encoder;
  encoder.Add(-5).Add("text").Add(std::vector{"a", "bc"},
                                  [&](const char* item) { encoder.Add(std::string_view(item)); });
  // Reads -5 as a long, "text" as a string, then a collection whose items take the next byte, 1,
  // and so are read as strings.
  Bytes seed = {0, 1, 2, 1, 0, 0, 0, 0};
  Append(seed, encoder.Encode().value());
  return seed;
}

void ReadJson(Kolvi::JsonDecoder& decoder, ByteSpan script, std::size_t index) {
  using D = Kolvi::JsonDecoder;
  if (script.empty()) return decoder.SkipValue();
  const auto read_all = [&](auto items) {
    for (std::size_t i = 0; items.MoveNext(); ++i) ReadJson(decoder, script.subspan(1), i);
  };
  // Adding the index gives neighbouring items different readers, where ReadBinary uses one for a
  // whole collection.
  ReadOneOf(
      decoder, script[0] + index, [&](D& d) { read_all(d.GetDictionary()); }, &D::GetLong_NULL, &D::GetString,
      [&](D& d) { read_all(d.GetList()); }, &D::GetDouble, &D::GetDecimal, &D::GetBool, &D::GetChar,
      &D::GetByteArray, &D::GetGuid, &D::GetDateTime_NULL, &D::GetTimeSpan, &D::SkipValue);
}

bool RunJson(ByteSpan input) {
  if (input.size() < kScriptSize) return false;
  const auto dates = Kolvi::JsonSettings::DateTimeStyle(input[kScriptSize - 1] % 4);
  Kolvi::JsonDecoder decoder(std::string(AsText(input.subspan(kScriptSize))), {.DateFormat = dates});
  return Accepts([&] { ReadJson(decoder, input.first(kScriptSize), 0); });
}

Bytes SeedJson() {
  // Byte 0 opens the dictionary. Byte 1 plus the index gives "a" reader 1, a long, "b" reader 2, a
  // string, and so on to "l" with 12, SkipValue. Inside "c", byte 4 picks double and then decimal.
  // The last byte sets the date style.
  Bytes seed = {0, 1, 4, 0, 0, 0, 0, 1};
  Append(seed,
         AsBytes(R"({"a":-12,"b":"x\"\u00e9","c":[1.5e3,2.50],"d":0.5,"e":1,"f":true,"g":"z","h":"AQI=",)"
                 R"("i":"00112233-4455-6677-8899-aabbccddeeff","j":"2020-01-02T03:04:05.678Z",)"
                 R"("k":"1.02:03:04.5","l":{"m":[null]}})"));
  return seed;
}

constexpr FuzzTarget kTargets[] = {
    {"table", RunTable, SeedTable},    {"rollback", RunRollback, SeedRollback},
    {"backup", RunBackup, SeedBackup}, {"server", RunServer, SeedServer},
    {"binary", RunBinary, SeedBinary}, {"json", RunJson, SeedJson},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

}  // namespace quorvex::test
