// The texts of list, tree and drop box items. An item shows the program's text as UTF-8 and keeps
// its bytes under item_bytes_role, by which it is found and handed back. Sorting orders texts
// ignoring the case of ASCII letters, byte by byte; texts that differ only so keep their order.
#pragma once
#include <Qt>
#include <string_view>

constexpr int item_bytes_role = Qt::UserRole;

bool sorts_before(std::string_view first, std::string_view second);
