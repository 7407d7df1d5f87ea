#pragma once
// The server's diagnostic lines, on stderr (stdout carries only the port line).
#include <string_view>

namespace tovik::servidor {

void info(std::string_view linea);
void aviso(std::string_view linea);

}  // namespace tovik::servidor
