#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "storage/encoding/bytes.h"

namespace quorvex {

using WordSet = std::set<std::string>;

// The pieces between spaces that are not empty. Only U+0020 parts words.
std::vector<std::string_view> SplitWords(std::string_view text);

// The words under which a document is found, in lower case: the full-match words as they are, and the
// contains words cut into pieces of `maxWordSize`, each with all its suffixes. None is shorter than
// `containsMinimalLength`, which is 3 at the least.
WordSet GetWordsDefinitionFromText(std::string_view containsWords, std::string_view fullMatchWords,
                                   int containsMinimalLength, int maxWordSize);

// A stored word list is the gzip of its words, each followed by a space. No record is the empty list.
Bytes GetByteArrayFromSearchbles(const WordSet& words);
WordSet GetSearchablesFromByteArray_AsHashSet(NullableByteSpan searchables);

}  // namespace quorvex
