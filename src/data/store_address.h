#pragma once
// Addresses the game opens outside itself come from the server: only a store page
// ("market://") or an https address, printable and without spaces, is ever opened.
#include <string_view>

namespace data {

bool IsOpenableStoreAddress(std::string_view url);

}  // namespace data
