#pragma once

// Quorvex, an embedded key-value engine. This is the one header that a program needs; docs/storage.md shows
// how to use it.

#include "storage/encoding/byte_text.h"
#include "storage/encoding/byte_toolkit.h"
#include "storage/encoding/index_key.h"
#include "storage/encoding/protobuf_extension.h"
#include "storage/engine/engine.h"
#include "storage/layers/tree/data_as_tree.h"
#include "storage/trie/backup_restorer.h"
#include "storage/trie/remote_tables_handler.h"
