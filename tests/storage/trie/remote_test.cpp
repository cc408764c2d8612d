/*
 * Checks both ends of the remote protocol: the server's replies byte for byte, and the client's
 * requests and its handling of bad replies. A request is 01, a command byte and arguments in
 * little-endian order; a reply starts with 01 when the work was done and is the single byte FF
 * when it was refused. The client tests run over the Loopback, which records the command bytes and
 * can replace a reply before the client sees it.
 */
#include "storage/encoding/endian.h"
#include "storage/trie/remote_commander.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes OpenRequest(std::string_view name) {
  Bytes request = Hex("01 01");
  AppendLittleEndian(request, name.size(), 4);
  Append(request, AsBytes(name));
  return request;
}

TEST(RemoteServer, AnswersInTheDocumentedBytes) {
  RemoteTablesHandler server("served", std::make_shared<SimulatedFiles>());
  const std::string id = " 0100000000000000 ";
  const std::string zero = " 0000000000000000 ";
  const struct {
    Bytes request;
    NullableBytes reply;
  } exchanges[] = {
      {OpenRequest("a/1"), Hex("01" + id + zero + zero + zero)},
      {Hex("01 04" + id + "0200000000000000 00 AABB"), Hex("01 0400000000000000")},
      {Hex("01 07" + id + "0300000000000000 03000000"), Hex("01 BB0000")},
      {Hex("01 07" + id + zero + "FFFFFF7F"), Hex("FF")},
      {Hex("01 07" + id + zero + "FFFFFFFF"), Hex("FF")},
      {Hex("01 04" + id + zero + "00"), Hex("FF")},
      {Hex("01 0A 6300000000000000"), Hex("FF")},
      {Hex("01"), Hex("FF")},
      {Hex("01 0D" + id), std::nullopt},
      {Hex("02 0A" + id), std::nullopt},
      {Hex("01 02" + id), Hex("01")},
      {Hex("01 04" + id + zero + "00 AA"), Hex("FF")},
      {OpenRequest("a/./b/../1"), Hex("01" + id + "0400000000000000" + zero + zero)},
      {Hex("01 03" + id), Hex("01")},
      {OpenRequest("a/1"), Hex("01 0200000000000000" + zero + zero + zero)},
      {OpenRequest("../1"), Hex("FF")},
      {OpenRequest("a/../../served2/1"), Hex("FF")},
      {OpenRequest("a/.."), Hex("FF")},
      {OpenRequest("/1"), Hex("FF")},
      {OpenRequest(std::string_view("1\0x", 3)), Hex("FF")},
  };
  for (const auto& [request, reply] : exchanges) {
    EXPECT_EQ(server.ParseProtocol(request), reply) << testing::PrintToString(request);
  }
}

TEST(RemoteClient, CommitSendsItsStepsInOrder) {
  const Bed bed(eStorage::RemoteInstance);
  const auto storage = bed.OpenBytes();
  storage->Table_WriteToTheEnd(Bytes(3));
  storage->Table_WriteByOffset(0, Bytes(3));
  storage->Commit();
  storage->Table_Dispose();
  // The old bytes are read (7) and saved to the rollback file (5), and the helper records them
  // (6), before the data is overwritten (4). The helper is written again only after that, and 2
  // closes the table.
  EXPECT_THAT(bed.remote->commands, ElementsAre(1, 4, 4, 7, 5, 11, 6, 4, 10, 6, 2));
}

TEST(RemoteClient, CommanderKeepsAPositionAndALengthForEachFile) {
  const Bed bed;
  RemoteInstanceCommander commander(bed.remote);
  commander.OpenRemoteTable("1");
  // Sets where the next rollback access starts; one byte written at 1 makes that file 2 long.
  commander.RollbackFilePosition() = 1;
  commander.RollbackHelperFilePosition() = 2;
  commander.DataFileWrite(Hex("AA"), false);
  commander.RollbackFileWrite(Hex("BB"), false);
  commander.RollbackHelperFileWrite(Hex("CC"), true);
  EXPECT_THAT((std::array{commander.DataFileLength(), commander.RollbackFileLength(),
                          commander.RollbackHelperFileLength()}),
              ElementsAre(1, 2, 3));
  Bytes read(2, 9);
  commander.RollbackFileRead(read);
  // The write did not move the position, so the read starts at 1 again, gets BB, and zeroes the
  // byte past the end that held 9.
  EXPECT_EQ(read, Hex("BB 00"));
  commander.RollbackFileRecreate();
  EXPECT_EQ(commander.RollbackFileLength(), 0);
  // Asking for lengths and setting positions sent nothing to the server.
  EXPECT_THAT(bed.remote->commands, ElementsAre(1, 4, 5, 6, 8, 12));
}

TEST(RemoteClient, TakesOnlyWholeRepliesThatSayDone) {
  const Bed bed(eStorage::RemoteInstance);
  const auto storage = bed.OpenBytes();
  // A refusal, a wrong first byte with the right size, a reply too short for the two bytes wanted,
  // and an empty one.
  for (const Bytes& reply : {Bytes{255}, Bytes{7, 0, 0}, Bytes{1, 0}, Bytes()}) {
    bed.remote->tamper = [reply](Bytes& real) { real = reply; };
    EXPECT_EQ(MessageOf([&] { storage->Table_Read(kLive, 0, 2); }),
              "Quorvex.Storage.RemoteInstance.RemoteInstanceCommander.DataFileRead: remote exception");
  }
  // The empty reply is still in force here, so opening another table fails as well.
  EXPECT_THAT(MessageOf([&] { bed.Open("db/2"); }), HasSubstr("RISR INIT FAILED: db/2"));
  bed.remote->tamper = nullptr;
  EXPECT_THAT(MessageOf([&] { storage->RestoreTableFromTheOtherTable("db/2"); }), HasSubstr("not available"));
  EXPECT_THAT(MessageOf([] { LTrie::Open("1", {}, {.Storage = eStorage::RemoteInstance}); }),
              HasSubstr("supplied IRemoteInstanceCommunicator is null"));
}

}  // namespace
}  // namespace quorvex::test
