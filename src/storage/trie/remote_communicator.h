#pragma once

#include "storage/encoding/bytes.h"

namespace quorvex {

// The transport of remote tables, supplied by the application. Its far end is a RemoteTablesHandler.
class IRemoteInstanceCommunicator {
 public:
  virtual ~IRemoteInstanceCommunicator() = default;

  // Gives the reply to exactly this request. Different tables may call at the same time.
  virtual Bytes Send(ByteSpan request) = 0;
};

}  // namespace quorvex
