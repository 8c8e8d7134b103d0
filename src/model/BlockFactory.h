#pragma once
// Typed creation of blocks, as the editor places them: each catalogue code
// gets its class with the typed constructor.

#include <memory>

#include "model/BlockObj.h"

namespace nuvel {

// Gates 300..305, function blocks 400..413 get their own classes; code 0 a
// terminal (the document numbers it); any other code at or above 100 or
// below 10 a plain CBlockObj. Codes 10 to 99 name terminal pictures, not
// blocks: nullptr.
std::unique_ptr<CBlockObj> CreateBlock(int typeCom);

}  // namespace nuvel
